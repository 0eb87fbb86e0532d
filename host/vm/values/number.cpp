/*
 * Reads, parses, writes, formats and adds numbers across the VM's numeric types. Exact numbers
 * live in a wide count, of units or of millionths, and reals in a double; the kind says which one
 * counts, and the other stays 0. Read and Parse build a Number, operator+ widens to the larger
 * kind, and Write checks the range before it touches the payload.
 */
#include "host/vm/values/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kz::host {
namespace {

// More digits than any exact type holds, and few enough to count their millionths in 128 bits.
constexpr size_t kMaxExactDigits = 30;
// Reals outside this range are written with an exponent.
constexpr double kSmallestPlainReal = 1e-7;
// WriteInteger also uses this bound, as a smaller real can be cast to Wide without overflow.
constexpr double kLargestPlainReal = 1e21;

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "12.5" counts 12, then appends six places to reach 12500000 millionths. Digits past the sixth
// are dropped, not rounded. "5." and ".5" are accepted, "." is not. The result is a decimal even
// when the text has no point.
std::optional<Number> ParseExact(std::string_view digits, bool negative) {
  const size_t point = std::min(digits.find('.'), digits.size());
  const std::string_view whole = digits.substr(0, point);
  const std::string_view fraction = digits.substr(std::min(point + 1, digits.size()));
  if (whole.size() > kMaxExactDigits || !AllDigits(whole) || !AllDigits(fraction)) return std::nullopt;
  if (whole.empty() && fraction.empty()) return std::nullopt;

  Number::Wide count = 0;
  for (const char digit : whole) count = count * 10 + (digit - '0');
  for (size_t place = 0; place < Decimal::kPlaces; ++place) {
    count = count * 10 + (place < fraction.size() ? fraction[place] - '0' : 0);
  }
  return Number::Millionths(negative ? -count : count);
}

std::optional<Number> ParseReal(std::string_view digits, bool negative) {
  double real = 0;
  const char* const last = digits.data() + digits.size();
  const auto [end, error] = std::from_chars(digits.data(), last, real);
  // Parse has already removed one sign, and from_chars would take another '-', so "--5" is refused
  // here. The finite test is needed because from_chars also reads "inf" and "nan".
  if (error != std::errc() || end != last || digits.starts_with('-') || !std::isfinite(real)) return std::nullopt;
  return Number::Real(negative ? -real : real);
}

}  // namespace

std::optional<Number> Number::Read(const ValuePayload& payload, ValueType type) {
  std::optional<Number> integer;
  if (VisitInteger(payload, type, [&integer](auto value) { integer = Integer(value); })) return integer;
  switch (type) {
    case ValueType::kDecimal: return Millionths(payload.As<Decimal>().Millionths());
    case ValueType::kFloat: return Real(payload.As<float>());
    case ValueType::kReal: return Real(payload.As<double>());
    default: return std::nullopt;
  }
}

std::optional<Number> Number::Parse(std::string_view text, bool want_real) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return Integer(0);
  text = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);

  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (!want_real) {
    // Texts such as "1e3", or with more than 30 whole digits, fail the exact reading and are tried
    // as reals.
    if (const auto exact = ParseExact(text, negative)) return exact;
  }
  return ParseReal(text, negative);
}

template <class T>
bool Number::WriteInteger(ValuePayload& payload) const {
  // Written as a negation so that NaN fails as well; casting NaN to an integer is undefined.
  if (kind_ == Kind::kReal && !(std::abs(real_) < kLargestPlainReal)) return false;
  // Both ways cut towards zero: -2.7 becomes -2.
  const Wide whole = kind_ == Kind::kReal ? static_cast<Wide>(real_) : WholePart();
  if (whole < std::numeric_limits<T>::min() || whole > std::numeric_limits<T>::max()) return false;
  payload = ValuePayload::Of(static_cast<T>(whole));
  return true;
}

bool Number::WriteDecimal(ValuePayload& payload) const {
  // A real has a count of 0, so this starts from a zero decimal, which pDecimalDepuisReel then
  // fills from the real.
  std::optional<Decimal> decimal = Decimal::FromMillionths(InMillionths());
  if (!decimal || (kind_ == Kind::kReal && !pDecimalDepuisReel(*decimal, real_))) return false;
  payload = ValuePayload::Of(*decimal);
  return true;
}

bool Number::Write(ValueType type, ValuePayload& payload) const {
  switch (type) {
    // The field that the kind does not use is 0, so testing both fits every kind. A decimal 0.5 is
    // true, and so is NaN.
    case ValueType::kBoolean: payload = ValuePayload::Of(uint32_t{count_ != 0 || real_ != 0}); return true;
    case ValueType::kUInt8: return WriteInteger<uint8_t>(payload);
    case ValueType::kUInt16: return WriteInteger<uint16_t>(payload);
    case ValueType::kUInt32: return WriteInteger<uint32_t>(payload);
    case ValueType::kUInt64: return WriteInteger<uint64_t>(payload);
    case ValueType::kInt8: return WriteInteger<int8_t>(payload);
    case ValueType::kInt16: return WriteInteger<int16_t>(payload);
    case ValueType::kInt32:
    case ValueType::kType14:
    case ValueType::kType15: return WriteInteger<int32_t>(payload);
    case ValueType::kInt64:
    case ValueType::kDuration: return WriteInteger<int64_t>(payload);
    case ValueType::kDecimal: return WriteDecimal(payload);
    case ValueType::kFloat:
      // Refuses infinities and doubles that are too large, but lets NaN through, as its comparison
      // is false.
      if (std::abs(ToReal()) > std::numeric_limits<float>::max()) return false;
      payload = ValuePayload::Of(static_cast<float>(ToReal()));
      return true;
    case ValueType::kReal: payload = ValuePayload::Of(ToReal()); return true;
    default: return false;
  }
}

std::string_view Number::Format(TextBuffer& buffer) const {
  char* const first = buffer.data();
  char* const last = first + buffer.size();
  if (kind_ == Kind::kInteger) {
    // Negative values go through the signed type and the rest through the unsigned one, so
    // 18446744073709551615 is written in full.
    const Wide whole = WholePart();
    return {first, whole < 0 ? std::to_chars(first, last, static_cast<int64_t>(whole)).ptr
                             : std::to_chars(first, last, static_cast<uint64_t>(whole)).ptr};
  }
  if (const auto decimal = Decimal::FromMillionths(InMillionths()); decimal && kind_ == Kind::kDecimal) {
    char16_t wide[Decimal::kTextCapacity];
    const std::u16string_view text = pszDecimalVersTexte(*decimal, wide);
    return {first, std::copy(text.begin(), text.end(), first)};
  }
  const double real = ToReal() + 0.0;  // Drops the sign of a negative zero.
  // Within these bounds the fixed form has at most 21 digits before the point, or a few zeros and
  // some 17 digits after it, which fits the TextBuffer.
  const bool plain = real == 0 || (std::abs(real) >= kSmallestPlainReal && std::abs(real) < kLargestPlainReal);
  return {first,
          std::to_chars(first, last, real, plain ? std::chars_format::fixed : std::chars_format::scientific).ptr};
}

double Number::WideToReal() const {
  // An integer that fits 64 bits is rounded once, by the cast. Others go through a decimal where
  // one can hold them, and else lose their fraction.
  if (kind_ == Kind::kInteger && count_ == static_cast<int64_t>(count_)) {
    return static_cast<double>(static_cast<int64_t>(count_));
  }
  if (const auto decimal = Decimal::FromMillionths(InMillionths())) return dDecimalVersReel(*decimal);
  return static_cast<double>(WholePart());
}

Number Number::operator+(const Number& other) const {
  // Relies on the order of Kind. For 2 + 0.5 both sides become millionths, 2000000 + 500000, and a
  // single real turns both into doubles.
  const Kind kind = std::max(kind_, other.kind_);
  if (kind == Kind::kReal) return Real(ToReal() + other.ToReal());
  return kind == Kind::kInteger ? Integer(count_ + other.count_) : Millionths(InMillionths() + other.InMillionths());
}

}  // namespace kz::host
