#include "host/services/memory_service.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace kz::host {
namespace {

constexpr size_t kTerminatorSize = 2;

size_t BlockSize(size_t capacity) { return sizeof(STEnteteChaine) + capacity + kTerminatorSize; }

// Zeroes all that lies past the size asked for, so that even raw bytes are followed by a terminator within the block.
void* TextOf(STEnteteChaine& header, size_t size) {
  char* const text = reinterpret_cast<char*>(&header + 1);
  std::memset(text + size, 0, header.capacity - size + kTerminatorSize);
  return text;
}

}  // namespace

void MemoryService::Free(void* text) {
  std::free(&STEnteteChaine::Of(text));
  live_buffers_.fetch_sub(1, std::memory_order_relaxed);
}

int MemoryService::Allocate(void*& text, uint32_t size, uint32_t) {
  void* const block = MustFail() ? nullptr : std::malloc(BlockSize(size));
  if (!block) return kOutOfMemory;
  live_buffers_.fetch_add(1, std::memory_order_relaxed);
  text = TextOf(*new (block) STEnteteChaine{.flags = 0, .holders = 1, .capacity = size, .length = 0}, size);
  return 0;
}

int MemoryService::Reallocate(void*& text, uint32_t size, uint32_t) {
  if (MustFail()) return kOutOfMemory;
  const uint64_t old_capacity = STEnteteChaine::Of(text).capacity;
  if (size <= old_capacity) return 0;
  const uint32_t capacity = std::clamp<uint64_t>(old_capacity * 3 / 2, size, std::numeric_limits<uint32_t>::max());
  void* const old_block = &STEnteteChaine::Of(text);
  auto* const header = static_cast<STEnteteChaine*>(std::realloc(old_block, BlockSize(capacity)));
  if (!header) return kOutOfMemory;
  header->capacity = capacity;
  text = TextOf(*header, size);
  return 0;
}

bool MemoryService::MustFail() {
  return calls_until_failure_.load(std::memory_order_relaxed) > 0 && calls_until_failure_.fetch_sub(1) == 1;
}

}  // namespace kz::host
