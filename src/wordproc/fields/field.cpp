/*
 * Walks a story and gathers the fields that can be given a new result. Open fields form a stack: a
 * begin mark or a simple field pushes an entry, instruction pieces and result texts go to the
 * innermost one, and closing pops it and decides whether it is kept. Since a field with another
 * inside it is rejected, the fields are stored in the order in which they stand in the story.
 */
#include "wordproc/fields/field.h"

#include <utility>

#include "wordproc/text/counting_visitor.h"

namespace kz {
namespace {

class FieldCollector final : public CountingVisitor {
 public:
  explicit FieldCollector(std::optional<TextSpan> window) : window_(window) {}

  std::vector<CChampDocument> Collect(IStoryDocx& story) && {
    story.vnAccepteVisiteur(*this);
    return std::move(fields_);
  }

 private:
  struct OpenField {
    CChampDocument field;
    bool refreshable = true;
  };

  void VisitRunContent(IContenuRunDocx& content) override {
    // Only text after the separate mark, or inside a simple field, counts as result; a field
    // already ruled out gathers none.
    if (open_.empty() || !open_.back().refreshable || !Innermost().ReachedResult()) return;
    if (CElementDocxT* text = AsText(&content); text && !text->Text().empty()) Innermost().result.emplace_back(text);
  }

  WalkStep nInstructionChamp(IInstructionChampDocx& instruction) override {
    if (InComplexField()) {
      // An instruction can be split over several elements, so the pieces are joined; the language
      // of the last one stands.
      Innermost().instruction += instruction.Instruction();
      Innermost().language = instruction.Language();
    }
    return WalkStep::kNext;
  }

  WalkStep nCaractereChamp(ICaractereChampDocx& mark) override {
    if (mark.Type() == FieldMarkType::kBegin) {
      Open(mark.IsLocked());
    } else if (InComplexField() && mark.Type() == FieldMarkType::kSeparate) {
      Innermost().has_separate_mark = true;
    } else if (InComplexField() && mark.Type() == FieldMarkType::kEnd) {
      Close(mark.Element());
    }
    return WalkStep::kNext;
  }

  WalkStep nChampSimple(IChampSimpleDocx& element) override {
    // The reference holds only until the content is visited, since a field opened there may make
    // open_ reallocate.
    CChampDocument& field = Open(element.IsLocked());
    field.is_simple = true;
    field.instruction = element.Instruction();
    field.language = element.Language();

    const size_t depth = open_.size();
    element.VisitContent(*this);
    // What began inside it and did not end there is no field.
    open_.resize(depth);
    Close(element.Element());
    return WalkStep::kNext;
  }

  CChampDocument& Open(bool locked) {
    // A new result for the outer field would wipe out that of this one.
    if (!open_.empty()) open_.back().refreshable = false;
    open_.push_back({.refreshable = !locked});
    Innermost().start = Position();
    return Innermost();
  }

  void Close(CElementDocx& anchor) {
    // Taken off the stack first, so that Innermost() below is the enclosing field.
    auto [field, refreshable] = std::move(open_.back());
    open_.pop_back();
    // A field that is part of another's instruction, and shows nothing, must go on showing nothing.
    const bool is_hidden = !open_.empty() && !Innermost().ReachedResult() && field.result.empty();
    if (!refreshable || is_hidden) return;
    // The + 1 counts the closing position too: a field from 10 to 14 spans 5.
    if (window_ && !window_->Reaches({field.start, Position() - field.start + 1})) return;
    field.anchor = &anchor;
    fields_.push_back(std::move(field));
  }

  CChampDocument& Innermost() { return open_.back().field; }
  bool InComplexField() { return !open_.empty() && !Innermost().is_simple; }

  const std::optional<TextSpan> window_;
  std::vector<OpenField> open_;
  std::vector<CChampDocument> fields_;
};

}  // namespace

std::vector<CChampDocument> CollectFields(IStoryDocx& story, std::optional<TextSpan> window) {
  return FieldCollector(window).Collect(story);
}

}  // namespace kz
