/*
 * Replaces the global operators new and delete with versions on malloc and free, and lets one
 * chosen allocation of a thread fail. FailNew sets the countdown that each allocation on that
 * thread then takes down.
 */
#include "tests/wordproc/support/failing_new.h"

#include <cstdlib>
#include <new>

// Every form that allocates or frees without an alignment of its own is replaced, so that each pair stays matched
// under the sanitizers too.
namespace {

thread_local int allocations_left = 0;

void* Allocate(std::size_t size) noexcept {
  // With 3 set, two allocations succeed and the third brings the count to 0 and fails. The count
  // stays at 0, so later ones succeed again.
  if (allocations_left > 0 && --allocations_left == 0) return nullptr;
  // malloc may answer null for 0 bytes, which would look like a failure.
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
  if (void* memory = Allocate(size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void kz::FailNew(int nth) { allocations_left = nth; }

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
