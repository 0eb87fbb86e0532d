#pragma once

#include <cstddef>

namespace kz {

// The size of the blocks that AllocateLargePages gives.
inline constexpr size_t kLargePageBlock = size_t{2} << 20;

// A block of kLargePageBlock bytes that the system may back with large pages, so that filling it costs one fault
// instead of hundreds. It is never given back. Null when the system has no memory left.
void* AllocateLargePages() noexcept;

}  // namespace kz
