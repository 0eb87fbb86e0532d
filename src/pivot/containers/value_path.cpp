/*
 * Holds a path as an array of pointers, within the object up to three positions and on the heap
 * beyond, with a parallel array that owns the path's own values. Copying duplicates each value,
 * while moving hands over the pointers. The saved form has a flag for each position, 1 when empty,
 * followed by the value otherwise; the caller writes and reads the count.
 */
#include "pivot/containers/value_path.h"

#include <algorithm>
#include <span>
#include <utility>

#include "foundation/archive/binary_buffer.h"

namespace kz {

CTupleValeursTCD::CTupleValeursTCD(int size) : size_(std::max(size, 0)) {
  // make_unique clears the array, so all positions start empty.
  if (size_ > kInlineSize) outside_ = std::make_unique<const CXValeur*[]>(size_);
}

CTupleValeursTCD::CTupleValeursTCD(const CTupleValeursTCD& other) : CTupleValeursTCD(other.size()) {
  for (int position = 0; position < size(); ++position) {
    if (other[position]) FixeValeur(position, *other[position]);
  }
}

CTupleValeursTCD::CTupleValeursTCD(CTupleValeursTCD&& other) noexcept
    : size_(std::exchange(other.size_, 0)), outside_(std::move(other.outside_)), owned_(std::move(other.owned_)) {
  std::copy(std::begin(other.inline_), std::end(other.inline_), inline_);
}

CTupleValeursTCD& CTupleValeursTCD::operator=(CTupleValeursTCD&& other) noexcept {
  if (this == &other) return *this;
  size_ = std::exchange(other.size_, 0);
  std::copy(std::begin(other.inline_), std::end(other.inline_), inline_);
  outside_ = std::move(other.outside_);
  owned_ = std::move(other.owned_);
  return *this;
}

bool CTupleValeursTCD::HasValue() const {
  return std::any_of(Values(), Values() + size(), [](const CXValeur* value) { return value != nullptr; });
}

void CTupleValeursTCD::FixeValeur(int position, CXValeur value) {
  // The first owned value sizes the array; later calls keep the other entries.
  owned_.resize(size());
  owned_[position] = std::make_unique<CXValeur>(std::move(value));
  Values()[position] = owned_[position].get();
}

void CTupleValeursTCD::Ecrit(CXBufferBinaire& buffer) const {
  for (const CXValeur* value : std::span(Values(), size())) {
    buffer.EcritU32(value == nullptr);
    if (value) value->Ecrit(buffer);
  }
}

bool CTupleValeursTCD::bLit(CXBufferBinaire& buffer, uint32_t count) {
  // Each position takes at least its four-byte flag, so 10 remaining bytes allow no more than 2
  // positions. This refusal does not mark the buffer as failed, so the caller must test the
  // answer.
  if (count > buffer.Remaining() / sizeof(uint32_t)) return false;
  *this = CTupleValeursTCD(static_cast<int>(count));
  for (int position = 0; position < size() && !buffer.ReadFailed(); ++position) {
    if (const bool empty = buffer.LitU32(); empty) continue;
    CXValeur value;
    value.Lit(buffer);
    FixeValeur(position, std::move(value));
  }
  return !buffer.ReadFailed();
}

}  // namespace kz
