#pragma once

#include <cstdint>

#include "docx/text/paragraph.h"
#include "wordproc/setters/element_setter.h"

namespace kz {

// One of the tab stops in force in a paragraph, by its index. A write first gives the paragraph a copy of the stops
// that it inherits, and always counts as a change. Unbound, or without such a stop, every value reads as 0.
class CModificateurProprietes3 final : public ElementSetter<CElementDocxP> {
 public:
  CModificateurProprietes3(IContexteDocument* document, IParagrapheDocx* paragraph, int32_t index)
      : ElementSetter(document, static_cast<CElementDocxP*>(paragraph)), index_(index) {}

  TabKind vnGetGenre() const;
  Ref<IAnnulation> vpiSetGenre(TabKind kind);
  // What fills the space before the stop.
  TabLeader vnGetPointilles() const;
  Ref<IAnnulation> vpiSetPointilles(TabLeader leader);
  // In micrometres.
  int32_t vnGetPosition() const;
  Ref<IAnnulation> vpiSetPosition(int32_t position);

  SetterLocator<CModificateurProprietes3> Locator() const { return LocatorOf<CModificateurProprietes3>(index_); }

 private:
  template <class Value>
  Value Read(Value (ITabulationDocx::*get)() const) const;
  template <class Value>
  Ref<IAnnulation> Write(void (ITabulationDocx::*set)(Value), Value value);

  const int32_t index_;
};

}  // namespace kz
