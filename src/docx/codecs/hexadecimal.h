#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "docx/tree/attribute_rule.h"

namespace kz {

// Blanks, a sign, "0x", then digits up to the first other character. No digits give 0; more than 32 bits saturate.
uint32_t ReadHexadecimal(std::string_view text);
// Capital digits, with zeros in front up to that many.
std::string HexadecimalText(uint32_t value, int digits);

// The low bits that fit T, written with two digits for each of its bytes.
template <class T>
struct HexadecimalCodec : CodecOf<T> {
  std::optional<T> Parse(std::string_view text) const { return static_cast<T>(ReadHexadecimal(text)); }
  std::optional<std::string> Format(T value) const { return HexadecimalText(value, 2 * sizeof(T)); }
};

// An identifier of up to eight hexadecimal digits, which stays text.
struct LongHexadecimalCodec : CodecOf<std::string_view> {
  static constexpr size_t kDigits = 8;

  std::optional<Value> Parse(std::string_view text) const { return text.substr(0, kDigits); }
  std::optional<std::string> Format(Value value) const { return std::string(value.substr(0, kDigits)); }
};

}  // namespace kz
