/*
 * Defines the lengths on which the position arithmetic rests. Run content gets its length by kind,
 * ItemVisitor offers the items that have one, and the paragraph totals add them up through
 * ForEachItem.
 */
#include "wordproc/text/counting.h"

#include "docx/pictures/placement.h"

namespace kz {

bool bEstNumerote(IParagrapheDocx& paragraph) {
  const INumerotationDocx* numbering = paragraph.vpiGetFormatParagraphe()->vpiGetNumerotation();
  // A numbering with id 0 counts as no list, so the paragraph has no label position.
  return numbering && numbering->vnGetNumId() > 0;
}

int nAvanceContenuRun(const IContenuRunDocx& content) {
  using enum RunContentKind;
  switch (content.vnGetGenre()) {
    // Counted in UTF-16 units: a character outside the basic plane takes two positions.
    case kText: return static_cast<int>(content.Text().size());
    case kBreak:
    case kNoBreakHyphen:
    case kSoftHyphen:
    case kCarriageReturn:
    case kTab: return 1;
    default: return 0;
  }
}

int ContentLength(IParagrapheDocx& paragraph) {
  int total = 0;
  ForEachItem(paragraph, [&](IParagraphItem&, int length) {
    total = AddPositions(total, length);
    return true;
  });
  return total;
}

int nLongueurParagraphe(IParagrapheDocx* paragraph) {
  // A list paragraph with the text "abc" and a tab gives 1 + 3 + 1 = 5.
  return paragraph ? AddPositions(LabelLength(*paragraph), ContentLength(*paragraph)) : 0;
}

CElementDocxT* AsText(IParagraphItem* item) { return item ? item->Element().As<CElementDocxT>() : nullptr; }

WalkStep ItemVisitor::OnRunContent(IContenuRunDocx& content) {
  const int length = nAvanceContenuRun(content);
  // Content without length is passed over unoffered, and the walk goes on.
  return length == 0 || VisitItem(content, length) ? WalkStep::kNext : WalkStep::kStop;
}

WalkStep ItemVisitor::OnPicture(IPlacementImageDocx& picture) {
  return VisitItem(picture, 1) ? WalkStep::kNext : WalkStep::kStop;
}

}  // namespace kz
