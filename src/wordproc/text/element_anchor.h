#pragma once

#include <vector>

#include "docx/tree/element.h"
#include "docx/tree/handle.h"
#include "docx/tree/story.h"

namespace kz {

// Lets a command find its element again at a redo. Undoing an earlier command may have destroyed the element, and
// redoing that command then made another at the same place.
class ElementAnchor {
 public:
  // The element must be in the story.
  ElementAnchor(const IStoryDocx& story, CElementDocx& element);

  // The element while it is in a tree; else the one of its type that stands at its place, or null.
  CElementDocx* Find(const IStoryDocx& story);

 private:
  NodeHandle<CElementDocx> element_;
  ETypeNoeudDocx type_;
  // The index of each step down from the story's content.
  std::vector<int> path_;
};

}  // namespace kz
