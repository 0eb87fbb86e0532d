/*
 * Maps positions, paragraph numbers and elements of a story to one another, counting paragraphs
 * only as far as a question needs. The entries cover the story's first paragraphs in order, and a
 * search extends them at the end. A second cache holds starts of children inside the paragraph
 * last walked. Edits must report where they happened, so that the counts from there on are
 * dropped; before a place is returned, its paragraph is checked against the tree.
 */
#include "wordproc/text/paragraph_index.h"

#include <algorithm>

#include "docx/pictures/placement.h"
#include "docx/text/fields.h"
#include "docx/text/hyperlink.h"
#include "wordproc/text/counting.h"

namespace kz {
namespace {

// Counts the positions of a paragraph's content up to one of its elements.
class OffsetFinder final : public IVisiteurNoeudsDocx {
 public:
  explicit OffsetFinder(const CElementDocx& wanted) : wanted_(wanted) {}

  int Offset() const { return offset_; }

  WalkStep OnRunContent(IContenuRunDocx& item) override { return Pass(item.Element(), nAvanceContenuRun(item)); }
  WalkStep OnPicture(IPlacementImageDocx& picture) override { return Pass(picture.Element(), 1); }
  WalkStep OnFieldCharacter(ICaractereChampDocx& mark) override { return Pass(mark.Element(), 0); }
  WalkStep OnFieldInstruction(IInstructionChampDocx& instruction) override { return Pass(instruction.Element(), 0); }
  WalkStep OnHyperlink(ILienHypertexteDocx& link) override { return Pass(link.Element(), 0, WalkStep::kEnter); }
  WalkStep OnSimpleField(IChampSimpleDocx& field) override { return Pass(field.Element(), 0, WalkStep::kEnter); }

 private:
  // Stops before adding the wanted element's own length, so the offset is that of its start. Links
  // and simple fields add 0 and are entered, so that their content counts itself.
  WalkStep Pass(const CElementDocx& element, int length, WalkStep step = WalkStep::kNext) {
    if (&element == &wanted_) return WalkStep::kStop;
    offset_ += length;
    return step;
  }

  const CElementDocx& wanted_;
  int offset_ = 0;
};

ElementSpan ChildrenOf(const IStoryDocx* story) {
  const CNoeudDocx* content = story ? story->Content() : nullptr;
  return content ? content->Children() : ElementSpan();
}

}  // namespace

// The predicate must be false for the first entries and true from some entry on, since the search
// is binary. Null is the answer when the story ends before it turns true.
template <class Predicate>
std::optional<ParagraphPlace> ParagraphIndex::FindFirst(Predicate is_reached) {
  // An edit that did not report its change costs a recount here, and never a stale pointer.
  if (!entries_.empty() && !IsStillThere(entries_.back())) {
    entries_.clear();
    ForgetChildren();
  }
  while (entries_.empty() || !is_reached(entries_.back())) {
    if (!CountNextParagraph()) return std::nullopt;
  }
  // The loop above has made the last entry satisfy the predicate, so there is an entry to find.
  const Entry& found = *std::ranges::partition_point(entries_, [&](const Entry& entry) { return !is_reached(entry); });
  if (IsStillThere(found)) return found.place;
  entries_.clear();
  ForgetChildren();
  // Runs on an empty cache, so the entries it checks have just been counted from the tree.
  return FindFirst(is_reached);
}

std::optional<ParagraphPlace> ParagraphIndex::At(int number) {
  if (number < 0) return std::nullopt;
  return FindFirst([number](const Entry& entry) { return entry.place.number >= number; });
}

std::optional<ParagraphPlace> ParagraphIndex::Containing(int position) {
  if (position < 0) return std::nullopt;
  // The end is the position of the mark, which belongs to its paragraph. With "ab" and "c", the
  // first runs from 0 to 2 and the second from 3 to 4: position 2 is in the first, 3 in the
  // second.
  return FindFirst([position](const Entry& entry) { return entry.place.end >= position; });
}

std::optional<ParagraphPlace> ParagraphIndex::PlaceOf(IParagrapheDocx& paragraph) {
  const CElementDocx& element = paragraph.Element();
  if (!story_ || element.Parent() != story_->Content()) return std::nullopt;
  const auto place =
      FindFirst([index = element.IndexInParent()](const Entry& entry) { return entry.child_index >= index; });
  // A bare section break has no entry, so the search lands on a later paragraph. The comparison
  // turns that into null.
  return place && place->paragraph == &paragraph ? place : std::nullopt;
}

std::optional<int> ParagraphIndex::PositionOf(CElementDocx& element) {
  IParagrapheDocx* paragraph = ParagraphOf(element);
  const auto place = paragraph ? PlaceOf(*paragraph) : std::nullopt;
  OffsetFinder finder(element);
  // A walk that was not stopped never met the element, and its offset would mean nothing.
  if (!place || paragraph->VisitContent(finder) != WalkStep::kStop) return std::nullopt;
  return place->content_start + finder.Offset();
}

int ParagraphIndex::Count() {
  // A predicate that is never true makes the search count to the end of the story. Length relies
  // on this when it takes the last entry.
  FindFirst([](const Entry&) { return false; });
  return static_cast<int>(entries_.size());
}

// The 1 is the last paragraph's mark: "ab" and "c" give 4 + 1 = 5.
int ParagraphIndex::Length() { return Count() == 0 ? 0 : AddPositions(entries_.back().place.end, 1); }

// Gives a child from which a walk towards the position can start, so that it need not begin at the
// first one. The start lies strictly before the position: with children noted at 10 and 40,
// position 40 answers the one at 10.
ParagraphIndex::ChildStart ParagraphIndex::StartBefore(const ParagraphPlace& place, int position) {
  if (place.paragraph != walked_) {
    ForgetChildren();
    walked_ = place.paragraph;
  }
  const ElementSpan children = place.paragraph->Element().Children();
  auto passed =
      std::ranges::partition_point(passed_, [&](const PassedChild& child) { return child.start.position < position; });
  while (passed != passed_.begin()) {
    --passed;
    const int child = passed->start.child;
    if (child < std::ssize(children) && children[child].get() == passed->element) return passed->start;
    // Once a child has moved, the starts noted after it are in doubt too.
    passed_.erase(passed, passed_.end());
  }
  return {0, place.content_start};
}

// The child must be a valid index. Dropping entries at or beyond it keeps the list in ascending
// order, as the binary search in StartBefore needs.
void ParagraphIndex::NotePassed(const ParagraphPlace& place, int child, int position) {
  if (place.paragraph != walked_) {
    ForgetChildren();
    walked_ = place.paragraph;
  }
  while (!passed_.empty() && passed_.back().start.child >= child) passed_.pop_back();
  passed_.push_back({{child, position}, place.paragraph->Element().Children()[child].get()});
}

// For an edit that may have changed anything from the position on. A paragraph whose mark is at
// the position goes too.
void ParagraphIndex::NoteChangeFrom(int position) {
  while (!entries_.empty() && entries_.back().place.end >= position) entries_.pop_back();
  while (!passed_.empty() && passed_.back().start.position >= position) passed_.pop_back();
  NoteChange();
}

// For an edit inside one paragraph, whose entry is corrected and kept. After 2 characters are put
// in at 3, a paragraph from 0 to 5 ends at 7, and the next is counted anew from 8.
void ParagraphIndex::NoteChangeWithin(int position, int shift) {
  while (!entries_.empty() && entries_.back().place.start > position) entries_.pop_back();
  if (!entries_.empty()) {
    ParagraphPlace& place = entries_.back().place;
    if (place.content_start <= position && position <= place.end) {
      place.end = AddPositions(place.end, shift);
    } else if (place.end >= position) {
      // The position is that of the label, so the start of the content may have changed: the
      // paragraph is counted again.
      entries_.pop_back();
    }
  }
  while (!passed_.empty() && passed_.back().start.position >= position) passed_.pop_back();
  NoteChange();
}

// The story may be null: the index then finds no paragraphs.
void ParagraphIndex::Reset(IStoryDocx* story) {
  story_ = story;
  entries_.clear();
  ForgetChildren();
  NoteChange();
}

void ParagraphIndex::ForgetChildren() {
  walked_ = nullptr;
  passed_.clear();
}

bool ParagraphIndex::CountNextParagraph() {
  const ElementSpan children = ChildrenOf(story_);
  for (int index = entries_.empty() ? 0 : entries_.back().child_index + 1; index < std::ssize(children); ++index) {
    auto* paragraph = children[index]->As<CElementDocxP>();
    // Skipped children take no number and no position, so a paragraph's number can be lower than
    // its child index.
    if (!paragraph || paragraph->IsBareSectionBreak()) continue;

    ParagraphPlace place{paragraph, static_cast<int>(entries_.size())};
    place.start = entries_.empty() ? 0 : AddPositions(entries_.back().place.end, 1);
    place.content_start = AddPositions(place.start, LabelLength(*paragraph));
    place.end = AddPositions(place.content_start, ContentLength(*paragraph));
    entries_.push_back({place, index});
    return true;
  }
  return false;
}

// Compares addresses and does not follow the stored pointer, which may be dangling. It cannot see
// a change of length, so edits have to report those.
bool ParagraphIndex::IsStillThere(const Entry& entry) const {
  const ElementSpan children = ChildrenOf(story_);
  return entry.child_index < std::ssize(children) &&
         children[entry.child_index]->As<CElementDocxP>() == entry.place.paragraph;
}

}  // namespace kz
