#pragma once

#include <cstddef>

namespace kz {

// Memory for the many small blocks of a tree: its nodes and their attribute lists. A large document holds millions, and
// the general allocator spends more time freeing them than the parser takes to read them. Each thread keeps lists of
// free blocks by size, carved from large slabs. Freed blocks go back to those lists, never to the system, and are used
// again by the next tree; a thread that ends leaves its lists to the others.
//
// Builds with a sanitizer use the general allocator, so that it still sees every block.
void* AllocateNodeMemory(size_t size);
void FreeNodeMemory(void* block, size_t size) noexcept;

}  // namespace kz
