#pragma once

#include <memory>
#include <vector>

#include "component/value/value.h"

namespace kz {

// A path: one position for each element of an axis or of an element list. An empty position stands for all the values
// of its element. Each value is either borrowed or the path's own.
class CTupleValeursTCD {
 public:
  CTupleValeursTCD() = default;
  explicit CTupleValeursTCD(int size) : values_(size) {}
  // A copy owns all its values.
  CTupleValeursTCD(const CTupleValeursTCD& other);
  CTupleValeursTCD& operator=(const CTupleValeursTCD& other) { return *this = CTupleValeursTCD(other); }
  CTupleValeursTCD(CTupleValeursTCD&&) noexcept = default;
  CTupleValeursTCD& operator=(CTupleValeursTCD&&) noexcept = default;

  int size() const { return static_cast<int>(values_.size()); }
  // Null for an empty position, and past the end.
  const CXValeur* operator[](int position) const { return position < size() ? values_[position] : nullptr; }
  bool HasValue() const;
  // Whether the value at the position is the path's own, which goes with the path.
  bool Owns(int position) const { return position < std::ssize(owned_) && owned_[position] != nullptr; }

  // The value, which may be null, must outlive its use through this path.
  void Borrow(int position, const CXValeur* value) { values_[position] = value; }
  void FixeValeur(int position, CXValeur value);

  // The stored values, without their count.
  void Ecrit(CXBufferBinaire& buffer) const;
  bool bLit(CXBufferBinaire& buffer, uint32_t count);

 private:
  std::vector<const CXValeur*> values_;
  std::vector<std::unique_ptr<CXValeur>> owned_;  // By position; empty while all is borrowed.
};

// A line of a header is a path that mostly borrows from the result tree.
using CTableauValeursTCD = CTupleValeursTCD;

}  // namespace kz
