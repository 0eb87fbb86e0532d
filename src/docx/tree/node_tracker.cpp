#include "docx/tree/node_tracker.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

namespace kz {
namespace {

// The table grows by chunks, which never move, so that a number leads to its tracker without a lock.
constexpr uint32_t kChunkBits = 14;
constexpr uint32_t kChunkSize = uint32_t{1} << kChunkBits;
constexpr uint32_t kChunkCount = uint32_t{1} << (32 - kChunkBits);

// Zero until a chunk is made, and never destroyed: a handle may go after the static objects are gone.
std::array<std::atomic<NodeTracker*>, kChunkCount> chunks;

struct Numbers {
  std::mutex mutex;
  // 0 names no tracker.
  uint32_t next = 1;
  std::vector<uint32_t> free;
};

Numbers& TheNumbers() {
  static auto* numbers = new Numbers;
  return *numbers;
}

NodeTracker* Slot(uint32_t number) {
  return chunks[number >> kChunkBits].load(std::memory_order_acquire) + (number & (kChunkSize - 1));
}

}  // namespace

NodeTracker& NodeTracker::Make(CNoeudDocx* node) {
  Numbers& numbers = TheNumbers();
  uint32_t number;
  bool fresh = false;
  {
    const std::lock_guard lock(numbers.mutex);
    if (!numbers.free.empty()) {
      number = numbers.free.back();
      numbers.free.pop_back();
    } else {
      if (numbers.next == 0) throw std::bad_alloc();
      number = numbers.next++;
      fresh = true;
      std::atomic<NodeTracker*>& chunk = chunks[number >> kChunkBits];
      if (!chunk.load(std::memory_order_relaxed)) {
        // Its memory is touched only as its trackers are handed out.
        chunk.store(static_cast<NodeTracker*>(::operator new(kChunkSize * sizeof(NodeTracker))),
                    std::memory_order_release);
      }
    }
  }
  NodeTracker* tracker = Slot(number);
  if (fresh) tracker = new (tracker) NodeTracker;
  tracker->number_ = number;
  tracker->node = node;
  tracker->count_.store(1, std::memory_order_relaxed);
  return *tracker;
}

NodeTracker& NodeTracker::Numbered(uint32_t number) { return *Slot(number); }

void NodeTracker::Release() const noexcept {
  if (count_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  Numbers& numbers = TheNumbers();
  const std::lock_guard lock(numbers.mutex);
  try {
    numbers.free.push_back(number_);
  } catch (const std::bad_alloc&) {
    // The number stays unused.
  }
}

}  // namespace kz
