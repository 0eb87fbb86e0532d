/*
 * Hands out rows from blocks of 256 and resets dropped ones, so that Append can give their storage
 * out again.
 */
#include "pivot/containers/value_table.h"

namespace kz {

std::span<CXValeur> ValueTable::Append() {
  if (size_ == blocks_.size() * kBlockRows) blocks_.emplace_back(kBlockRows * width_);
  return (*this)[size_++];
}

void ValueTable::Truncate(size_t size) {
  for (; size_ > size; --size_) {
    for (CXValeur& value : (*this)[size_ - 1]) value.Reinitialise();
  }
}

}  // namespace kz
