/*
 * Checks how a number is turned into letters and into Roman numerals, with one table of cases run
 * through both functions.
 */
#include "wordproc/numbers/number_texts.h"

#include <gtest/gtest.h>

namespace kz {
namespace {

using enum LetterCase;

TEST(NumberTexts, LettersAndNumerals) {
  // Letters repeat once more for each 26: 28 is 26 + 2, so "b" comes twice. Letters end at 4096
  // repeats and numerals at 32767; past that the text is empty.
  const struct {
    int64_t number;
    LetterCase letter_case;
    std::u16string letters, numeral;
  } cases[] = {
      {-3, kLower, u"", u""},
      {0, kUpper, u" ", u" "},
      {14, LetterCase{7}, u"n", u"xiv"},
      {26, kUpper, u"Z", u"XXVI"},
      {28, kCapitalized, u"Bb", u"Xxviii"},
      {702, kLower, std::u16string(27, u'z'), u"dccii"},
      {1999, kUpper, std::u16string(77, u'W'), u"MCMXCIX"},
      {32767, kUpper, std::u16string(1261, u'G'), std::u16string(32, u'M') + u"DCCLXVII"},
      {32768, kLower, std::u16string(1261, u'h'), u""},
      {26 * 4096, kLower, std::u16string(4096, u'z'), u""},
      {26 * 4096 + 1, kLower, u"", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NombreEnLettres(c.number, c.letter_case), c.letters) << c.number;
    EXPECT_EQ(NombreEnRomain(c.number, c.letter_case), c.numeral) << c.number;
  }
}

}  // namespace
}  // namespace kz
