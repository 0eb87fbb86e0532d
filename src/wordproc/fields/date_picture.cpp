/*
 * Writes a date or time into a field's result by following a picture, a row of letters such as
 * dd/MM. The picture comes from the field's switch or, failing that, from the language's short
 * pattern, which ConvertitImageDateWord rewrites into picture letters. WritePicture walks it from
 * the left, taking a quoted stretch, a token or a single character at a time. A failure ends the
 * walk there, with the earlier parts already handed to the writer.
 */
#include "wordproc/fields/date_picture.h"

#include <algorithm>

#include "foundation/platform/letters.h"
#include "foundation/text/numbers.h"

namespace kz {
namespace {

constexpr char16_t kQuote = u'\'';
constexpr int kNoon = 12;

enum class Quantity { kUnsupported, kYear, kMonth, kDay, kHour, kHourOn12, kMinute, kSecond };
using enum Quantity;

// A token of a picture is a run of one letter, at most `longest` long. Its length is the least number of digits; for a
// month or a day, three letters ask for the short name and four for the full one.
struct TokenLetter {
  std::u16string_view letters;
  Quantity quantity;
  size_t longest = 2;
};
// Case matters for M, a month, against m, a minute, and for H against h. The other rows accept
// both cases, but a run is still made of one and the same character.
constexpr TokenLetter kTokenLetters[] = {
    {u"Yy", kYear, 4}, {u"M", kMonth, 4}, {u"Dd", kDay, 4}, {u"H", kHour},
    {u"h", kHourOn12}, {u"m", kMinute},   {u"Ss", kSecond},
};
constexpr size_t kShortNameLength = 3;
constexpr size_t kShortYearLength = 2;
constexpr size_t kFullYearLength = 4;

// How the tokens of other calendars, and those of the half day, begin.
constexpr std::u16string_view kUnsupportedTokens[] = {u"ว",  u"ม",   u"ปป", u"น",   u"ท",     u"ด",     u"R",   u"r",
                                                      u"O",  u"n",   u"I",  u"G",   u"g",     u"E",     u"e",   u"BB",
                                                      u"bb", u"aaa", u"A",  u"a/p", u"am/pm", u"pm/am", u"p/a", u"P/A"};

struct Token {
  Quantity quantity;
  size_t length;
};

// The text must not be empty. When the run reaches its end the search finds nothing, and the
// minimum turns that into the full size: ddd/ gives 3, and so does ddd.
size_t RunLength(std::u16string_view text) { return std::min(text.find_first_not_of(text.front()), text.size()); }

// The token that the text starts with.
std::optional<Token> TokenAt(std::u16string_view text) {
  for (const TokenLetter& row : kTokenLetters) {
    if (row.letters.find(text.front()) == row.letters.npos) continue;
    // Cut to the longest token before measuring, so MMMMM is read as MMMM and then M.
    size_t length = RunLength(text.substr(0, row.longest));
    // A year takes two letters or four.
    if (row.quantity == kYear) length -= length % 2;
    // Of yyy, the first two letters make a short year. The third is left with length 0, which is
    // no token, so WritePicture copies it as text.
    return length > 0 ? std::optional(Token{row.quantity, length}) : std::nullopt;
  }
  // A match here makes the picture fail in WriteToken. A letter that begins none of these is plain
  // text: a lone a is copied, while a/p is refused.
  for (const std::u16string_view token : kUnsupportedTokens) {
    if (text.starts_with(token)) return Token{kUnsupported, token.size()};
  }
  return std::nullopt;
}

int ValueOf(Token token, const CXDateHeure& moment) {
  switch (token.quantity) {
    // For 2009 the short form gives 9, which AjouteNombre pads to 09.
    case kYear: return token.length == kShortYearLength ? moment.Year() % 100 : moment.Year();
    case kMonth: return moment.Month();
    case kDay: return moment.Day();
    case kHour: return moment.Hour();
    case kHourOn12: return moment.Hour() > kNoon ? moment.Hour() - kNoon : moment.Hour();
    case kMinute: return moment.Minute();
    default: return moment.Second();
  }
}

void AjouteNombre(ResultWriter& result, int value, size_t width) {
  std::u16string digits = EntierVersTexte(value);
  // The width is a minimum: 7 becomes 07 for MM, while 11 stays whole for M.
  if (digits.size() < width) digits.insert(0, width - digits.size(), u'0');
  result.AddValue(CXChaine(digits));
}

bool WriteToken(ResultWriter& result, Token token, const CXDateHeure& moment) {
  if (token.quantity == kUnsupported) return false;
  // The year is tested first because its four letters ask for digits, not for a name. Hours,
  // minutes and seconds stop at two letters, so what goes on below is a month or a day.
  if (token.quantity == kYear || token.length < kShortNameLength) {
    AjouteNombre(result, ValueOf(token, moment), token.length);
    return true;
  }
  const Ref<ILanguageFormatter> formatter = result.Formatter();
  if (!formatter) return false;
  const bool abbreviated = token.length == kShortNameLength;
  result.AddValue(token.quantity == kMonth
                      ? formatter->MonthName(moment.Month(), abbreviated, result.nCasseNoms())
                      : formatter->DayName(moment.nJourSemaine() + 1, abbreviated, result.nCasseNoms()));
  return true;
}

bool WritePicture(ResultWriter& result, std::u16string_view picture, const CXDateHeure& moment) {
  while (!picture.empty()) {
    size_t length = 1;
    if (picture.front() == kQuote) {
      const size_t closing = picture.find(kQuote, 1);
      // For 'at' the closing quote is at 3, the text is the two characters from 1, and four are
      // consumed. A quote that is not closed fails the picture.
      if (closing == picture.npos || !result.AddLiteral(CXChaine(picture.substr(1, closing - 1)))) return false;
      length = closing + 1;
    } else if (const auto token = TokenAt(picture)) {
      if (!WriteToken(result, *token, moment)) return false;
      length = token->length;
    } else if (!result.AddLiteral(CXChaine(picture.substr(0, 1)))) {
      return false;
    }
    // The length is at least 1 in every branch that gets here, so the loop ends.
    picture.remove_prefix(length);
  }
  return true;
}

// What stands in a picture for a run of one character of a pattern.
std::u16string_view PictureOfRun(std::u16string_view run) {
  // These letters mean the same in a pattern and a picture, so their runs pass unchanged, as do
  // runs of separators. A letter with no case here is dropped.
  constexpr std::u16string_view kCommonLetters = u"HMdhms";
  switch (const char16_t letter = run.front()) {
    case u'a': return u"am/pm";
    // Four letters ask for the full name of the day, and any other number for the short one.
    case u'E': return run.size() == kShortNameLength + 1 ? u"DDDD" : u"DDD";
    case u'Y': return std::u16string_view(u"YYYY", run.size() == kShortYearLength ? kShortYearLength : kFullYearLength);
    default: return !IsLetter(letter) || kCommonLetters.find(letter) != run.npos ? run : u"";
  }
}

}  // namespace

bool bFormatDateChamp(ResultWriter& result, DatePart part, const CXDateHeure& moment) {
  const std::u16string& picture = result.Switches().date_picture;
  // With a picture of its own, the field needs the language's formatter just for names.
  if (!picture.empty()) return WritePicture(result, picture, moment);
  const Ref<ILanguageFormatter> formatter = result.Formatter();
  return formatter && WritePicture(result, ConvertitImageDateWord(*formatter, part), moment);
}

std::u16string ConvertitImageDateWord(ILanguageFormatter& formatter, DatePart part) {
  const auto style = [part](DatePart wanted) { return part == wanted ? PatternStyle::kShort : PatternStyle::kNone; };
  const CXChaine pattern = formatter.Pattern(style(DatePart::kDate), style(DatePart::kTime));

  std::u16string picture;
  for (std::u16string_view rest = pattern.view(); !rest.empty();) {
    if (rest.front() == kQuote) {
      // Takes the opening quote and the text but not the closing quote, which is added next. A
      // stretch left open in the pattern thus comes out closed, as WritePicture requires.
      const std::u16string_view quoted = rest.substr(0, rest.find(kQuote, 1));
      picture.append(quoted) += kQuote;
      // The minimum is for a stretch left open, where there is no closing quote to skip.
      rest.remove_prefix(std::min(quoted.size() + 1, rest.size()));
    } else {
      const size_t length = RunLength(rest);
      picture += PictureOfRun(rest.substr(0, length));
      rest.remove_prefix(length);
    }
  }
  return picture;
}

}  // namespace kz
