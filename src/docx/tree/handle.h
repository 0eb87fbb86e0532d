#pragma once

#include "docx/tree/node.h"

namespace kz {

// A pointer to an element or a part that becomes null when the node is destroyed. Like the tree, it is read by one
// thread at a time.
template <class T>
class NodeHandle {
 public:
  NodeHandle() = default;
  NodeHandle(T* node) : tracker_(node ? node->Tracker() : nullptr) {}

  // The node while it exists, wherever it is.
  T* get() const { return tracker_ ? static_cast<T*>(tracker_->node) : nullptr; }
  // The node while it is in a tree: null too while an undo record holds it or one of its ancestors.
  T* InTree() const { return get() && tracker_->node->IsInTree() ? get() : nullptr; }

  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  Ref<NodeTracker> tracker_;
};

}  // namespace kz
