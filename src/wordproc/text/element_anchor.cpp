/*
 * Remembers an element both by handle and by its path of child indexes. Find trusts the handle
 * first, and follows the path only when the element is no longer in a tree.
 */
#include "wordproc/text/element_anchor.h"

#include <algorithm>

namespace kz {

ElementAnchor::ElementAnchor(const IStoryDocx& story, CElementDocx& element)
    : element_(&element), type_(element.vnGetType()) {
  const CNoeudDocx* content = story.Content();
  // Whatever has a parent is an element.
  for (const CNoeudDocx* node = &element; node != content && node->Parent(); node = node->Parent()) {
    path_.push_back(static_cast<const CElementDocx*>(node)->IndexInParent());
  }
  // The climb gathers indexes from the element upwards. For the third child of the content's first
  // child it gives 2, 0, and Find needs 0, 2.
  std::ranges::reverse(path_);
}

CElementDocx* ElementAnchor::Find(const IStoryDocx& story) {
  if (CElementDocx* element = element_.InTree()) return element;

  const CNoeudDocx* parent = story.Content();
  CElementDocx* found = nullptr;
  for (const int index : path_) {
    if (!parent || index < 0 || index >= std::ssize(parent->Children())) return nullptr;
    parent = found = parent->Children()[index].get();
  }
  if (!found || found->vnGetType() != type_) return nullptr;
  // The next call can then use the handle again.
  element_ = found;
  return found;
}

}  // namespace kz
