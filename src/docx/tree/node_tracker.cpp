#include "docx/tree/node_tracker.h"

#include <array>
#include <mutex>
#include <new>
#include <type_traits>

namespace kz {
namespace {

// The table grows by chunks, which never move, so that a number leads to its tracker without a lock.
constexpr uint32_t kChunkBits = 14;
constexpr uint32_t kChunkSize = uint32_t{1} << kChunkBits;
constexpr uint32_t kChunkCount = uint32_t{1} << (32 - kChunkBits);

// Zero until a chunk is made.
std::array<std::atomic<NodeTracker*>, kChunkCount> chunks;

// The trackers that are not in use are chained by their numbers, the next one's kept in their own. Nothing here needs
// destroying, so a handle that goes after the static objects are gone still finds it.
struct Numbers {
  std::mutex mutex;
  // 0 names no tracker.
  uint32_t next = 1;
  uint32_t first_free = 0;
  uint32_t handed_out = 0;
};
static_assert(std::is_trivially_destructible_v<Numbers>);
constinit Numbers numbers;

NodeTracker* Slot(uint32_t number) {
  return chunks[number >> kChunkBits].load(std::memory_order_acquire) + (number & (kChunkSize - 1));
}

// Gives the chunks back as the library goes, when no handle is left that could still reach them. Made as the library
// is loaded, so it goes after every object made later.
struct ChunkKeeper {
  ChunkKeeper() = default;
  ChunkKeeper(const ChunkKeeper&) = delete;
  ChunkKeeper& operator=(const ChunkKeeper&) = delete;
  ~ChunkKeeper() {
    const std::lock_guard lock(numbers.mutex);
    if (numbers.handed_out != 0) return;
    for (std::atomic<NodeTracker*>& chunk : chunks)
      ::operator delete(chunk.exchange(nullptr, std::memory_order_relaxed));
    numbers.next = 1;
    numbers.first_free = 0;
  }
} chunk_keeper;

}  // namespace

NodeTracker& NodeTracker::Make(CNoeudDocx* node) {
  uint32_t number;
  NodeTracker* tracker;
  {
    const std::lock_guard lock(numbers.mutex);
    if (numbers.first_free != 0) {
      number = numbers.first_free;
      tracker = Slot(number);
      numbers.first_free = tracker->number_;
    } else {
      if (numbers.next == 0) throw std::bad_alloc();
      number = numbers.next;
      std::atomic<NodeTracker*>& chunk = chunks[number >> kChunkBits];
      if (!chunk.load(std::memory_order_relaxed)) {
        // Its memory is touched only as its trackers are handed out.
        chunk.store(static_cast<NodeTracker*>(::operator new(kChunkSize * sizeof(NodeTracker))),
                    std::memory_order_release);
      }
      ++numbers.next;
      tracker = new (Slot(number)) NodeTracker;
    }
    ++numbers.handed_out;
  }
  tracker->number_ = number;
  tracker->node = node;
  tracker->count_.store(1, std::memory_order_relaxed);
  return *tracker;
}

NodeTracker& NodeTracker::Numbered(uint32_t number) { return *Slot(number); }

void NodeTracker::Release() const noexcept {
  if (count_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  const std::lock_guard lock(numbers.mutex);
  const uint32_t mine = number_;
  number_ = numbers.first_free;
  numbers.first_free = mine;
  --numbers.handed_out;
}

}  // namespace kz
