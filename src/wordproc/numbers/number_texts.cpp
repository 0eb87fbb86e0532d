/*
 * Writes numbers as letters or Roman numerals along one path: each public function hands Spell its
 * own limit and speller. Spell settles zero and out-of-range numbers, then puts the speller's
 * lower-case text in the case asked for.
 */
#include "wordproc/numbers/number_texts.h"

#include <string_view>

#include "foundation/text/ascii.h"

namespace kz {
namespace {

constexpr int kAlphabetLength = 26;

struct Numeral {
  int value;
  std::u16string_view letters;
};
// The falling order matters, since Roman uses up each entry before the next: with 5 ahead of 9,
// nine would come out as viv.
constexpr Numeral kNumerals[] = {{1000, u"m"}, {900, u"cm"}, {500, u"d"}, {400, u"cd"}, {100, u"c"},
                                 {90, u"xc"},  {50, u"l"},   {40, u"xl"}, {10, u"x"},   {9, u"ix"},
                                 {5, u"v"},    {4, u"iv"},   {1, u"i"}};

// `spell` writes a positive number in lower case.
std::u16string Spell(int64_t number, int64_t largest, LetterCase letter_case, std::u16string (*spell)(int)) {
  if (number == 0) return u" ";
  // Compared in 64 bits, before the cast to int. Past this line the number is at least 1, so the
  // text has a first letter to capitalize.
  if (number < 0 || number > largest) return {};
  std::u16string text = spell(static_cast<int>(number));
  if (letter_case == LetterCase::kCapitalized) text[0] = ascii::ToUpper(text[0]);
  if (letter_case == LetterCase::kUpper) {
    for (char16_t& letter : text) letter = ascii::ToUpper(letter);
  }
  return text;
}

// One letter, repeated: 28 gives 27 / 26 + 1 = 2 times the letter at 27 % 26 = 1, so bb.
std::u16string Letters(int number) {
  return std::u16string((number - 1) / kAlphabetLength + 1, u'a' + (number - 1) % kAlphabetLength);
}

std::u16string Roman(int number) {
  std::u16string text;
  for (const Numeral& numeral : kNumerals) {
    for (; number >= numeral.value; number -= numeral.value) text += numeral.letters;
  }
  return text;
}

}  // namespace

std::u16string NombreEnLettres(int64_t number, LetterCase letter_case) {
  return Spell(number, kLargestLetterNumber, letter_case, Letters);
}

std::u16string NombreEnRomain(int64_t number, LetterCase letter_case) {
  return Spell(number, kLargestRomanNumber, letter_case, Roman);
}

}  // namespace kz
