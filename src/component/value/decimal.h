#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kz {

// The VM's fixed-point number: a count of millionths, as an 80-bit two's-complement integer.
struct Decimal {
  using Wide = __int128;

  static constexpr int kPlaces = 6;
  static constexpr int kScale = 1'000'000;
  static constexpr Wide kMaxMillionths = (Wide{1} << 79) - 1;
  // The longest text, with its terminator.
  static constexpr size_t kTextCapacity = 27;

  // Nothing when the magnitude is above kMaxMillionths.
  static constexpr std::optional<Decimal> FromMillionths(Wide millionths) {
    if (millionths > kMaxMillionths || millionths < -kMaxMillionths) return std::nullopt;
    Decimal decimal;
    for (uint16_t& word : decimal.words) {
      word = static_cast<uint16_t>(millionths);
      millionths >>= 16;
    }
    return decimal;
  }

  constexpr Wide Millionths() const {
    const uint64_t low = words[0] | uint64_t{words[1]} << 16 | uint64_t{words[2]} << 32 | uint64_t{words[3]} << 48;
    return Wide{static_cast<int16_t>(words[4])} << 64 | low;
  }

  bool operator==(const Decimal&) const = default;

  std::array<uint16_t, 5> words{};  // least significant first
};

void NegationDecimal(Decimal& decimal);

// Appends a digit to a count of millionths that is not negative. False when the count would leave the range.
bool bAjouteChiffreDecimal(Decimal& decimal, char16_t digit);

// Reads spaces, a sign, digits and up to six decimals, and stops at anything else. Null when out of range.
Decimal* pDecimalDepuisTexte(Decimal& decimal, std::u16string_view text);

// Rounds to six decimals. Null when the real is out of range or not finite.
Decimal* pDecimalDepuisReel(Decimal& decimal, double real);

// The shortest exact text: "12", "12.5", "-0.25".
char16_t* pszDecimalVersTexte(const Decimal& decimal, std::span<char16_t, Decimal::kTextCapacity> out);

double dDecimalVersReel(const Decimal& decimal);

}  // namespace kz
