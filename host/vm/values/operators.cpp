/*
 * Adds, divides and compares pairs of lent payloads. Add and Order try equal common types first,
 * then any two numbers through Number, and only then wrap both sides in Operands for texts, dates
 * and empty values. Compare, Equal and Greater share Order, so they agree on what can be compared.
 * A pair without an answer gives kValueUnsupported.
 */
#include "host/vm/values/operators.h"

#include <algorithm>
#include <compare>

#include "foundation/text/encoding.h"
#include "host/vm/values/operand.h"

namespace kz::host {
namespace {

// An unordered result would also give 0, as if equal, so callers that can meet NaN must test for
// it first.
int Sign(std::partial_ordering order) { return std::is_gt(order) - std::is_lt(order); }

bool Is64Bits(ValueType type) { return type == ValueType::kInt64 || type == ValueType::kUInt64; }

// The type in which a sum is tried first.
ValueType TypeOfSum(Number::Kind kind, ValueType left, ValueType right) {
  // The kind is tested before the operand types, so a duration plus a decimal is a decimal, while
  // a duration plus an integer stays a duration.
  if (kind == Number::Kind::kReal) return ValueType::kReal;
  if (kind == Number::Kind::kDecimal) return ValueType::kDecimal;
  if (left == ValueType::kDuration || right == ValueType::kDuration) return ValueType::kDuration;
  return Is64Bits(left) || Is64Bits(right) ? ValueType::kInt64 : ValueType::kInt32;
}

int WriteSum(const Number& sum, ValueType left, ValueType right, ValuePayload& result, ValueType& result_type) {
  result_type = TypeOfSum(sum.kind(), left, right);
  // Widens until the sum fits: 2147483647 + 1 fails as kInt32 and is written as kInt64. The other
  // types go straight to kReal, which Write does not refuse, so the loop ends.
  while (!sum.Write(result_type, result)) {
    result_type = result_type == ValueType::kInt32 ? ValueType::kInt64 : ValueType::kReal;
  }
  return kValueOk;
}

int AddOperands(const Operand& left, const Operand& right, ValuePayload& result, ValueType& result_type) {
  const auto is_text_or_empty = [](const Operand& operand) { return operand.value().IsEmpty() || operand.IsText(); };
  // Joins only when neither side is a number or a date: "12" + "3" is "123", but "12" + 3 is the
  // decimal 15. Two empty values fall through and add up to the kInt32 0.
  if (is_text_or_empty(left) && is_text_or_empty(right) && (left.IsText() || right.IsText())) {
    result = CXValeur::Text(left.ToText() + right.ToText()).DetachPayload();
    result_type = ValueType::kText;
    return kValueOk;
  }

  // A text is read as a real only beside a kReal; beside other types it is parsed exactly where
  // possible.
  const auto a = left.ToNumber(right.type() == ValueType::kReal);
  const auto b = right.ToNumber(left.type() == ValueType::kReal);
  if (!a || !b) return kValueUnsupported;
  return WriteSum(*a + *b, left.type(), right.type(), result, result_type);
}

char16_t Widen(char16_t unit) { return unit; }
// Widening unit by unit lets 8-bit and UTF-16 texts be compared without building a converted copy.
char16_t Widen(char byte) { return nCaractere1252(byte); }

template <class Left, class Right>
int OrderOfTexts(Left left, Right right) {
  // Compares code units, not by any language's rules; a text that begins another sorts before it.
  return Sign(std::lexicographical_compare_three_way(left.begin(), left.end(), right.begin(), right.end(),
                                                     [](auto a, auto b) { return Widen(a) <=> Widen(b); }));
}

// Calls `use` with the operand's text, in the width that it has.
template <class Use>
std::optional<int> WithText(const Operand& operand, Use use) {
  if (const auto text = operand.WideText()) return use(*text);
  if (const auto text = operand.AnsiText()) return use(*text);
  return std::nullopt;
}

std::optional<int> OrderOfOperands(const Operand& left, const Operand& right) {
  // An empty value sorts before any other: with only the left one empty this is 0 - 1 = -1, and
  // with both it is 0.
  if (left.value().IsEmpty() || right.value().IsEmpty()) return right.value().IsEmpty() - left.value().IsEmpty();
  // One kDateTime is enough to have the other side read as a moment; if that fails, there is no
  // order.
  if (left.type() == ValueType::kDateTime || right.type() == ValueType::kDateTime) {
    const auto a = left.ToDateTime();
    const auto b = right.ToDateTime();
    return a && b ? std::optional(nCompareDateHeure(*a, *b)) : std::nullopt;
  }
  // The nested calls cover the four pairings of widths. If either side has no text, as with a
  // number against a text, the answer is nothing.
  return WithText(left, [&](auto a) { return WithText(right, [&](auto b) { return OrderOfTexts(a, b); }); });
}

// The pivot engine compares keys for every row, so the commonest pairs come first.
std::optional<int> Order(const ValuePayload& left, ValueType left_type, const ValuePayload& right,
                         ValueType right_type) {
  if (left_type == right_type) {
    switch (left_type) {
      case ValueType::kInt32: return Sign(left.As<int32_t>() <=> right.As<int32_t>());
      case ValueType::kInt64: return Sign(left.As<int64_t>() <=> right.As<int64_t>());
      case ValueType::kReal: {
        const std::partial_ordering order = left.As<double>() <=> right.As<double>();
        return order == std::partial_ordering::unordered ? std::nullopt : std::optional(Sign(order));
      }
      case ValueType::kText: return Sign(left.InPlace<CXChaine>().view() <=> right.InPlace<CXChaine>().view());
      default: break;
    }
  }
  // Two exact numbers are compared in millionths, so the integer 1 equals the decimal 1.0, and
  // large integers that would round to the same double stay distinct.
  if (const auto a = Number::Read(left, left_type)) {
    if (const auto b = Number::Read(right, right_type)) return a->Compare(*b);
  }
  return OrderOfOperands(Operand(left, left_type), Operand(right, right_type));
}

}  // namespace

int Add(const ValuePayload& left, ValueType left_type, const ValuePayload& right, ValueType right_type,
        ValuePayload& result, ValueType& result_type) {
  // The pivot engine adds for every row, so the commonest pairs come first.
  if (left_type == right_type) {
    // Provisional: WriteSum and the joining of texts replace it when the fast cases do not apply.
    result_type = left_type;
    if (left_type == ValueType::kReal) {
      result = ValuePayload::Of(left.As<double>() + right.As<double>());
      return kValueOk;
    }
    if (int32_t sum;
        left_type == ValueType::kInt32 && !__builtin_add_overflow(left.As<int32_t>(), right.As<int32_t>(), &sum)) {
      result = ValuePayload::Of(sum);
      return kValueOk;
    }
  }
  if (const auto a = Number::Read(left, left_type)) {
    if (const auto b = Number::Read(right, right_type)) {
      return WriteSum(*a + *b, left_type, right_type, result, result_type);
    }
  }
  return AddOperands(Operand(left, left_type), Operand(right, right_type), result, result_type);
}

int Divide(const ValuePayload& left, ValueType left_type, const ValuePayload& right, ValueType right_type,
           ValuePayload& result, ValueType& result_type) {
  const auto dividend = Operand(left, left_type).ToNumber(true);
  const auto divisor = Operand(right, right_type).ToNumber(true);
  // An empty value or a blank text counts as 0, so as a divisor it is refused too.
  if (!dividend || !divisor || divisor->ToReal() == 0) return kValueUnsupported;
  // The quotient is a real even for two integers: 7 / 2 gives 3.5.
  result = ValuePayload::Of(dividend->ToReal() / divisor->ToReal());
  result_type = ValueType::kReal;
  return kValueOk;
}

int Compare(const ValuePayload& left, uint16_t left_code, const ValuePayload& right, uint16_t right_code,
            int32_t& answer) {
  const auto order = Order(left, TypeOf(left_code), right, TypeOf(right_code));
  if (!order) return kValueUnsupported;
  // Set only on success, to -1, 0 or 1; Equal and Greater build on these values.
  answer = *order;
  return kValueOk;
}

int Equal(const ValuePayload& left, uint16_t left_code, const ValuePayload& right, uint16_t right_code,
          int32_t& answer) {
  const int code = Compare(left, left_code, right, right_code, answer);
  // Turns the order into a truth value in place: 0 becomes 1, while -1 and 1 become 0.
  if (code == kValueOk) answer = answer == 0;
  return code;
}

int Greater(const ValuePayload& left, uint16_t left_code, const ValuePayload& right, uint16_t right_code,
            int32_t& answer) {
  const int code = Compare(left, left_code, right, right_code, answer);
  // Only an order of 1 gives 1; after a failure the code is passed on and `answer` is not touched.
  if (code == kValueOk) answer = answer > 0;
  return code;
}

}  // namespace kz::host
