/*
 * Prints a format and its typed arguments into a wide or an 8-bit string, or estimates the length
 * of the result. Parser walks the format from left to right and calls one callback for plain text
 * and another for each directive of a known conversion, which already holds its argument.
 * AppendDirective prints the directive at the end of the output and then pads it to the width.
 * Numbers are first printed as a prefix and digits, so that zeros can go between them. The
 * estimate uses the same printing path.
 */
#include "foundation/text/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/text/ascii.h"
#include "foundation/text/encoding.h"

namespace kz {
namespace {

using Kind = FormatArgument::Kind;

constexpr int kNoPrecision = -1;
// Widths and precisions stop here, which keeps their sums within an int.
constexpr int64_t kWidestField = 1 << 26;

enum class Conversion { kUnknown, kCharacter, kText, kInteger, kReal, kCount };

// One % directive, with the arguments that it took.
struct Directive {
  bool left_aligned = false;
  bool zero_padded = false;
  bool alternate = false;
  char positive_sign = '\0';
  int width = 0;
  int precision = kNoPrecision;
  int bits = 0;  // 0: those of the argument.
  char letter = '\0';
  Conversion conversion = Conversion::kUnknown;
  FormatArgument value;
};

bool IsOneOf(char c, std::string_view set) { return set.find(c) != set.npos; }

bool IsInteger(const FormatArgument& value) {
  return value.kind == Kind::kInt32 || value.kind == Kind::kUint32 || value.kind == Kind::kInt64;
}

// Peek gives '\0' at the end of a format, which is in none of these sets, so a format that breaks
// off yields kUnknown.
Conversion ConversionOf(char letter) {
  if (IsOneOf(letter, "diouxXp")) return Conversion::kInteger;
  if (IsOneOf(letter, "sS")) return Conversion::kText;
  if (IsOneOf(letter, "eEfgGaA")) return Conversion::kReal;
  if (IsOneOf(letter, "cC")) return Conversion::kCharacter;
  return letter == 'n' ? Conversion::kCount : Conversion::kUnknown;
}

// Cuts a format into plain text and directives.
template <class Char>
class Parser {
 public:
  using View = std::basic_string_view<Char>;

  Parser(View format, FormatArguments arguments) : rest_(format), arguments_(arguments) {}

  template <class OnText, class OnDirective>
  void Run(OnText on_text, OnDirective on_directive) {
    while (!rest_.empty()) {
      const View text = rest_.substr(0, rest_.find('%'));
      on_text(text);
      rest_.remove_prefix(text.size());
      if (!Take("%")) break;
      const Directive directive = TakeDirective();
      if (directive.conversion != Conversion::kUnknown) {
        on_directive(directive);
      } else if (!rest_.empty()) {
        // The character stands for itself, which is how "%%" prints a percent sign.
        on_text(rest_.substr(0, 1));
      }
      // A format may end inside a directive, as in "%5", and then there is no letter to remove and
      // nothing is printed.
      rest_.remove_prefix(rest_.empty() ? 0 : 1);
    }
  }

 private:
  // Leaves the conversion letter in place.
  Directive TakeDirective() {
    Directive directive;
    TakeFlags(directive);
    // The order of these steps is the order in which arguments are used up: a starred width, a
    // starred precision, then the value.
    const int width = TakeNumber();
    directive.width = std::abs(width);
    // Only a starred width can be negative, as the flags have taken any minus sign: -6 means 6,
    // left aligned.
    if (width < 0) directive.left_aligned = true;
    if (Take(".")) directive.precision = std::max(TakeNumber(), kNoPrecision);
    directive.bits = TakeSize();
    directive.letter = Peek();
    directive.conversion = ConversionOf(directive.letter);
    // An unknown letter takes no argument, so "%%" does not shift the ones after it.
    if (directive.conversion != Conversion::kUnknown) directive.value = TakeArgument();
    return directive;
  }

  void TakeFlags(Directive& directive) {
    for (;; rest_.remove_prefix(1)) {
      switch (Peek()) {
        case '-': directive.left_aligned = true; break;
        case '0': directive.zero_padded = true; break;
        case '#': directive.alternate = true; break;
        case '+': directive.positive_sign = '+'; break;
        case ' ': directive.positive_sign = directive.positive_sign ? directive.positive_sign : ' '; break;
        default: return;
      }
    }
  }

  int TakeNumber() {
    int64_t number = 0;
    if (Take("*")) {
      const FormatArgument argument = TakeArgument();
      // An argument of another kind is used up all the same, and counts as 0.
      if (IsInteger(argument)) number = std::clamp(argument.integer, -kWidestField, kWidestField);
    } else {
      for (; ascii::IsDigit(Peek()); rest_.remove_prefix(1)) {
        // The limit applies at each digit, so a long run of digits cannot overflow.
        number = std::min(number * 10 + (Peek() - '0'), kWidestField);
      }
    }
    return static_cast<int>(number);
  }

  int TakeSize() {
    if (!IsOneOf(Peek(), "lIhFLNz")) return 0;
    // Longer marks are tried before the shorter ones that begin them, or "hh" would read as "h".
    // The marks left over, such as a single l, are skipped and leave the size to the argument.
    if (Take("ll") || Take("I64")) return 64;
    if (Take("I32")) return 32;
    if (Take("hh")) return 8;
    if (Take("h")) return 16;
    rest_.remove_prefix(1);
    return 0;
  }

  FormatArgument TakeArgument() {
    return next_argument_ < arguments_.size() ? arguments_[next_argument_++] : FormatArgument();
  }

  // The next character when it is ASCII, else 0.
  char Peek() const {
    // The test is on the full character: cut to 8 bits, U+0164 would pass for the letter d.
    return !rest_.empty() && static_cast<char16_t>(rest_.front()) < 0x80 ? static_cast<char>(rest_.front()) : '\0';
  }

  bool Take(std::string_view expected) {
    if (rest_.size() < expected.size() || !std::equal(expected.begin(), expected.end(), rest_.begin())) return false;
    rest_.remove_prefix(expected.size());
    return true;
  }

  View rest_;
  FormatArguments arguments_;
  size_t next_argument_ = 0;
};

// A printed number. Zeros that fill the width go between its two parts.
struct Number {
  std::string prefix;
  std::string digits;
  bool may_zero_pad = true;
};

std::string SignOf(bool negative, const Directive& directive) {
  if (negative) return "-";
  return directive.positive_sign ? std::string(1, directive.positive_sign) : std::string();
}

void ToCapitals(Number& number) {
  for (char& c : number.prefix) c = ascii::ToUpper(c);
  for (char& c : number.digits) c = ascii::ToUpper(c);
}

Number PrintInteger(const Directive& directive) {
  const char letter = directive.letter;
  const bool is_signed = IsOneOf(letter, "di");
  const int bits = directive.bits ? directive.bits : directive.value.kind == Kind::kInt64 ? 64 : 32;
  // The value is cut to its size and its top bit read as the sign. %hhd of 200 has the pattern
  // 0xC8, so it is negative, with a magnitude of -0xC8 & 0xFF = 56. Negating unsigned keeps the
  // lowest value of each size in range.
  const uint64_t mask = ~uint64_t{0} >> (64 - bits);
  const uint64_t pattern = directive.value.integer & mask;
  const bool negative = is_signed && pattern >> (bits - 1);
  const uint64_t magnitude = negative ? -pattern & mask : pattern;

  Number number{.may_zero_pad = directive.precision == kNoPrecision};
  if (magnitude != 0 || directive.precision != 0) {
    char digits[std::numeric_limits<uint64_t>::digits];
    const int base = IsOneOf(letter, "xXp") ? 16 : letter == 'o' ? 8 : 10;
    number.digits.assign(digits, std::to_chars(digits, std::end(digits), magnitude, base).ptr);
  }
  // %p has two digits for each byte of an address, whatever its precision.
  const size_t least_digits = letter == 'p' ? 2 * sizeof(void*) : std::max(directive.precision, 0);
  if (number.digits.size() < least_digits) number.digits.insert(0, least_digits - number.digits.size(), '0');

  if (is_signed) number.prefix = SignOf(negative, directive);
  // A leading zero from the precision is enough: %#o of 8 prints 010, and %#.4o prints 0010, not
  // 00010.
  if (directive.alternate && letter == 'o' && !number.digits.starts_with('0')) number.prefix = "0";
  if (directive.alternate && IsOneOf(letter, "xX") && magnitude != 0) number.prefix = "0x";
  if (IsOneOf(letter, "Xp")) ToCapitals(number);
  return number;
}

std::string RealDigits(double value, std::chars_format form, int precision) {
  // The largest double has 309 digits before the point; the rest leaves room for the point and an
  // exponent.
  constexpr int kRoomBesidesDecimals = std::numeric_limits<double>::max_exponent10 + 16;
  std::string digits(kRoomBesidesDecimals + std::max(precision, 0), '\0');
  char* const first = digits.data();
  char* const last = first + digits.size();
  // Without a precision, to_chars writes the shortest digits that read back as the same value.
  // Only %a comes here that way.
  const auto end = precision == kNoPrecision ? std::to_chars(first, last, value, form)
                                             : std::to_chars(first, last, value, form, precision);
  digits.resize(end.ptr - first);
  return digits;
}

// %#g, which keeps the zeros that end the fraction.
std::string GeneralDigitsWithZeros(double value, int significant) {
  constexpr int kLowestFixedExponent = -4;
  std::string scientific = RealDigits(value, std::chars_format::scientific, significant - 1);
  // The exponent is read after rounding, since rounding can raise it: 99.99 with three significant
  // digits becomes 1.00e+02, so the fixed form gets 3 - 1 - 2 = 0 decimals and prints 100.
  const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
  if (exponent < kLowestFixedExponent || exponent >= significant) return scientific;
  return RealDigits(value, std::chars_format::fixed, significant - 1 - exponent);
}

std::string FiniteDigits(double magnitude, const Directive& directive) {
  constexpr int kDefaultPrecision = 6;
  const int precision = directive.precision == kNoPrecision ? kDefaultPrecision : directive.precision;
  switch (ascii::ToLower(directive.letter)) {
    case 'f': return RealDigits(magnitude, std::chars_format::fixed, precision);
    case 'e': return RealDigits(magnitude, std::chars_format::scientific, precision);
    case 'a': return RealDigits(magnitude, std::chars_format::hex, directive.precision);
    default:
      // At least one significant digit is asked for; with 0, the helper would pass a precision of
      // -1, which is kNoPrecision.
      return directive.alternate ? GeneralDigitsWithZeros(magnitude, std::max(precision, 1))
                                 : RealDigits(magnitude, std::chars_format::general, precision);
  }
}

Number PrintReal(double value, const Directive& directive) {
  // signbit also sees the sign of -0.0, which a comparison with 0 would miss. Infinity and NaN are
  // padded with spaces only.
  Number number{.prefix = SignOf(std::signbit(value), directive), .may_zero_pad = std::isfinite(value)};
  if (std::isfinite(value)) {
    const bool hexadecimal = IsOneOf(directive.letter, "aA");
    if (hexadecimal) number.prefix += "0x";
    number.digits = FiniteDigits(std::abs(value), directive);
    if (directive.alternate && number.digits.find('.') == std::string::npos) {
      // The point goes before the exponent, or at the end when there is none: %#.0e of 3 gives
      // 3.e+00. In hexadecimal e is a digit, so p is sought there.
      number.digits.insert(std::min(number.digits.find(hexadecimal ? 'p' : 'e'), number.digits.size()), 1, '.');
    }
  } else {
    number.digits = std::isnan(value) ? "nan" : "inf";
  }
  if (ascii::IsUpper(directive.letter)) ToCapitals(number);
  return number;
}

void AppendText(std::u16string& out, const FormatArgument& value) {
  if (value.kind == Kind::kText) out += value.text;
  if (value.kind != Kind::kAnsiText) return;
  // The choice is made for the whole text: one bad sequence makes all of it read as Windows-1252.
  out += IsValidUtf8(value.ansi_text) ? Utf8ToUtf16(value.ansi_text) : Cp1252ToUtf16(value.ansi_text);
}

void AppendText(std::string& out, const FormatArgument& value) {
  if (value.kind == Kind::kText) out += Utf16ToUtf8(value.text);
  if (value.kind == Kind::kAnsiText) out += value.ansi_text;
}

void AppendCharacter(std::u16string& out, const Directive& directive) {
  const int64_t character = directive.value.integer;
  // Only a char can be negative.
  out += character < 0 ? nCaractere1252(static_cast<char>(character)) : static_cast<char16_t>(character);
}

void AppendCharacter(std::string& out, const Directive& directive) {
  const char16_t wide = static_cast<char16_t>(directive.value.integer);
  // %C writes the character as UTF-8, up to three bytes for one unit, while %c keeps its low byte
  // alone.
  if (directive.letter == 'C') {
    out += Utf16ToUtf8({&wide, 1});
  } else {
    out += static_cast<char>(wide);
  }
}

template <class Char>
void AppendNumber(std::basic_string<Char>& out, const Number& number, const Directive& directive) {
  const size_t length = number.prefix.size() + number.digits.size();
  out.append(number.prefix.begin(), number.prefix.end());
  if (directive.zero_padded && number.may_zero_pad && !directive.left_aligned) {
    // Taking the larger first keeps the unsigned subtraction from wrapping when the number is
    // wider than the field. %06d of -42 gives -00042.
    out.append(std::max<size_t>(directive.width, length) - length, '0');
  }
  out.append(number.digits.begin(), number.digits.end());
}

template <class Char>
void AppendDirective(std::basic_string<Char>& out, const Directive& directive) {
  const FormatArgument& value = directive.value;
  const size_t start = out.size();
  Char filler = ' ';
  switch (directive.conversion) {
    case Conversion::kInteger:
      // A value of the wrong kind adds no characters here, but the width is still filled below.
      if (IsInteger(value)) AppendNumber(out, PrintInteger(directive), directive);
      break;
    case Conversion::kReal:
      if (value.kind == Kind::kReal) AppendNumber(out, PrintReal(value.real, directive), directive);
      if (IsInteger(value)) AppendNumber(out, PrintReal(static_cast<double>(value.integer), directive), directive);
      break;
    case Conversion::kText:
      AppendText(out, value);
      // The precision counts units of the output, which are bytes in an 8-bit format, after any
      // conversion. The minimum keeps resize from lengthening a shorter text.
      if (directive.precision != kNoPrecision) out.resize(std::min(out.size(), start + directive.precision));
      if (directive.zero_padded) filler = '0';
      break;
    case Conversion::kCharacter:
      if (IsInteger(value)) AppendCharacter(out, directive);
      break;
    default: return;
  }
  // A number that AppendNumber filled with zeros has reached the width already, so this adds
  // nothing to it.
  const size_t padding = std::max(out.size(), start + directive.width) - out.size();
  if (directive.left_aligned) {
    out.append(padding, ' ');
  } else {
    out.insert(start, padding, filler);
  }
}

template <class Char>
std::basic_string<Char> Print(std::basic_string_view<Char> format, FormatArguments arguments) {
  std::basic_string<Char> out;
  Parser<Char>(format, arguments)
      .Run([&](auto text) { out += text; }, [&](const Directive& directive) { AppendDirective(out, directive); });
  return out;
}

// The room that a directive is given whatever it prints.
size_t LeastRoom(const Directive& directive) {
  constexpr int kCharacterRoom = 2, kIntegerRoom = 32, kRealRoom = 512, kAlternateRoom = 2;
  const auto text_room = [&](int least) {
    const int room = std::max(least, directive.width);
    return directive.precision == kNoPrecision ? room : std::min(room, directive.precision);
  };
  const int digits = directive.width + std::max(directive.precision, 0);
  const int extra = directive.alternate ? kAlternateRoom : 0;
  switch (directive.conversion) {
    case Conversion::kCharacter: return extra + text_room(kCharacterRoom);
    case Conversion::kText: return extra + text_room(1);
    case Conversion::kInteger: return extra + std::max(digits, kIntegerRoom);
    case Conversion::kReal: return extra + std::max(digits, kRealRoom);
    default: return extra;
  }
}

template <class Char>
int EstimateLength(std::basic_string_view<Char> format, FormatArguments arguments) {
  size_t total = 0;
  Parser<Char>(format, arguments)
      .Run([&](auto text) { total += text.size() * sizeof(Char); },
           [&](const Directive& directive) {
             // Each directive is really printed, and LeastRoom only raises the result: %d of 7
             // counts 32, not 1. Plain text counts its bytes, hence two for each wide character.
             std::basic_string<Char> printed;
             AppendDirective(printed, directive);
             total += std::max(LeastRoom(directive), printed.size());
           });
  return static_cast<int>(std::min<size_t>(total, std::numeric_limits<int>::max()));
}

}  // namespace

std::u16string FormatList(TextView format, FormatArguments arguments) { return Print<char16_t>(format, arguments); }

std::string FormatList(AnsiView format, FormatArguments arguments) { return Print<char>(format, arguments); }

int nLongueurFormat(TextView format, FormatArguments arguments) { return EstimateLength<char16_t>(format, arguments); }

int nLongueurFormatAnsi(AnsiView format, FormatArguments arguments) { return EstimateLength<char>(format, arguments); }

}  // namespace kz
