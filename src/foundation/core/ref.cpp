#include "foundation/core/ref.h"

namespace kz {

bool Counted::TryAddRef() const noexcept {
  int32_t count = count_.load(std::memory_order_relaxed);
  while (count > 0) {
    if (count_.compare_exchange_weak(count, count + 1, std::memory_order_relaxed)) return true;
  }
  return false;
}

void Counted::Destroy() const noexcept {
  // Far below zero, so that a reference taken and dropped by a destructor cannot delete the object again.
  count_.store(INT32_MIN / 2, std::memory_order_relaxed);
  delete this;
}

}  // namespace kz
