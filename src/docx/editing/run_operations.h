#pragma once

#include "docx/text/fields.h"
#include "docx/text/run_content.h"
#include "foundation/undo/undo_record.h"

// Edits of one item and of the run around it. None leaves the hyperlink or simple field that holds the run. Each
// answers its undo record, or null when it changed nothing.
namespace kz {

enum class Side { kBefore, kAfter };

// Takes run content or a picture out of the tree, with its run when that holds nothing else.
Ref<IAnnulation> pclRetireArticle(IParagraphItem& item);
// Takes any element out of the tree. When a section break goes with it, the next section takes over that one's content.
Ref<IAnnulation> pclRetireElement(CElementDocx& element);

// Cuts the run of an element beside it, unless the run has nothing on that side. Both halves keep the run's format.
Ref<IAnnulation> SplitRun(CElementDocx& element, Side side);
// The same on both sides, so that a change of the run's format reaches nothing else.
Ref<IAnnulation> IsolateInRun(CElementDocx& element);
// Gives the run of an element properties of its own, without which the setters of its format do nothing.
Ref<IAnnulation> EnsureRunProperties(CElementDocx& element);
// The same without a record, for a run that an edit has just made and whose undo takes it out whole. Answers the run
// when it had none.
CNoeudDocx* GiveRunProperties(CElementDocx& element);

// A new run with an empty text, right beside any element of a run, such as a field mark.
Ref<IAnnulation> InsertTextRun(CElementDocx& neighbour, Side side, IContenuRunDocx** new_text = nullptr);
// The same at the end of a simple field's result.
Ref<IAnnulation> AppendTextRun(IChampSimpleDocx& field, IContenuRunDocx** new_text = nullptr);
// A new run with a separate mark, right before the end mark of a field that has none.
Ref<IAnnulation> InsertSeparateMark(ICaractereChampDocx& end_mark, ICaractereChampDocx** new_mark = nullptr);

}  // namespace kz
