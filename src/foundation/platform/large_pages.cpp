#include "foundation/platform/large_pages.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace kz {

void* AllocateLargePages() noexcept {
  // Large pages must be aligned on their size, so twice as much is mapped and the ends that do not fit go back.
  const size_t mapped = 2 * kLargePageBlock;
  void* area = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<uintptr_t>(area);
  const uintptr_t aligned = (start + kLargePageBlock - 1) & ~(uintptr_t{kLargePageBlock} - 1);
  if (aligned > start) munmap(area, aligned - start);
  const uintptr_t end = start + mapped;
  std::byte* block = static_cast<std::byte*>(area) + (aligned - start);
  if (end > aligned + kLargePageBlock) munmap(block + kLargePageBlock, end - aligned - kLargePageBlock);
  // Only advice: without large pages the block works as well.
  madvise(block, kLargePageBlock, MADV_HUGEPAGE);
  return block;
}

}  // namespace kz
