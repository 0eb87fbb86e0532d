#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "docx/tree/copy_callback.h"
#include "wordproc/api/positions.h"
#include "wordproc/text/paragraph_index.h"

namespace kz {

// Lets into the copy of a model only the paragraphs and items that a selection touches, with the structure around them
// and never a table. The copy loses the images that it does not show.
class CContexteCopieDocx final : public IRappelCopieDocx, private IHostPositionVisitor {
 public:
  CContexteCopieDocx(ISelection& selection, ParagraphIndex& source);

  bool bPeutCopierElement(CNoeudDocx* new_parent, CElementDocx& element) override;
  void ElementCopie(CNoeudDocx* new_parent, CElementDocx& source, CElementDocx& copy) override;
  void FinCopie(CDocumentDocx& source, CDocumentDocx& copy) override;

 private:
  bool VisitPosition(IPositionCurseur& position) override;
  bool IsKept(CElementDocx& element) const;
  bool HoldsSelectedItem(const CElementDocx& element) const;

  ParagraphIndex& source_;
  std::unordered_set<const CElementDocx*> paragraphs_;
  // The selected parts of each item, in any order.
  std::unordered_map<const CElementDocx*, std::vector<TextSpan>> items_;
};

}  // namespace kz
