#pragma once

#include <atomic>
#include <cstdint>

namespace kz {

// What stands just before the text of a shared string. The VM reads and writes it too, so its layout is fixed.
struct STEnteteChaine {
  // The one flag that the module touches. Its meaning belongs to the VM.
  static constexpr uint32_t kMarker = 1;

  static STEnteteChaine& Of(const void* text) { return static_cast<STEnteteChaine*>(const_cast<void*>(text))[-1]; }

  uint32_t flags;
  std::atomic<int32_t> holders;
  uint32_t capacity;  // In bytes. Two more follow it, for the terminator.
  uint32_t length;    // In bytes.
};
static_assert(sizeof(STEnteteChaine) == 16);

// The VM's allocator of string buffers. A buffer is known by the address of its text. It is called from any thread,
// always with options of 0. An answer other than 0 is a failure code, and leaves `text` as it was.
class IMemoireHote {
 public:
  virtual void Free(void* text) = 0;
  // A buffer with one holder and a capacity of at least `size` bytes.
  virtual int Allocate(void*& text, uint32_t size, uint32_t options) = 0;
  // Raises the capacity of an unshared buffer, which may move, to at least `size` bytes. All else in it stays.
  virtual int Reallocate(void*& text, uint32_t size, uint32_t options) = 0;

 protected:
  ~IMemoireHote() = default;
};

// Set at start-up, before any shared string is made. The service outlives every string.
extern IMemoireHote* gpiMemoire;

}  // namespace kz
