#pragma once

#include <optional>
#include <string_view>

#include "docx/editing/paragraph_builder.h"
#include "foundation/undo/undo_record.h"
#include "wordproc/context/document_context.h"
#include "wordproc/text/pieces.h"

namespace kz {

// A place in a paragraph where a command adds content, each addition after the one before. It records its steps, and
// counts the positions that they add; the command adjusts the live positions.
class InsertionPoint {
 public:
  // At a position, or after the label that stands there. A story without paragraphs gets one. Nothing past the end.
  static std::optional<InsertionPoint> At(ParagraphIndex& index, int position, CGroupeAnnulation& undo);
  // In a text, which stands at that position.
  InsertionPoint(CElementDocxT& text, int offset, int position, CGroupeAnnulation& undo);

  // Where the additions start, and how many positions they take.
  int Start() const { return start_; }
  // The position asked for: the label's, when the additions go after a label, else Start().
  int Asked() const { return asked_; }
  int Inserted() const { return inserted_; }
  IParagrapheDocx& Paragraph() const { return *paragraph_; }

  // Joins the text at hand, and so takes its format; where there is none, it gets a run without format.
  void InsertText(std::u16string_view text);
  // Each of these gets a run of its own.
  void InsertItem(NewItem item);
  bool InsertPictureCopy(IPlacementImageDocx& model);
  // Brings an item of the same story here. The position that it leaves is the caller's to account for.
  bool MoveItemHere(IParagraphItem& item);

  // What the second half of a broken paragraph gets.
  enum class Properties { kNone, kCopied };
  void BreakParagraph(Properties properties);

 private:
  struct Place {
    IParagraphItem* anchor;
    Side side;
  };

  InsertionPoint(const CMorceauPlage& piece, CGroupeAnnulation& undo);

  // The place between two items, for which a text is cut when need be.
  Place Settle();
  void StandAfter(IParagraphItem* added, Place place);

  CGroupeAnnulation* undo_;
  IParagrapheDocx* paragraph_;
  // In a text, at the offset; else on that side of the item. There is no item only at the end of the paragraph.
  IParagraphItem* item_;
  int offset_ = 0;
  Side side_ = Side::kBefore;
  // At an end of the paragraph, new runs and breaks keep clear of what takes no position, such as a field's marks.
  bool at_paragraph_start_ = false;
  bool at_paragraph_end_ = false;
  int start_;
  int asked_;
  int inserted_ = 0;
};

// Moves the live positions along with what the point added, and puts the record in the group. With `label_moves`, what
// was asked at a label takes the label along, as a paragraph break does, and so does whatever stands there. Else the
// additions went after the label, which stays where it was, and only the caret on it moves behind them.
void AdjustPositionsFor(IContexteDocument& document, const InsertionPoint& point, bool label_moves,
                        CGroupeAnnulation& undo);

}  // namespace kz
