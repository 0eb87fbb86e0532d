/*
 * Reads a real number from the start of a text and writes integers as decimal text, without regard
 * to the locale. ReadReal copies the number into a plain 8-bit string, with D turned into E and
 * the sign set aside, for from_chars to parse; OutOfRangeValue decides what a number beyond the
 * range of a double becomes.
 */
#include "foundation/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "foundation/text/ascii.h"

namespace kz {
namespace {

// What an unsigned number stands for when a double cannot hold it: infinity, or 0.
double OutOfRangeValue(std::string_view number) {
  constexpr int64_t kHugeExponent = std::numeric_limits<int32_t>::max();
  const std::string_view mantissa = number.substr(0, number.find('E'));
  int64_t exponent = 0;
  for (const char c : number.substr(mantissa.size())) {
    if (ascii::IsDigit(c)) exponent = std::min(exponent * 10 + (c - '0'), kHugeExponent);
  }
  // The caller has stripped the sign of the number, so a minus here belongs to the exponent.
  if (number.find('-') != number.npos) exponent = -exponent;
  const int64_t point = std::min(mantissa.find('.'), mantissa.size());
  const int64_t first_digit = mantissa.find_first_not_of("0.");
  // This estimates the power of ten of the first nonzero digit: 1E400 gives 1 - 0 + 400, so
  // infinity; 0.001E-400 gives 1 - 4 - 400, so 0.
  return point - first_digit + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

template <class Char>
double ReadReal(std::basic_string_view<Char> text, size_t& end) {
  size_t start = std::find_if_not(text.begin(), text.end(), ascii::IsSpace<Char>) - text.begin();
  const bool negative = start < text.size() && text[start] == '-';
  if (negative || (start < text.size() && text[start] == '+')) ++start;

  std::string number;
  for (const Char c : text.substr(start)) {
    const bool marks_exponent = ascii::ToUpper(c) == 'D' || ascii::ToUpper(c) == 'E';
    const bool signs_exponent = (c == '+' || c == '-') && number.ends_with('E');
    if (!ascii::IsDigit(c) && c != '.' && !marks_exponent && !signs_exponent) break;
    number += marks_exponent ? 'E' : static_cast<char>(c);
  }
  end = 0;
  const bool hexadecimal = number == "0" && start + 1 < text.size() && ascii::ToUpper(text[start + 1]) == 'X';
  if (hexadecimal) return 0.0;

  double value = 0.0;
  const auto [last, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::invalid_argument) return 0.0;
  // from_chars may stop early, as after 1.5 in "1.5E". The copy matches the source character for
  // character, so its trimmed size gives the end.
  number.resize(last - number.data());
  if (error == std::errc::result_out_of_range) value = OutOfRangeValue(number);
  end = start + number.size();
  return negative ? -value : value;
}

}  // namespace

double dTexteVersReel(TextView text) {
  size_t end;
  return ReadReal<char16_t>(text, end);
}

double dTexteVersReelA(AnsiView text, size_t* end) {
  size_t ignored;
  return ReadReal<char>(text, end ? *end : ignored);
}

// The lowest int64_t takes 20 characters, and the terminator makes 21.
void EntierVersTexte(char16_t* destination, int64_t value) {
  char digits[kIntegerTextCapacity];
  *std::copy(digits, std::to_chars(digits, std::end(digits), value).ptr, destination) = u'\0';
}

std::u16string EntierVersTexte(int64_t value) {
  char16_t text[kIntegerTextCapacity];
  EntierVersTexte(text, value);
  return text;
}

}  // namespace kz
