#include "component/value/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace kz {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Writes backwards from the end of the buffer and answers the part used.
std::string_view Format(const Decimal& decimal, std::span<char, Decimal::kTextCapacity> buffer) {
  const Decimal::Wide millionths = decimal.Millionths();
  Decimal::Wide rest = millionths < 0 ? -millionths : millionths;
  auto first = buffer.end();
  for (int place = 0; place <= Decimal::kPlaces || rest != 0; ++place, rest /= 10) {
    if (place == Decimal::kPlaces) *--first = '.';
    *--first = static_cast<char>('0' + rest % 10);
  }
  if (millionths < 0) *--first = '-';

  std::string_view text(first, buffer.end());
  text = text.substr(0, text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.remove_suffix(1);
  return text;
}

}  // namespace

void NegationDecimal(Decimal& decimal) {
  // The one count that has no opposite stays as it is, as in any two's complement.
  decimal = Decimal::FromMillionths(-decimal.Millionths()).value_or(decimal);
}

bool bAjouteChiffreDecimal(Decimal& decimal, char16_t digit) {
  const auto longer = Decimal::FromMillionths(decimal.Millionths() * 10 + (digit - u'0'));
  if (longer) decimal = *longer;
  return longer.has_value();
}

Decimal* pDecimalDepuisTexte(Decimal& decimal, std::u16string_view text) {
  decimal = {};
  size_t next = std::min(text.find_first_not_of(u' '), text.size());
  const auto skip = [&](char16_t c) { return next < text.size() && text[next] == c && ++next; };
  const auto at_digit = [&] { return next < text.size() && IsDigit(text[next]); };

  const bool negative = skip(u'-');
  if (!negative) skip(u'+');
  while (at_digit()) {
    if (!bAjouteChiffreDecimal(decimal, text[next++])) return nullptr;
  }
  skip(u'.');
  for (int place = 0; place < Decimal::kPlaces; ++place) {
    if (!bAjouteChiffreDecimal(decimal, at_digit() ? text[next++] : u'0')) return nullptr;
  }
  if (negative) NegationDecimal(decimal);
  return &decimal;
}

Decimal* pDecimalDepuisReel(Decimal& decimal, double real) {
  if (!std::isfinite(real)) return nullptr;
  char digits[Decimal::kTextCapacity];
  const auto [end, error] = std::to_chars(digits, std::end(digits), real, std::chars_format::fixed, Decimal::kPlaces);
  if (error != std::errc()) return nullptr;
  char16_t wide[Decimal::kTextCapacity];
  return pDecimalDepuisTexte(decimal, {wide, std::copy(digits, end, wide)});
}

char16_t* pszDecimalVersTexte(const Decimal& decimal, std::span<char16_t, Decimal::kTextCapacity> out) {
  char buffer[Decimal::kTextCapacity];
  const std::string_view text = Format(decimal, buffer);
  *std::copy(text.begin(), text.end(), out.begin()) = u'\0';
  return out.data();
}

double dDecimalVersReel(const Decimal& decimal) {
  // While the count is exact as a double, one division rounds correctly.
  constexpr Decimal::Wide kExactLimit = Decimal::Wide{1} << 53;
  const Decimal::Wide millionths = decimal.Millionths();
  if (millionths > -kExactLimit && millionths < kExactLimit) {
    return static_cast<double>(static_cast<int64_t>(millionths)) / Decimal::kScale;
  }
  char buffer[Decimal::kTextCapacity];
  const std::string_view text = Format(decimal, buffer);
  double real = 0;
  std::from_chars(text.data(), text.data() + text.size(), real);
  return real;
}

}  // namespace kz
