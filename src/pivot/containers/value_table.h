#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "component/value/value.h"

namespace kz {

// Rows of a fixed number of values. It grows by blocks, so a row never moves and growing needs no spare memory.
class ValueTable {
 public:
  explicit ValueTable(size_t width = 0) : width_(width) {}

  size_t width() const { return width_; }
  size_t size() const { return size_; }
  std::span<CXValeur> operator[](size_t row) { return {blocks_[row / kBlockRows].data() + Offset(row), width_}; }
  std::span<const CXValeur> operator[](size_t row) const {
    return {blocks_[row / kBlockRows].data() + Offset(row), width_};
  }

  // A new last row, of empty values.
  std::span<CXValeur> Append();
  // Drops the rows from `size` on, and keeps their storage.
  void Truncate(size_t size);

 private:
  static constexpr size_t kBlockRows = 256;

  size_t Offset(size_t row) const { return row % kBlockRows * width_; }

  size_t width_;
  size_t size_ = 0;
  std::vector<std::vector<CXValeur>> blocks_;
};

}  // namespace kz
