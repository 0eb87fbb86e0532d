#pragma once

#include "component/value/value.h"

// The plain orders of values. Each answers -1, 0 or 1, and is total: a null equals only a null and comes first, and
// values that the VM cannot compare are ordered by type, so that no row is ever taken for another's.

namespace kz {

// The VM's order.
int CompareValues(const CXValeur& left, const CXValeur& right);
// The same, except that 8-bit texts that first differ in ASCII are ordered by their bytes.
int CompareKeys(const CXValeur& left, const CXValeur& right);
// The VM's order, in which a null that has the second flag comes before one that has not.
int nCompareValeursTuple(const CXValeur& left, const CXValeur& right);

// The order of two positions of paths, of which an empty one comes first.
template <class Compare>
int ComparePositions(const CXValeur* left, const CXValeur* right, Compare compare) {
  return left && right ? compare(*left, *right) : (left != nullptr) - (right != nullptr);
}

}  // namespace kz
