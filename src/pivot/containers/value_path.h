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
  explicit CTupleValeursTCD(int size);
  // A copy owns all its values.
  CTupleValeursTCD(const CTupleValeursTCD& other);
  CTupleValeursTCD& operator=(const CTupleValeursTCD& other) { return *this = CTupleValeursTCD(other); }
  CTupleValeursTCD(CTupleValeursTCD&& other) noexcept;
  CTupleValeursTCD& operator=(CTupleValeursTCD&& other) noexcept;

  int size() const { return size_; }
  // Null for an empty position, and past the end.
  const CXValeur* operator[](int position) const { return position < size() ? Values()[position] : nullptr; }
  bool HasValue() const;
  // Whether the value at the position is the path's own, which goes with the path.
  bool Owns(int position) const { return position < std::ssize(owned_) && owned_[position] != nullptr; }

  // The value, which may be null, must outlive its use through this path.
  void Borrow(int position, const CXValeur* value) { Values()[position] = value; }
  void FixeValeur(int position, CXValeur value);

  // The stored values, without their count.
  void Ecrit(CXBufferBinaire& buffer) const;
  bool bLit(CXBufferBinaire& buffer, uint32_t count);

 private:
  // A grid keeps a path for each of its lines, so a short one lies within the path.
  static constexpr int kInlineSize = 3;

  const CXValeur** Values() { return size_ <= kInlineSize ? inline_ : outside_.get(); }
  const CXValeur* const* Values() const { return size_ <= kInlineSize ? inline_ : outside_.get(); }

  int size_ = 0;
  const CXValeur* inline_[kInlineSize] = {};
  std::unique_ptr<const CXValeur*[]> outside_;    // For a longer path.
  std::vector<std::unique_ptr<CXValeur>> owned_;  // By position; empty while all is borrowed.
};

// A line of a header is a path that mostly borrows from the result tree.
using CTableauValeursTCD = CTupleValeursTCD;

}  // namespace kz
