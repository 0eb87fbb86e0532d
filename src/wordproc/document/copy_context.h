#pragma once

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "docx/text/fields.h"
#include "docx/tree/copy_callback.h"
#include "wordproc/api/positions.h"
#include "wordproc/text/paragraph_index.h"

namespace kz {

// Lets into the copy of a model only the paragraphs and items that a selection touches, with the structure around them
// and never a table. The copy loses the images that it does not show, and keeps the code of a field only with the whole
// field.
class CContexteCopieDocx final : public IRappelCopieDocx, private IHostPositionVisitor {
 public:
  CContexteCopieDocx(ISelection& selection, ParagraphIndex& source);

  bool bPeutCopierElement(CNoeudDocx* new_parent, CElementDocx& element) override;
  void ElementCopie(CNoeudDocx* new_parent, CElementDocx& source, CElementDocx& copy) override;
  void FinCopie(CDocumentDocx& source, CDocumentDocx& copy) override;

 private:
  // The marks and instructions of a field that is still open in the walk; no start when its begin is not copied.
  struct OpenField {
    std::vector<const CElementDocx*> code;
    std::optional<int> start;
  };

  bool VisitPosition(IPositionCurseur& position) override;
  void CollectWholeFields(const CNoeudDocx& node, std::vector<OpenField>& open);
  void NoteFieldMark(CElementDocxFldChar& mark, std::vector<OpenField>& open);
  std::optional<int> CopiedPosition(CElementDocx& mark);
  bool IsKept(CElementDocx& element) const;
  bool HoldsSelectedItem(const CElementDocx& element) const;

  ParagraphIndex& source_;
  // The stretches that select something, with their lengths positive.
  std::vector<TextSpan> selected_;
  std::unordered_set<const CElementDocx*> paragraphs_;
  // The selected parts of each item, in any order.
  std::unordered_map<const CElementDocx*, std::vector<TextSpan>> items_;
  // The marks and instructions of the complex fields that lie whole inside a selected stretch.
  std::unordered_set<const CElementDocx*> field_code_;
};

}  // namespace kz
