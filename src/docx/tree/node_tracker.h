#pragma once

#include <atomic>
#include <cstdint>

namespace kz {

class CNoeudDocx;

// What the handles to one node share. The node clears it as it goes.
//
// Trackers live in one table for all threads, so that a node names its tracker by a number of 32 bits, and one without
// handles pays only that number. A tracker goes back to the table when its last reference goes.
class NodeTracker final {
 public:
  NodeTracker(const NodeTracker&) = delete;
  NodeTracker& operator=(const NodeTracker&) = delete;

  // A tracker of that node, with one reference, which the caller takes over.
  static NodeTracker& Make(CNoeudDocx* node);
  // The tracker of a number that Number gave, while a reference to it is held.
  static NodeTracker& Numbered(uint32_t number);

  // As Counted's.
  void AddRef() const noexcept { count_.fetch_add(1, std::memory_order_relaxed); }
  void Release() const noexcept;

  // Never 0.
  uint32_t Number() const { return number_; }

  CNoeudDocx* node = nullptr;

 private:
  NodeTracker() = default;

  mutable std::atomic<int32_t> count_{0};
  // While the tracker is not in use, the number of the next one that is not.
  mutable uint32_t number_ = 0;
};

}  // namespace kz
