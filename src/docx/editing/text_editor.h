#pragma once

#include "docx/text/run_content.h"
#include "foundation/undo/undo_record.h"

namespace kz {

// The edits of one text. A small value, good while the element exists.
class CEditionTexteDocx {
 public:
  explicit CEditionTexteDocx(CElementDocxT& text) : text_(&text) {}

  int vnGetCode() const { return 1; }
  // The record exchanges the two texts each time it is undone.
  Ref<IAnnulation> pclSetTexte(CXChaine text);
  // Replaces some characters, which must lie in the text. The record keeps only those.
  Ref<IAnnulation> ReplaceCharacters(int offset, int count, std::u16string_view characters);
  // Moves the characters from `offset` on, which may be none, into a new text in a new run of the same format. That run
  // goes at the end of the target. Without one it follows this run, in the same hyperlink or field, and also takes the
  // items that followed this text.
  Ref<IAnnulation> pclCoupe(int offset, IParagrapheDocx* target = nullptr, IContenuRunDocx** tail = nullptr);
  // Gives the characters from `start` to `end` a run of their own, between this run and a run of the characters after
  // them, as a cut at the end and then one at the start would; `middle` receives their text. One record undoes both.
  Ref<IAnnulation> CutAround(int start, int end, IContenuRunDocx** middle = nullptr);
  // Gives the run properties of its own; null when it has them.
  Ref<IAnnulation> pclAssureProprietesRun();

 private:
  Ref<IAnnulation> SetStretch(CharacterStretch text);

  CElementDocxT* text_;
};

}  // namespace kz
