#include "tests/wordproc/support/failing_new.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int allocations_left = 0;

}  // namespace

void kz::FailNew(int nth) { allocations_left = nth; }

void* operator new(std::size_t size) {
  if (allocations_left > 0 && --allocations_left == 0) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

// The forms that do not throw allocate as the others do, so that every allocation is freed by the delete above.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
