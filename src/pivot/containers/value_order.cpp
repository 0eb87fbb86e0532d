#include "pivot/containers/value_order.h"

#include <algorithm>
#include <cstdint>

#include "component/value/operators.h"

namespace kz {
namespace {

template <class T>
int Order(T left, T right) {
  return (left > right) - (left < right);
}

// Terminated; null for a value that holds no 8-bit text.
const char* AnsiTextOf(const CXValeur& value) {
  switch (LayoutOf(value.type()).kind) {
    case PayloadKind::kHeapAnsiText: {
      const char* text = value.payload().As<const char*>();
      return text ? text : "";
    }
    case PayloadKind::kAnsiText: return value.payload().InPlace<CXChaineAnsi>().c_str();
    case PayloadKind::kFixedAnsiText: return &value.payload().InPlace<char>();
    default: return nullptr;
  }
}

bool IsAscii(char byte) { return static_cast<uint8_t>(byte) < 0x80; }

// Whether the value holds a wide text, which `text` then views.
bool WideTextOf(const CXValeur& value, std::u16string_view& text) {
  switch (value.type()) {
    case ValueType::kText:
    case ValueType::kHeapText:
    case ValueType::kDateText: return value.nGetTexteUnicode(text) == kValueOk;
    default: return false;
  }
}

}  // namespace

int CompareValues(const CXValeur& left, const CXValeur& right) {
  if (left.IsNull() || right.IsNull()) return right.IsNull() - left.IsNull();
  int32_t order = 0;
  return IsValueFailure(nCompareValeurs(left, right, order)) ? Order(left.type(), right.type()) : Order(order, 0);
}

int CompareKeys(const CXValeur& left, const CXValeur& right) {
  // Keys are mostly texts of ASCII, whose order the VM need not be asked for.
  std::u16string_view wide_left;
  std::u16string_view wide_right;
  if (!left.IsNull() && !right.IsNull() && WideTextOf(left, wide_left) && WideTextOf(right, wide_right)) {
    const auto [a, b] = std::ranges::mismatch(wide_left, wide_right);
    if (a == wide_left.end() && b == wide_right.end()) return 0;
    const char16_t unit_a = a == wide_left.end() ? 0 : *a;
    const char16_t unit_b = b == wide_right.end() ? 0 : *b;
    if (unit_a < 0x80 && unit_b < 0x80) return Order(unit_a, unit_b);
    return CompareValues(left, right);
  }
  const char* a = AnsiTextOf(left);
  const char* b = a ? AnsiTextOf(right) : nullptr;
  if (!b || left.IsNull() || right.IsNull()) return CompareValues(left, right);
  for (; *a == *b; ++a, ++b) {
    if (*a == '\0') return 0;
  }
  return IsAscii(*a) && IsAscii(*b) ? Order(*a, *b) : CompareValues(left, right);
}

int nCompareValeursTuple(const CXValeur& left, const CXValeur& right) {
  if (!left.IsNull() || !right.IsNull()) return CompareValues(left, right);
  return Order(right.flags() & kSecondValueFlag, left.flags() & kSecondValueFlag);
}

}  // namespace kz
