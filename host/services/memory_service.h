#pragma once

#include <atomic>
#include <cstdint>

#include "foundation/text/memory_service.h"

namespace kz::host {

// The allocator of shared string buffers. A fresh buffer is empty and has no flags. A buffer grows by at least half, so
// that building a text piece by piece takes linear time.
class MemoryService final : public IMemoireHote {
 public:
  static constexpr int kOutOfMemory = 101;

  void Free(void* text) override;
  int Allocate(void*& text, uint32_t size, uint32_t options) override;
  int Reallocate(void*& text, uint32_t size, uint32_t options) override;

  // The buffers allocated and not yet freed.
  int64_t LiveBuffers() const { return live_buffers_.load(); }
  // Makes the nth allocation or reallocation from now fail, counting from 1. With 0, none fails.
  void FailCall(int nth) { calls_until_failure_.store(nth); }

 private:
  bool MustFail();

  std::atomic<int64_t> live_buffers_{0};
  std::atomic<int> calls_until_failure_{0};
};

}  // namespace kz::host
