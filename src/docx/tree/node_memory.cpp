#include "docx/tree/node_memory.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "foundation/platform/large_pages.h"
#include "foundation/platform/thread_end.h"

namespace kz {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

// Blocks come in steps of a pointer's size. A type's alignment divides its size, so only a block whose size is a
// multiple of the largest alignment can hold a type that needs it: those blocks, and only those, are carved on it.
constexpr size_t kGranule = alignof(void*);
constexpr size_t kLargestAlignment = alignof(std::max_align_t);
constexpr size_t kLargestPooled = kLargestNodeBlock;
constexpr size_t kClassCount = kLargestPooled / kGranule;

struct FreeBlock {
  FreeBlock* next;
};

constexpr size_t ClassOf(size_t size) { return (size + kGranule - 1) / kGranule - 1; }

// The free lists that ended threads left, for the others to take whole.
struct Depot {
  std::mutex mutex;
  std::array<std::vector<FreeBlock*>, kClassCount> lists;
};

Depot& TheDepot() {
  // Never destroyed: a thread may end after the static objects are gone.
  static auto* depot = new Depot;
  return *depot;
}

// Trivially destructible, so that a block freed while the program ends, after this thread's objects are gone, still
// has a list to go to.
struct ThreadPools {
  std::array<FreeBlock*, kClassCount> free;
  std::byte* slab_next;
  std::byte* slab_end;
  bool hands_over;
};

thread_local ThreadPools pools{};

// Gives the free lists of an ending thread to the depot. What is left of its slab stays unused.
void HandOver() {
  Depot& depot = TheDepot();
  const std::lock_guard lock(depot.mutex);
  for (size_t kind = 0; kind < kClassCount; ++kind) {
    if (pools.free[kind]) depot.lists[kind].push_back(std::exchange(pools.free[kind], nullptr));
  }
  // A block freed later in the thread's end asks again.
  pools.hands_over = false;
}

ThreadEndHook thread_end(&HandOver);

// Makes sure that the lists of this thread go to the depot when it ends. A thread that only frees blocks, such as one
// that destroys documents made elsewhere, has lists too.
void HandOverAtThreadEnd() {
  if (pools.hands_over) return;
  pools.hands_over = true;
  thread_end.Watch();
}

bool TakeFromDepot(size_t kind) {
  HandOverAtThreadEnd();
  Depot& depot = TheDepot();
  const std::lock_guard lock(depot.mutex);
  if (depot.lists[kind].empty()) return false;
  pools.free[kind] = depot.lists[kind].back();
  depot.lists[kind].pop_back();
  return true;
}

void* Carve(size_t size) {
  const size_t alignment = size % kLargestAlignment == 0 ? kLargestAlignment : kGranule;
  // What is skipped to align a block is at most one granule, and never used.
  const size_t skipped = (alignment - reinterpret_cast<uintptr_t>(pools.slab_next) % alignment) % alignment;
  if (!pools.slab_next || static_cast<size_t>(pools.slab_end - pools.slab_next) < skipped + size) {
    auto* slab = static_cast<std::byte*>(AllocateLargePages());
    if (!slab) throw std::bad_alloc();
    pools.slab_next = slab;
    pools.slab_end = slab + kLargePageBlock;
  } else {
    pools.slab_next += skipped;
  }
  void* block = pools.slab_next;
  pools.slab_next += size;
  return block;
}

}  // namespace

void* AllocateNodeMemory(size_t size) {
  if (!kPooled || size == 0 || size > kLargestPooled) return ::operator new(size);
  const size_t kind = ClassOf(size);
  if (!pools.free[kind] && !TakeFromDepot(kind)) return Carve((kind + 1) * kGranule);
  FreeBlock* block = pools.free[kind];
  pools.free[kind] = block->next;
  return block;
}

void FreeNodeMemory(void* block, size_t size) noexcept {
  if (!block) return;
  if (!kPooled || size == 0 || size > kLargestPooled) return ::operator delete(block);
  HandOverAtThreadEnd();
  auto* freed = static_cast<FreeBlock*>(block);
  const size_t kind = ClassOf(size);
  freed->next = pools.free[kind];
  pools.free[kind] = freed;
}

}  // namespace kz
