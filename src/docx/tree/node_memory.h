#pragma once

#include <bit>
#include <cstddef>

namespace kz {

// Memory for the many small blocks of a tree: its nodes, their attribute lists and their arrays of children. A large
// document holds millions, and the general allocator spends more time freeing them than the parser takes to read them.
// Each thread keeps lists of free blocks by size, carved from large slabs. Freed blocks go back to those lists, never
// to the system, and are used again by the next tree; a thread that ends leaves its lists to the others.
//
// Builds with a sanitizer use the general allocator, so that it still sees every block.
void* AllocateNodeMemory(size_t size);
void FreeNodeMemory(void* block, size_t size) noexcept;

// Larger blocks go to the general allocator.
constexpr size_t kLargestNodeBlock = 256;

// The size of a block that holds `needed` bytes and has no room beyond that of its size class, so that a block whose
// capacity is not stored knows it from its size: the next step of the node memory, or for a larger block the next
// quarter of a power of two, which keeps a block that grows by appending linear.
constexpr size_t NodeBlockSize(size_t needed) {
  const size_t step = needed <= kLargestNodeBlock ? alignof(void*) : std::bit_floor(needed) / 4;
  return (needed + step - 1) / step * step;
}

// The base of a class of many small objects that come and go with a tree's nodes, such as the records of its edits.
struct InNodeMemory {
  static void* operator new(size_t size) { return AllocateNodeMemory(size); }
  static void operator delete(void* block, size_t size) noexcept { FreeNodeMemory(block, size); }
};

}  // namespace kz
