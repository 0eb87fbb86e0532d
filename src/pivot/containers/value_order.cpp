/*
 * Orders two values, and asks the VM only when a cheaper comparison cannot settle the matter.
 * CompareValues is the base: it places nulls, calls nCompareValeurs and falls back on the types.
 * CompareKeys tries shortcuts for numbers and for texts that first differ in ASCII, then hands the
 * rest to CompareValues. nCompareValeursTuple departs from it only for two nulls.
 */
#include "pivot/containers/value_order.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "component/value/operators.h"

namespace kz {
namespace {

template <class T>
int Order(T left, T right) {
  // Subtracting the two tests cannot overflow, as left - right could: Order(3, 7) is 0 - 1 = -1.
  // Unordered operands such as NaN would give 0, that is, equal.
  return (left > right) - (left < right);
}

// Terminated; null for a value that holds no 8-bit text.
const char* AnsiTextOf(const CXValeur& value) {
  switch (LayoutOf(value.type()).kind) {
    case PayloadKind::kHeapAnsiText: {
      const char* text = value.payload().As<const char*>();
      // A heap text without storage counts as an empty text, because a null answer means that the
      // value is no 8-bit text.
      return text ? text : "";
    }
    case PayloadKind::kAnsiText: return value.payload().InPlace<CXChaineAnsi>().c_str();
    case PayloadKind::kFixedAnsiText: return &value.payload().InPlace<char>();
    default: return nullptr;
  }
}

// Where char is signed, the byte 0xE9 is negative and would pass the test without the cast.
bool IsAscii(char byte) { return static_cast<uint8_t>(byte) < 0x80; }

// The order of two terminated wide texts, unless they first differ beyond ASCII.
std::optional<int> OrderOfAsciiTexts(const char16_t* left, const char16_t* right) {
  for (; *left == *right; ++left, ++right) {
    if (*left == 0) return 0;
  }
  // The terminator takes part as 0, which puts a prefix first: "ab" against "abc" compares 0 with
  // 'c' and gives -1.
  if (*left < 0x80 && *right < 0x80) return Order(*left, *right);
  return std::nullopt;
}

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
  // A null on the left alone gives 0 - 1 = -1, and two nulls give 0.
  if (left.IsNull() || right.IsNull()) return right.IsNull() - left.IsNull();
  int32_t order = 0;
  return IsValueFailure(nCompareValeurs(left, right, order)) ? Order(left.type(), right.type()) : Order(order, 0);
}

int CompareKeys(const CXValeur& left, const CXValeur& right) {
  // Keys are mostly numbers of one type, or texts of ASCII, whose order the VM need not be asked for.
  if (left.type() == right.type() && !left.IsNull() && !right.IsNull()) {
    switch (left.type()) {
      case ValueType::kInt32: return Order(left.payload().As<int32_t>(), right.payload().As<int32_t>());
      case ValueType::kInt64: return Order(left.payload().As<int64_t>(), right.payload().As<int64_t>());
      case ValueType::kReal: {
        const double a = left.payload().As<double>();
        const double b = right.payload().As<double>();
        // NaN has no order among numbers, so it leaves this shortcut and goes to CompareValues.
        if (!std::isnan(a) && !std::isnan(b)) return Order(a, b);
        break;
      }
      case ValueType::kDateText:
        if (const auto order =
                OrderOfAsciiTexts(&left.payload().InPlace<char16_t>(), &right.payload().InPlace<char16_t>())) {
          return *order;
        }
        break;
      case ValueType::kText: {
        const std::u16string_view a = left.payload().InPlace<CXChaine>().view();
        const std::u16string_view b = right.payload().InPlace<CXChaine>().view();
        const auto [at_a, at_b] = std::ranges::mismatch(a, b);
        // The end of a text counts as 0, below every other unit, so equal texts compare 0 with 0.
        const char16_t unit_a = at_a == a.end() ? 0 : *at_a;
        const char16_t unit_b = at_b == b.end() ? 0 : *at_b;
        if (unit_a < 0x80 && unit_b < 0x80) return Order(unit_a, unit_b);
        break;
      }
      default: break;
    }
  }
  std::u16string_view wide_left;
  std::u16string_view wide_right;
  // Reached by heap texts, by wide texts of two different types, and by those that the switch
  // could not settle. A first difference such as 'f' against U+00E9 is not ASCII on both sides,
  // and goes to the VM.
  if (!left.IsNull() && !right.IsNull() && WideTextOf(left, wide_left) && WideTextOf(right, wide_right)) {
    const auto [a, b] = std::ranges::mismatch(wide_left, wide_right);
    if (a == wide_left.end() && b == wide_right.end()) return 0;
    const char16_t unit_a = a == wide_left.end() ? 0 : *a;
    const char16_t unit_b = b == wide_right.end() ? 0 : *b;
    if (unit_a < 0x80 && unit_b < 0x80) return Order(unit_a, unit_b);
    return CompareValues(left, right);
  }
  const char* a = AnsiTextOf(left);
  // Both sides must hold 8-bit text; a mixed pair leaves b null and takes the general order.
  const char* b = a ? AnsiTextOf(right) : nullptr;
  if (!b || left.IsNull() || right.IsNull()) return CompareValues(left, right);
  for (; *a == *b; ++a, ++b) {
    if (*a == '\0') return 0;
  }
  return IsAscii(*a) && IsAscii(*b) ? Order(*a, *b) : CompareValues(left, right);
}

int nCompareValeursTuple(const CXValeur& left, const CXValeur& right) {
  if (!left.IsNull() || !right.IsNull()) return CompareValues(left, right);
  // The operands are swapped on purpose: a flag on the left alone gives Order(0, flag) = -1, so
  // the flagged null comes first.
  return Order(right.flags() & kSecondValueFlag, left.flags() & kSecondValueFlag);
}

}  // namespace kz
