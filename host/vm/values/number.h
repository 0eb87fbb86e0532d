#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "component/value/decimal.h"
#include "component/value/payload.h"
#include "component/value/value_type.h"

namespace kz::host {

// Calls `use` with the integer that a value of an integer type holds, as that type's own C++ integer (a boolean is 0
// or 1, a duration counts milliseconds), and answers true; answers false for any other type.
template <class Use>
bool VisitInteger(const ValuePayload& payload, ValueType type, Use&& use) {
  switch (type) {
    case ValueType::kBoolean: use(int{payload.As<uint32_t>() != 0}); return true;
    case ValueType::kUInt8: use(payload.As<uint8_t>()); return true;
    case ValueType::kUInt16: use(payload.As<uint16_t>()); return true;
    case ValueType::kUInt32: use(payload.As<uint32_t>()); return true;
    case ValueType::kUInt64: use(payload.As<uint64_t>()); return true;
    case ValueType::kInt8: use(payload.As<int8_t>()); return true;
    case ValueType::kInt16: use(payload.As<int16_t>()); return true;
    case ValueType::kInt32:
    case ValueType::kType14: use(payload.As<int32_t>()); return true;
    case ValueType::kInt64:
    case ValueType::kDuration: use(payload.As<int64_t>()); return true;
    default: return false;
  }
}

// A number of any of the VM's types. Integers and decimals stay exact.
class Number {
 public:
  // In the order in which the result of an operator widens.
  enum class Kind { kInteger, kDecimal, kReal };
  using Wide = Decimal::Wide;
  using TextBuffer = std::array<char, 64>;

  static Number Integer(Wide integer) { return {Kind::kInteger, integer, 0}; }
  static Number Millionths(Wide millionths) { return {Kind::kDecimal, millionths, 0}; }
  static Number Real(double real) { return {Kind::kReal, 0, real}; }

  // Nothing when the type is not a number. A boolean is 0 or 1, and a duration counts milliseconds.
  static std::optional<Number> Read(const ValuePayload& payload, ValueType type);
  // Reads a whole text, with "." as the point and spaces around it; a blank text is 0. Unless a real is wanted,
  // plain digits are read exactly, as far as the sixth decimal.
  static std::optional<Number> Parse(std::string_view text, bool want_real);

  // False when the type is not a number or cannot hold this one. An integer type drops the fraction.
  bool Write(ValueType type, ValuePayload& payload) const;
  // The shortest text that reads back as the same number.
  std::string_view Format(TextBuffer& buffer) const;

  Kind kind() const { return kind_; }
  // Inline, as the callbacks convert and compare for every row of a pivot table.
  double ToReal() const {
    if (kind_ == Kind::kReal) return real_;
    // While the count is exact as a double, one division rounds correctly, as a decimal's own conversion does.
    constexpr Wide kExactLimit = Wide{1} << 53;
    if (count_ <= -kExactLimit || count_ >= kExactLimit) return WideToReal();
    const auto count = static_cast<double>(static_cast<int64_t>(count_));
    return kind_ == Kind::kInteger ? count : count / Decimal::kScale;
  }

  Number operator+(const Number& other) const;
  // -1, 0 or 1; nothing when either is not a number.
  std::optional<int> Compare(const Number& other) const {
    if (kind_ != Kind::kReal && other.kind_ != Kind::kReal) return Sign(InMillionths(), other.InMillionths());
    const double left = ToReal();
    const double right = other.ToReal();
    if (std::isunordered(left, right)) return std::nullopt;
    return Sign(left, right);
  }

 private:
  Number(Kind kind, Wide count, double real) : count_(count), real_(real), kind_(kind) {}

  template <class T>
  static int Sign(T left, T right) {
    return (left > right) - (left < right);
  }
  double WideToReal() const;

  // Of an exact number.
  Wide InMillionths() const { return kind_ == Kind::kInteger ? count_ * Decimal::kScale : count_; }
  Wide WholePart() const { return kind_ == Kind::kInteger ? count_ : count_ / Decimal::kScale; }

  template <class T>
  bool WriteInteger(ValuePayload& payload) const;
  bool WriteDecimal(ValuePayload& payload) const;

  Wide count_;  // Of units for an integer, of millionths for a decimal.
  double real_;
  Kind kind_;
};

}  // namespace kz::host
