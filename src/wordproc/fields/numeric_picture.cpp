/*
 * Formats a number through a numeric picture such as `#.##0,00`, working on its decimal text
 * rather than on a floating-point value. The text is split into integer digits, decimals and sign;
 * the picture is split at semicolons, and one section is chosen by sign or zero. That section then
 * drives the output, with the language's separators in place of its marks. A blank section
 * bypasses this and shows the number plainly.
 */
#include "wordproc/fields/numeric_picture.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "foundation/text/ascii.h"

namespace kz {
namespace {

constexpr char16_t kDecimalMark = u',';
constexpr char16_t kGroupingMark = u'.';

// A character of a picture, other than its quotes.
struct Symbol {
  char16_t character;
  bool quoted;

  // A quoted character never matches, so it is copied as it is instead of acting as a place, mark
  // or sign.
  bool Is(char16_t wanted) const { return !quoted && character == wanted; }
  bool IsDigitPlace() const { return Is(u'0') || Is(u'#') || Is(u'x'); }
};
using Symbols = std::span<const Symbol>;

struct Number {
  std::u16string integer;
  std::u16string decimals;
  bool zero = false;
  bool negative = false;
};

std::u16string_view WithoutLeading(std::u16string_view text, std::u16string_view characters) {
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

// ` -12.50 ` gives integer 12, decimals 50 and negative; `-0.00` is zero and not negative, and an
// empty text reads as 0.
Number ReadNumber(std::u16string_view text) {
  text = WithoutLeading(text.substr(0, text.find_last_not_of(u' ') + 1), u" ");
  const bool has_minus = text.starts_with(u'-');
  text = WithoutLeading(WithoutLeading(text, u"+-"), u" ");
  if (text.empty()) text = u"0";

  Number number;
  const size_t point = text.find(u'.');
  number.integer = text.substr(0, point);
  if (point != text.npos) number.decimals = text.substr(point + 1);
  number.zero = WithoutLeading(text, u"0.").empty();
  number.negative = has_minus && !number.zero;
  return number;
}

// Adds 1 to the last digit. Answers the carry out of the first.
bool Increment(std::u16string& digits) {
  for (char16_t& digit : std::views::reverse(digits)) {
    if (!ascii::IsDigit(digit)) continue;
    digit = digit == u'9' ? u'0' : digit + 1;
    if (digit != u'0') return false;
  }
  // Also reached for an empty string, which passes the carry on: .6 rounded to no decimals becomes
  // 1.
  return true;
}

// Works on the digits without the sign, so -2.5 goes to -3. For 9.996 and two decimals, 99 rolls
// over to 00, then 9 to 0, and the 1 inserted in front makes 10.00.
void RoundHalfUp(Number& number, size_t decimals) {
  if (number.decimals.size() <= decimals) return;
  const bool up = number.decimals[decimals] >= u'5' && number.decimals[decimals] <= u'9';
  number.decimals.resize(decimals);
  if (up && Increment(number.decimals) && Increment(number.integer)) number.integer.insert(0, 1, u'1');
}

// A section that holds only a pair of quotes has no symbol, and yet is not blank.
struct Section {
  std::vector<Symbol> symbols;
  bool is_blank = true;
};

Section SectionImage(std::u16string_view picture, const Number& number) {
  enum { kPositive, kNegative, kZero };
  std::vector<Section> sections(1);
  bool quoted = false;
  for (const char16_t character : picture) {
    if (character == u';' && !quoted) {
      sections.emplace_back();
      continue;
    }
    sections.back().is_blank = false;
    if (character == u'\'') {
      quoted = !quoted;
    } else {
      sections.back().symbols.push_back({character, quoted});
    }
  }
  // With `0;(0)`, -5 takes the second section and shows (5); zero finds no third one and falls
  // back to the first.
  const size_t wanted = number.zero ? kZero : number.negative ? kNegative : kPositive;
  return std::move(sections[wanted < sections.size() ? wanted : size_t{kPositive}]);
}

class PictureWriter {
 public:
  PictureWriter(ILanguageFormatter& formatter, Number number) : formatter_(formatter), number_(std::move(number)) {}

  std::u16string Write(Symbols section) {
    const auto mark = std::ranges::find_if(section, [](Symbol symbol) { return symbol.Is(kDecimalMark); });
    const Symbols fraction = mark == section.end() ? Symbols() : Symbols(mark + 1, section.end());
    // Rounding comes before the integer part is written, as a carry can change its digits. Writing
    // uses those digits up, so a writer serves once.
    RoundHalfUp(number_, std::ranges::count_if(fraction, &Symbol::IsDigitPlace));

    std::u16string text = IntegerPart({section.begin(), mark});
    if (mark != section.end()) text.append(formatter_.DecimalSeparator().view()).append(FractionPart(fraction));
    return text;
  }

 private:
  // Works from right to left, on a text that is kept reversed.
  std::u16string IntegerPart(Symbols symbols) {
    std::u16string reversed;
    std::u16string& digits = number_.integer;
    const auto prepend = [&reversed](std::u16string_view text) { reversed.append(text.rbegin(), text.rend()); };

    const auto first_place = std::ranges::find_if(symbols, &Symbol::IsDigitPlace);
    for (auto symbol = symbols.end(); symbol != symbols.begin();) {
      --symbol;
      if (!symbol->IsDigitPlace()) {
        // Digits that outnumber the places go right after the text before the first place: 123
        // through `$0` gives $123.
        if (symbol < first_place && !symbol->Is(kGroupingMark)) prepend(std::exchange(digits, {}));
        prepend(TextOf(*symbol));
      } else if (digits.empty()) {
        reversed += symbol->Is(u'#') ? u' ' : u'0';
      } else {
        reversed += digits.back();
        digits.pop_back();
      }
    }
    // Digits still left go in front, unless the first place is x: 1234 through `x00` gives 234. An
    // empty integer part, as in `,00`, gets all its digits here.
    if (first_place == symbols.end() || !first_place->Is(u'x')) prepend(digits);
    return {reversed.rbegin(), reversed.rend()};
  }

  // Runs from left to right. Once the decimals run out, 0 writes a zero, # a space and x nothing:
  // 1.5 gives 50 for `00` and just 5 for `0x`.
  std::u16string FractionPart(Symbols symbols) {
    std::u16string text;
    size_t written = 0;
    for (const Symbol symbol : symbols) {
      if (!symbol.IsDigitPlace()) {
        text += TextOf(symbol);
      } else if (written < number_.decimals.size()) {
        text += number_.decimals[written++];
      } else if (!symbol.Is(u'x')) {
        text += symbol.Is(u'#') ? u' ' : u'0';
      }
    }
    return text;
  }

  std::u16string TextOf(Symbol symbol) {
    if (symbol.Is(kGroupingMark)) return std::u16string(formatter_.GroupingSeparator().view());
    if (symbol.Is(u'+')) return number_.negative ? u"-" : u"+";
    if (symbol.Is(u'-')) return number_.negative ? u"-" : u" ";
    return {symbol.character};
  }

  ILanguageFormatter& formatter_;
  Number number_;
};

std::u16string PlainText(const Number& number) {
  return (number.negative ? u"-" : u"") + number.integer + (number.decimals.empty() ? u"" : u"." + number.decimals);
}

}  // namespace

bool bFormatImageNumerique(ResultWriter& result, const CXValeur& value) {
  CXChaine text;
  if (IsValueFailure(value.nGetChaine(text))) return false;
  const Number number = ReadNumber(text.view());
  const Section section = SectionImage(result.Switches().numeric_picture, number);
  // Settled before the formatter is requested, so a number without a picture needs no language
  // service.
  if (section.is_blank) {
    result.AddValue(CXChaine(PlainText(number)));
    return true;
  }
  const Ref<ILanguageFormatter> formatter = result.Formatter();
  if (!formatter) return false;
  result.AddValue(CXChaine(PictureWriter(*formatter, number).Write(section.symbols)));
  return true;
}

}  // namespace kz
