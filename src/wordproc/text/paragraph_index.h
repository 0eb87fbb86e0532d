#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "docx/text/paragraph.h"
#include "docx/tree/story.h"
#include "wordproc/text/text_span.h"

namespace kz {

// A paragraph and its positions. It holds until the story changes.
struct ParagraphPlace {
  IParagrapheDocx* paragraph = nullptr;
  // Among the story's paragraphs, from 0.
  int number = 0;
  // The position of the label, of the first item, and of the mark. Without a label the first two are equal.
  int start = 0;
  int content_start = 0;
  int end = 0;
};

// Finds the paragraphs of a story by position. It counts them only as far as it is asked, and a change makes it forget
// only those from the change on: edits that work through a story, in either direction, count each paragraph about once.
// Like the tree, it is used under the document's lock.
class ParagraphIndex {
 public:
  explicit ParagraphIndex(IStoryDocx* story = nullptr) : story_(story) {}

  // Null when there is none.
  IStoryDocx* Story() const { return story_; }

  // Each answers nothing when there is no such paragraph.
  std::optional<ParagraphPlace> At(int number);
  std::optional<ParagraphPlace> Containing(int position);
  std::optional<ParagraphPlace> PlaceOf(IParagrapheDocx& paragraph);
  // The position at which an item, a field mark, a hyperlink or a simple field starts.
  std::optional<int> PositionOf(CElementDocx& element);

  // Where a walk of a paragraph's content may begin so as to reach a position: at the child of that index, which starts
  // at that position. It is the last child before the position that a walk of the paragraph passed since the tree last
  // changed before it, or else the first; a long paragraph is so walked from where the last edit was.
  struct ChildStart {
    int child = 0;
    int position = 0;
  };
  ChildStart StartBefore(const ParagraphPlace& place, int position);
  // A walk of that paragraph reached its child of that index, which starts at that position.
  void NotePassed(const ParagraphPlace& place, int child, int position);

  int Count();
  // The number of positions, with the last mark.
  int Length();

  // Differs after every change of the tree, so that a cache can tell that it is stale. Never 0.
  uint64_t Revision() const { return revision_; }
  // The tree has changed: without moving any position; from that position on; anywhere.
  void NoteChange() { ++revision_; }
  void NoteChangeFrom(int position);
  // From that position on, inside the content of the paragraph that holds it, which grew by `shift`; no paragraph came
  // or went, and no label. That paragraph keeps its place, so that edits all along a long paragraph count it once.
  void NoteChangeWithin(int position, int shift);
  void Reset() { Reset(story_); }
  void Reset(IStoryDocx* story);

 private:
  struct Entry {
    ParagraphPlace place;
    // Where the story held the paragraph, which is checked before the pointer is trusted.
    int child_index;
  };

  // Counts paragraphs up to the first that `is_reached`, which must hold for all later ones too.
  template <class Predicate>
  std::optional<ParagraphPlace> FindFirst(Predicate is_reached);
  bool CountNextParagraph();
  bool IsStillThere(const Entry& entry) const;
  void ForgetChildren();

  struct PassedChild {
    ChildStart start;
    // Checked before the start is trusted: a change that moves no position may still add or remove children.
    const CElementDocx* element;
  };

  IStoryDocx* story_;
  std::vector<Entry> entries_;
  // Of one paragraph, in order.
  IParagrapheDocx* walked_ = nullptr;
  std::vector<PassedChild> passed_;
  uint64_t revision_ = 1;
};

}  // namespace kz
