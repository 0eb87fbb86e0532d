#pragma once

#include "foundation/undo/undo_record.h"
#include "wordproc/context/document_context.h"
#include "wordproc/text/text_span.h"

namespace kz {

// A change of the text: `length` positions from `start` gave way to `length + shift` others.
struct IntervalEdit {
  int start = 0;
  int length = 0;
  int shift = 0;

  static constexpr IntervalEdit Insertion(int position, int count) { return {position, 0, count}; }
  static constexpr IntervalEdit Removal(int position, int count) { return {position, count, -count}; }
};

// Where a stretch lies after an edit. What starts at an insertion moves behind it, and what ends there grows.
TextSpan DecaleIntervalle(TextSpan span, IntervalEdit edit);

// To call once the tree has changed: tells the story's index, and moves its caret and its ranges along with their text.
// The record, which is null for a shift of 0, puts them back.
Ref<IAnnulation> AdjustPositions(IContexteDocument& context, IntervalEdit edit);
// The same for content that went after the label at `label`: the caret that stood on the label moves behind the
// content, as one at its place would. What else stands on the label stays with it.
Ref<IAnnulation> AdjustPositionsAfterLabel(IContexteDocument& context, IntervalEdit edit, int label);
// The same for an edit of the characters of one text, which leaves every paragraph and label where it was.
Ref<IAnnulation> AdjustPositionsInText(IContexteDocument& context, IntervalEdit edit);

// The same for a paragraph that started at that position, and whose list label may have come or gone.
Ref<IAnnulation> AdjustForLabel(IContexteDocument& context, IParagrapheDocx& paragraph, int start, bool had_label);

}  // namespace kz
