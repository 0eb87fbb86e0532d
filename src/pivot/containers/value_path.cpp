#include "pivot/containers/value_path.h"

#include <algorithm>
#include <utility>

#include "foundation/archive/binary_buffer.h"

namespace kz {

CTupleValeursTCD::CTupleValeursTCD(const CTupleValeursTCD& other) : values_(other.size()) {
  for (int position = 0; position < size(); ++position) {
    if (other[position]) FixeValeur(position, *other[position]);
  }
}

bool CTupleValeursTCD::HasValue() const {
  return std::ranges::any_of(values_, [](const CXValeur* value) { return value != nullptr; });
}

void CTupleValeursTCD::FixeValeur(int position, CXValeur value) {
  owned_.resize(values_.size());
  owned_[position] = std::make_unique<CXValeur>(std::move(value));
  values_[position] = owned_[position].get();
}

void CTupleValeursTCD::Ecrit(CXBufferBinaire& buffer) const {
  for (const CXValeur* value : values_) {
    buffer.EcritU32(value == nullptr);
    if (value) value->Ecrit(buffer);
  }
}

bool CTupleValeursTCD::bLit(CXBufferBinaire& buffer, uint32_t count) {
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
