/*
 * Forwards arithmetic and comparisons on values to callbacks of the VM, whose global function
 * pointers are read at each call. Compute and Compare hold the shared path; the functions after
 * them choose the callback and, for arithmetic, say when the result is null.
 */
#include "component/value/operators.h"

#include "component/value/vm_callbacks.h"

namespace kz {
namespace {

int Compute(ArithmeticCallback* operation, const CXValeur& left, const CXValeur& right, bool null, CXValeur& result) {
  if (!operation) return kValueUnsupported;
  // The callback fills locals, so a failure leaves the result as it was, and the result may be one
  // of the operands.
  ValuePayload payload;
  ValueType type = ValueType::kEmpty;
  const int code = operation(left.payload(), left.type(), right.payload(), right.type(), payload, type);
  if (IsValueFailure(code)) return code;
  result.AdopteDonnees(type, payload);
  if (null) result.SetNull();
  return code;
}

int Compare(ComparisonCallback* comparison, const CXValeur& left, const CXValeur& right, int32_t& answer) {
  // Tested before the callback, so a null operand answers kValueIsNull even when no callback is
  // set.
  if (left.IsNull() || right.IsNull()) return kValueIsNull;
  if (!comparison) return kValueUnsupported;
  return comparison(left.payload(), left.code(), right.payload(), right.code(), answer);
}

}  // namespace

int nAdditionValeurs(const CXValeur& left, const CXValeur& right, CXValeur& result) {
  return Compute(gpfnAdditionEx, left, right, left.IsNull() || right.IsNull(), result);
}

int nDivisionValeurs(const CXValeur& left, const CXValeur& right, CXValeur& result) {
  return Compute(gpfnDivisionEx, left, right, left.IsNull() || right.IsNull(), result);
}

int nAjouteValeur(CXValeur& accumulator, const CXValeur& operand) {
  return Compute(gpfnAdditionEx, accumulator, operand, operand.IsNull(), accumulator);
}

int nCompareValeurs(const CXValeur& left, const CXValeur& right, int32_t& order) {
  return Compare(gpfnComparaisonEx, left, right, order);
}

int nEgaliteValeurs(const CXValeur& left, const CXValeur& right, int32_t& equal) {
  return Compare(gpfnEgaliteEx, left, right, equal);
}

int nSuperieurValeurs(const CXValeur& left, const CXValeur& right, int32_t& greater) {
  return Compare(gpfnSuperieurEx, left, right, greater);
}

}  // namespace kz
