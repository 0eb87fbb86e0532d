/*
 * Carries the caret and the live ranges of a story along when its text changes, and builds the
 * record that takes them back. The Adjust functions normalise the edit, tell the paragraph index,
 * then send a CAjustementPositions through the registered positions. It fills a
 * CAnnulationPositions as it goes, and undoing sends that record through the same registry with
 * the inverse edit. DecaleIntervalle holds the arithmetic for both directions.
 */
#include "wordproc/positions/adjustment.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "wordproc/positions/registry.h"

namespace kz {
namespace {

// Moves a range that does not touch the edit, as nearly all do not, and answers whether it was such a one. The opposite
// edit always brings it back.
bool MoveIfApart(CPlageTexte& range, IntervalEdit edit) {
  const int64_t start = range.Span().start;
  const int64_t end = start + range.Span().length;
  // Both tests are strict, so a range that merely touches the edit at either end is left to
  // DecaleIntervalle. The edit must be normalised, as its start is taken for its low end.
  if (std::max(start, end) < edit.start) return true;
  if (std::min(start, end) <= int64_t{edit.start} + edit.length) return false;
  range.SetDebut(AddPositions(start, edit.shift));
  return true;
}

// Undoes an edit for the caret, and for the ranges, those made since then too. The opposite edit brings nearly every
// range back, so only the few that it would not are remembered.
class CAnnulationPositions final : public IAnnulation, private IVisiteurPositions {
 public:
  // The inverse covers the new text: a removal {10, 4, -4} gives {10, 0, 4}, an insertion of 4 at
  // 10.
  CAnnulationPositions(IContexteDocument& context, IntervalEdit edit)
      : context_(context), inverse_{edit.start, AddPositions(edit.length, edit.shift), -edit.shift} {}

  void RememberCaret(TextSpan span) { caret_ = span; }
  void RememberRange(uint64_t identity, TextSpan before, TextSpan after) {
    // With 4 positions removed at 10, {12, 1} collapses to {10, 0}, which the inverse would turn
    // into {14, 0}, so the old span is kept.
    if (DecaleIntervalle(after, inverse_) != before) exceptions_.push_back({identity, before});
  }

  void Annule() override {
    // The binary search in VisitePlage needs them in order of identity.
    std::ranges::sort(exceptions_, {}, &Exception::identity);
    context_.Paragraphs().NoteChangeFrom(inverse_.start);
    context_.pclGetPositions().ParcoursPositions(*this);
  }

 private:
  struct Exception {
    uint64_t identity;
    TextSpan span;
  };

  bool VisitePosition(CPositionCurseur& position) override {
    if (caret_ && !position.IsFixed()) position.SetPositionLongueur(caret_->start, caret_->length);
    return false;
  }

  bool VisitePlage(CPlageTexte& range) override {
    if (MoveIfApart(range, inverse_)) return false;
    const auto found = std::ranges::lower_bound(exceptions_, range.Identity(), {}, &Exception::identity);
    // Without an exception, as for a range made since the edit, the search stops at the next
    // higher identity or at the end.
    const bool is_exception = found != exceptions_.end() && found->identity == range.Identity();
    range.SetSpan(is_exception ? found->span : DecaleIntervalle(range.Span(), inverse_));
    return false;
  }

  IContexteDocument& context_;
  const IntervalEdit inverse_;
  std::optional<TextSpan> caret_;
  std::vector<Exception> exceptions_;
};

class CAjustementPositions final : public IVisiteurPositions {
 public:
  CAjustementPositions(IContexteDocument& context, IntervalEdit edit, std::optional<int> label)
      : layout_(context.ExistingLayout()),
        edit_(edit),
        label_(label),
        record_(MakeRef<CAnnulationPositions>(context, edit)) {}

  Ref<IAnnulation> pclGetAnnulation() const { return record_; }

  bool VisitePosition(CPositionCurseur& position) override {
    if (position.IsFixed()) return false;
    // Noted before the test for movement, so undoing also restores a caret that the edit left in
    // place but that has moved since.
    record_->RememberCaret(position.Span());
    // With the label at 20 and 3 positions inserted at 21, a caret at {20, 0} is treated as {21,
    // 0} and lands on 24; otherwise it would stay at 20.
    const bool on_label = label_ && position.Span() == TextSpan{*label_, 0};
    const TextSpan moved = DecaleIntervalle(on_label ? TextSpan{edit_.start, 0} : position.Span(), edit_);
    if (moved == position.Span()) return false;

    // The pages are stale now, and the layout that follows the edit places the caret.
    if (layout_) layout_->DesinscritPositions();
    position.MoveTo(moved);
    if (layout_) layout_->InscritPositions();
    return false;
  }

  bool VisitePlage(CPlageTexte& range) override {
    if (MoveIfApart(range, edit_)) return false;
    const TextSpan moved = DecaleIntervalle(range.Span(), edit_);
    record_->RememberRange(range.Identity(), range.Span(), moved);
    range.SetSpan(moved);
    return false;
  }

 private:
  ILayoutEngine* layout_;
  const IntervalEdit edit_;
  const std::optional<int> label_;
  const Ref<CAnnulationPositions> record_;
};

Ref<IAnnulation> MoveLivePositions(IContexteDocument& context, IntervalEdit edit,
                                   std::optional<int> label = std::nullopt) {
  // An equal exchange leaves every span as it was, so there is nothing to undo.
  if (edit.shift == 0) return nullptr;
  CAjustementPositions adjustment(context, edit, label);
  context.pclGetPositions().ParcoursPositions(adjustment);
  return adjustment.pclGetAnnulation();
}

IntervalEdit Normalized(IntervalEdit edit) {
  const TextSpan replaced = TextSpan{edit.start, edit.length}.Normalized();
  return {replaced.start, replaced.length, edit.shift};
}

}  // namespace

TextSpan DecaleIntervalle(TextSpan span, IntervalEdit edit) {
  edit = Normalized(edit);
  const int edit_end = AddPositions(edit.start, edit.length);
  const int low = std::min(span.start, span.end());
  const int high = std::max(span.start, span.end());
  if (edit.start > high) return span;
  if (low >= edit_end) return {AddPositions(span.start, edit.shift), span.length};

  // From here on the edit overlaps the span, or inserts inside it or at its end. Ends within the
  // replaced stretch are held to its new end: under {10, 4, -2} that is 12, so {13, 6} becomes
  // {12, 5} and {8, 5} becomes {8, 4}.
  const int new_edit_end = AddPositions(edit_end, edit.shift);
  const int new_high = high >= edit_end ? AddPositions(high, edit.shift) : std::min(high, new_edit_end);
  const int new_low = low > edit.start ? std::min(low, new_edit_end) : low;
  const int length = AddPositions(new_high, -int64_t{new_low});
  // A backward span keeps its direction: under the same edit {19, -6} becomes {17, -5}.
  return span.length > 0 ? TextSpan{new_low, length} : TextSpan{new_high, -length};
}

Ref<IAnnulation> AdjustPositions(IContexteDocument& context, IntervalEdit edit) {
  edit = Normalized(edit);
  context.Paragraphs().NoteChangeFrom(edit.start);
  return MoveLivePositions(context, edit);
}

Ref<IAnnulation> AdjustPositionsAfterLabel(IContexteDocument& context, IntervalEdit edit, int label) {
  edit = Normalized(edit);
  context.Paragraphs().NoteChangeFrom(edit.start);
  return MoveLivePositions(context, edit, label);
}

Ref<IAnnulation> AdjustPositionsInText(IContexteDocument& context, IntervalEdit edit) {
  edit = Normalized(edit);
  context.Paragraphs().NoteChangeWithin(edit.start, edit.shift);
  return MoveLivePositions(context, edit);
}

Ref<IAnnulation> AdjustForLabel(IContexteDocument& context, IParagrapheDocx& paragraph, int start, bool had_label) {
  // The paragraph is asked as it is now, so had_label must have been read before the change. A
  // label takes one position.
  if (bEstNumerote(paragraph) == had_label) return nullptr;
  return AdjustPositions(context, had_label ? IntervalEdit::Removal(start, 1) : IntervalEdit::Insertion(start, 1));
}

}  // namespace kz
