/*
 * Reads and writes one tab stop of a paragraph by looking it up by index at each call. The public
 * getters and setters pass a member of ITabulationDocx to the two templates, which deal with a
 * missing paragraph or stop.
 */
#include "wordproc/setters/tab_stop_setter.h"

#include "docx/properties/own_properties.h"
#include "wordproc/setters/paragraph_setter.h"

namespace kz {

template <class Value>
Value CModificateurProprietes3::Read(Value (ITabulationDocx::*get)() const) const {
  return ReadTarget([&](const CElementDocxP& paragraph) {
    const ITabulationDocx* stop = paragraph.vpiGetTabulation(index_);
    return stop ? (stop->*get)() : Value{};
  });
}

template <class Value>
Ref<IAnnulation> CModificateurProprietes3::Write(void (ITabulationDocx::*set)(Value), Value value) {
  CElementDocxP* paragraph = Target();
  // Tested before anything is prepared, so a bad index leaves the paragraph untouched.
  if (!paragraph || !paragraph->vpiGetTabulation(index_)) return nullptr;
  // The undo is prepared first, while the paragraph still has its old stops. The stop is looked up
  // again after the copy, so that the write lands on the paragraph's own stop and not on an
  // inherited one.
  Ref<IAnnulation> undo = PrepareParagraphWrite(*paragraph, "tabs");
  CopyInheritedGroup(*paragraph, EProprieteParagrapheDocx::kTabStops);
  (paragraph->vpiGetTabulation(index_)->*set)(value);
  return undo;
}

TabKind CModificateurProprietes3::vnGetGenre() const { return Read(&ITabulationDocx::vnGetGenre); }
Ref<IAnnulation> CModificateurProprietes3::vpiSetGenre(TabKind kind) {
  return Write(&ITabulationDocx::vSetGenre, kind);
}

TabLeader CModificateurProprietes3::vnGetPointilles() const { return Read(&ITabulationDocx::vnGetRemplissage); }
Ref<IAnnulation> CModificateurProprietes3::vpiSetPointilles(TabLeader leader) {
  return Write(&ITabulationDocx::vSetRemplissage, leader);
}

int32_t CModificateurProprietes3::vnGetPosition() const { return Read(&ITabulationDocx::vnGetPosition); }
Ref<IAnnulation> CModificateurProprietes3::vpiSetPosition(int32_t position) {
  return Write(&ITabulationDocx::vSetPosition, position);
}

}  // namespace kz
