#pragma once

#include <vector>

#include "foundation/text/string.h"
#include "wordproc/text/counting.h"
#include "wordproc/text/paragraph_index.h"
#include "wordproc/text/text_span.h"

namespace kz {

// What a stretch touches of one item, or a paragraph's mark. Its pointers hold until the story changes, and its
// positions count from the start of the story.
struct CMorceauPlage {
  static constexpr int kUnset = -1;

  IStoryDocx* root = nullptr;
  // Null only in a story without paragraphs.
  IParagrapheDocx* paragraph = nullptr;
  int paragraph_start = kUnset;
  // The position of the mark.
  int paragraph_end = kUnset;
  // Set for the mark of a paragraph that has no items.
  bool whole_paragraph = false;
  // Set for the piece that stands in for a paragraph of which only the label is covered. It has no item.
  bool label_only = false;
  int item_start = kUnset;
  int item_end = kUnset;
  // Run content or a picture; null for a mark.
  IParagraphItem* item = nullptr;
  // The part of the item that is covered.
  int offset = kUnset;
  int count = kUnset;

  bool IsMark() const { return paragraph && !item && !label_only; }
  // Where the covered part starts.
  int Position() const { return item_start + std::max(offset, 0); }
};

using CTableauMorceaux = std::vector<CMorceauPlage>;

// Collects the pieces of a stretch, in order, visiting only the paragraphs that it touches.
//
// What lies outside the story gives no piece. An empty stretch gives one: the first text that it lies in or at the end
// of, with a count of 0, or else the item or the mark that follows it. Before the story or on a label, it counts as
// lying before the first item.
class CVisiteurPlage final : private ItemVisitor {
 public:
  // With `take_following`, the later items of the last paragraph and its mark come too, without offset or count.
  explicit CVisiteurPlage(TextSpan span, bool take_following = false);

  CTableauMorceaux Collect(ParagraphIndex& index) &&;

 private:
  void VisitParagraph(const ParagraphPlace& place);
  bool VisitItem(IParagraphItem& item, int length) override;
  CMorceauPlage& AddPiece();

  // What is still to cover.
  int from_;
  int to_;
  const bool is_empty_;
  const bool take_following_;
  bool complete_ = false;
  int position_ = 0;
  ParagraphIndex* index_ = nullptr;
  CMorceauPlage paragraph_piece_;
  CTableauMorceaux pieces_;
};

inline CTableauMorceaux CollectPieces(ParagraphIndex& index, TextSpan span) {
  return CVisiteurPlage(span).Collect(index);
}

// The plain text of a stretch, with CR LF between paragraphs and for a break.
CXChaine TextOf(ParagraphIndex& index, TextSpan span);

}  // namespace kz
