/*
 * Cuts a stretch of a story into pieces for the items and paragraph marks it touches, and joins
 * their text. Collect finds the first paragraph through the index and goes on by number.
 * VisitParagraph walks the items, which arrive at VisitItem, and then adds the mark. Along the way
 * from_ moves forward over what is covered, and complete_ is set once it reaches to_.
 */
#include "wordproc/text/pieces.h"

#include <algorithm>
#include <utility>

#include "docx/text/run.h"

namespace kz {
namespace {

// A text piece needs its offset and count set, which those taken after the end of the stretch
// lack. Other kinds come whole.
std::u16string_view TextOf(const CMorceauPlage& piece) {
  const IContenuRunDocx* content = piece.item ? piece.item->vpiGetContenuRun() : nullptr;
  if (!content) return {};
  switch (content->vnGetGenre()) {
    case RunContentKind::kText: return content->Text().substr(piece.offset, piece.count);
    case RunContentKind::kBreak: return u"\r\n";
    case RunContentKind::kCarriageReturn: return u"\n";
    case RunContentKind::kTab: return u"\t";
    default: return {};
  }
}

}  // namespace

CVisiteurPlage::CVisiteurPlage(TextSpan span, bool take_following)
    : from_(std::max(span.Normalized().start, 0)),
      to_(span.Normalized().end()),
      is_empty_(span.length == 0),
      take_following_(take_following) {}

CTableauMorceaux CVisiteurPlage::Collect(ParagraphIndex& index) && {
  if (!is_empty_ && to_ <= from_) return {};
  paragraph_piece_.root = index.Story();
  index_ = &index;

  auto place = index.Containing(from_);
  if (!place && is_empty_ && from_ == 0 && index.Story() && index.Story()->Content()) AddPiece();
  while (place) {
    VisitParagraph(*place);
    place = complete_ ? std::nullopt : index.At(place->number + 1);
  }
  return std::move(pieces_);
}

void CVisiteurPlage::VisitParagraph(const ParagraphPlace& place) {
  paragraph_piece_.paragraph = place.paragraph;
  paragraph_piece_.paragraph_start = place.start;
  paragraph_piece_.paragraph_end = place.end;
  // Label positions are passed over. With content from 3, a stretch from 0 to 2 now starts at 3,
  // past its end, and yields the label piece alone.
  from_ = std::max(from_, place.content_start);
  position_ = place.content_start;

  if (!is_empty_ && to_ <= from_) {
    AddPiece().label_only = complete_ = true;
    return;
  }
  // What ends before the stretch gives no piece, so the walk may skip the children that the index knows to lie there.
  const auto [first, start] = index_->StartBefore(place, from_);
  position_ = start;
  VisitInlineContentFrom(place.paragraph->Element(), first, *this,
                         [&](int child) { index_->NotePassed(place, child, position_); });
  if (complete_ && !take_following_) return;

  AddPiece().whole_paragraph = place.end == place.content_start;
  from_ = AddPositions(place.end, 1);
  complete_ = is_empty_ || to_ <= from_;
}

bool CVisiteurPlage::VisitItem(IParagraphItem& item, int length) {
  const int end = position_ + length;
  const bool is_text = AsText(&item) != nullptr;
  // With the text "ab" at 0, a stretch from 1 to 4 gets offset 1 and count 1, and from_ becomes 2.
  // An empty stretch at 2 takes that text with count 0, before the mark is considered.
  if (complete_ || from_ < end || (is_empty_ && is_text && from_ == end)) {
    CMorceauPlage& piece = AddPiece();
    piece.item = &item;
    piece.item_end = end;
    if (!complete_) {
      piece.offset = from_ - position_;
      piece.count = !is_text ? 1 : is_empty_ ? 0 : std::min(to_, end) - from_;
      from_ = end;
      complete_ = is_empty_ || to_ <= end;
    }
  }
  position_ = end;
  return !complete_ || take_following_;
}

CMorceauPlage& CVisiteurPlage::AddPiece() {
  paragraph_piece_.item_start = position_;
  return pieces_.emplace_back(paragraph_piece_);
}

CXChaine TextOf(ParagraphIndex& index, TextSpan span) {
  CXChaine text;
  if (span.length == 0) return text;
  const IParagrapheDocx* paragraph = nullptr;
  for (const CMorceauPlage& piece : CollectPieces(index, span)) {
    // The break comes on entering another paragraph, not at the mark, so a stretch that ends with
    // a mark gets no trailing CR LF.
    if (paragraph && paragraph != piece.paragraph) text += u"\r\n";
    paragraph = piece.paragraph;
    text += TextOf(piece);
  }
  return text;
}

}  // namespace kz
