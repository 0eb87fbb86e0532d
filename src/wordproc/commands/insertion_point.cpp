/*
 * Turns a position into a place among the runs of a paragraph, where a command adds text, items,
 * pictures and breaks one after another. Text goes straight into the text at hand; the other
 * additions first ask Settle() for a gap between two items, which may cut a text in two. Each step
 * goes into the caller's undo group as it happens, and inserted_ grows along. AdjustPositionsFor
 * needs the final count, so it comes after the last addition.
 */
#include "wordproc/commands/insertion_point.h"

#include <algorithm>

#include "docx/editing/paragraph_operations.h"
#include "docx/editing/text_editor.h"
#include "docx/pictures/placement.h"
#include "wordproc/positions/adjustment.h"

namespace kz {

std::optional<InsertionPoint> InsertionPoint::At(ParagraphIndex& index, int position, CGroupeAnnulation& undo) {
  CTableauMorceaux pieces = CollectPieces(index, {position, 0});
  if (!pieces.empty() && !pieces.front().paragraph) {
    undo.Ajoute(index.Story()->vpclGetOperationsParagraphes().AppendParagraph());
    // The pieces found before know nothing of the new paragraph, so they are collected again.
    pieces = CollectPieces(index, {position, 0});
  }
  if (pieces.empty() || !pieces.front().paragraph) return std::nullopt;
  InsertionPoint point(pieces.front(), undo);
  // Within a label, the position asked for lies before start_; one past the end is brought back to
  // it.
  point.asked_ = std::clamp(position, pieces.front().paragraph_start, point.start_);
  return point;
}

InsertionPoint::InsertionPoint(const CMorceauPlage& piece, CGroupeAnnulation& undo)
    : undo_(&undo),
      paragraph_(piece.paragraph),
      item_(piece.item),
      offset_(std::max(piece.offset, 0)),
      side_(piece.item ? Side::kBefore : Side::kAfter),
      at_paragraph_start_(piece.Position() == piece.paragraph_start + LabelLength(*piece.paragraph)),
      at_paragraph_end_(piece.Position() == piece.paragraph_end),
      start_(piece.Position()),
      asked_(start_) {}

// Both end flags stay false, so that Settle() goes by the text and offset even at an edge of the
// paragraph.
InsertionPoint::InsertionPoint(CElementDocxT& text, int offset, int position, CGroupeAnnulation& undo)
    : undo_(&undo), paragraph_(ParagraphOf(text)), item_(&text), offset_(offset), start_(position), asked_(position) {}

void InsertionPoint::InsertText(std::u16string_view text) {
  if (text.empty()) return;
  if (!AsText(item_)) {
    const Place place = Settle();
    IContenuRunDocx* added = nullptr;
    undo_->Ajoute(paragraph_->vpclGetConstructeur().InsertItem(NewItem::kText, place.anchor, place.side, &added));
    if (!added) return;
    item_ = added;
    offset_ = 0;
  }
  undo_->Ajoute(CEditionTexteDocx(*AsText(item_)).ReplaceCharacters(offset_, 0, text));
  offset_ += static_cast<int>(text.size());
  inserted_ += static_cast<int>(text.size());
  // Otherwise the next item would go to the start of the paragraph, before this text.
  at_paragraph_start_ = false;
}

void InsertionPoint::InsertItem(NewItem item) {
  const Place place = Settle();
  IContenuRunDocx* added = nullptr;
  undo_->Ajoute(paragraph_->vpclGetConstructeur().InsertItem(item, place.anchor, place.side, &added));
  StandAfter(added, place);
}

bool InsertionPoint::InsertPictureCopy(IPlacementImageDocx& model) {
  const Place place = Settle();
  IPlacementImageDocx* added = nullptr;
  undo_->Ajoute(paragraph_->vpclGetConstructeur().InsertPictureCopy(model, place.anchor, place.side, &added));
  StandAfter(added, place);
  return added != nullptr;
}

bool InsertionPoint::MoveItemHere(IParagraphItem& item) {
  if (&item == item_) return false;
  const Place place = Settle();
  Ref<IAnnulation> record = paragraph_->vpclGetConstructeur().MoveItem(item, place.anchor, place.side);
  if (!record) return false;
  undo_->Ajoute(std::move(record));
  StandAfter(&item, place);
  return true;
}

void InsertionPoint::BreakParagraph(Properties properties) {
  const auto [anchor, side] = Settle();
  CConstructeurParagrapheDocx builder = paragraph_->vpclGetConstructeur();
  IParagrapheDocx* second = nullptr;
  if (properties == Properties::kCopied) {
    undo_->Ajoute(builder.Split(anchor, side, &second));
  } else if (anchor && side == Side::kBefore) {
    undo_->Ajoute(builder.pclCoupeAvant(anchor, &second));
  } else {
    // Without an anchor, the cut comes after all the content; at the start of the paragraph, that
    // content then moves to the second half.
    undo_->Ajoute(builder.pclCoupeApres(anchor, &second));
    // A cut before the whole content would take the properties along.
    if (second && side == Side::kBefore) undo_->Ajoute(builder.MoveChildren(0, *second));
  }
  if (!second) return;

  // The new mark takes one position, and the label of the second half takes its own: with a label
  // of one, the break adds 2.
  inserted_ += 1 + LabelLength(*second);
  paragraph_ = second;
  item_ = nullptr;
  ForEachItem(*second, [this](IParagraphItem& first, int) {
    item_ = &first;
    return false;
  });
  offset_ = 0;
  side_ = Side::kBefore;
  at_paragraph_start_ = true;
  at_paragraph_end_ = !item_;
}

InsertionPoint::Place InsertionPoint::Settle() {
  // An empty paragraph can have both flags set, and then counts as its end.
  if (at_paragraph_end_) return {nullptr, Side::kAfter};
  if (at_paragraph_start_) return {nullptr, Side::kBefore};

  CElementDocxT* text = AsText(item_);
  if (!text) return {item_, side_};
  // At offset 2 of five characters, the text is cut and the place is before the tail of three; at
  // offset 0 or 5, no cut is needed.
  if (offset_ > 0 && offset_ < std::ssize(text->CharacterView())) {
    IContenuRunDocx* tail = nullptr;
    undo_->Ajoute(CEditionTexteDocx(*text).pclCoupe(offset_, nullptr, &tail));
    item_ = tail;
    offset_ = 0;
  }
  return {item_, offset_ == 0 ? Side::kBefore : Side::kAfter};
}

void InsertionPoint::StandAfter(IParagraphItem* added, Place place) {
  if (!added) return;
  ++inserted_;
  at_paragraph_start_ = false;
  // The anchor still follows what was added, so the next addition before it comes in the right
  // order.
  if (place.side == Side::kBefore) return;
  item_ = added;
  side_ = Side::kAfter;
}

void AdjustPositionsFor(IContexteDocument& document, const InsertionPoint& point, bool label_moves,
                        CGroupeAnnulation& undo) {
  // With a label at 10 and the text after it at 11, a paragraph break counts as an insertion at
  // 10, while typed text counts from 11 and leaves the label at 10.
  if (label_moves || point.Asked() == point.Start()) {
    undo.Ajoute(AdjustPositions(document, IntervalEdit::Insertion(point.Asked(), point.Inserted())));
  } else {
    undo.Ajoute(
        AdjustPositionsAfterLabel(document, IntervalEdit::Insertion(point.Start(), point.Inserted()), point.Asked()));
  }
}

}  // namespace kz
