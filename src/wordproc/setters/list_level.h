#pragma once

#include <cstdint>

#include "docx/text/paragraph.h"
#include "wordproc/history/command.h"
#include "wordproc/setters/element_setter.h"

namespace kz {

// The list and the level of one paragraph, its own or its style's. Levels count from 1, and 0 is outside any list.
class CAccesNumerotation final : public ElementSetter<CElementDocxP> {
 public:
  CAccesNumerotation(IContexteDocument* document, IParagrapheDocx* paragraph)
      : ElementSetter(document, static_cast<CElementDocxP*>(paragraph)) {}

  // The list's id; -1 when the paragraph names none.
  int32_t nGetListe() const;
  int32_t nGetNiveau() const;
  // Records nothing. False when unbound.
  bool bSetNumerotation(int32_t list, int32_t level);

  SetterLocator<CAccesNumerotation> Locator() const { return LocatorOf<CAccesNumerotation>(); }
};

// Moves a paragraph to another level of its list. A level that the list lacks stands for its deepest. A level below 1,
// or a list that has no levels, removes the paragraph's own numbering. A paragraph that is in no list stays as it is.
class CCommandeNumerotation final : public RecordingCommand {
 public:
  CCommandeNumerotation(const CAccesNumerotation& accessor, int32_t level);

 private:
  bool Apply(CGroupeAnnulation& undo) override;

  SetterLocator<CAccesNumerotation> locate_;
  const int32_t level_;
};

// Makes that a step of the document's history. False when it changed nothing.
bool ChangeListLevel(const CAccesNumerotation& accessor, int32_t level);

}  // namespace kz
