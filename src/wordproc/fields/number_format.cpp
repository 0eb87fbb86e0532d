/*
 * Writes a number in the style its field asks for, or hands it to the numeric picture when there
 * is no style. A styled number is first reduced to an integer; letters, Roman numerals and plain
 * digits then come from helper functions, while ordinals and words come from the host's formatter.
 * An empty text counts as failure.
 */
#include "wordproc/fields/number_format.h"

#include <cmath>
#include <limits>
#include <utility>

#include "docx/codecs/units.h"
#include "foundation/text/numbers.h"
#include "wordproc/fields/numeric_picture.h"
#include "wordproc/numbers/number_texts.h"

namespace kz {
namespace {

using enum NumberStyle;

// An explicit case switch wins over the case of the style name: ROMAN with Lower gives lower case,
// ROMAN alone upper case.
LetterCase nCasseNombre(const FieldSwitches& switches) {
  switch (switches.letter_case) {
    case FieldCase::kCaps:
    case FieldCase::kFirstCap: return LetterCase::kCapitalized;
    case FieldCase::kLower: return LetterCase::kLower;
    case FieldCase::kUpper: return LetterCase::kUpper;
    default:
      return switches.number_style == kUpperLetters || switches.number_style == kUpperRoman ? LetterCase::kUpper
                                                                                            : LetterCase::kLower;
  }
}

bool WriteSpelled(ResultWriter& result, const std::u16string& text) {
  result.AddValue(CXChaine(text));
  return !text.empty();
}

bool WriteWords(ResultWriter& result, int64_t number, NumberWords form) {
  // NumberText takes 32 bits, so a larger number is refused before the cast could change it.
  if (number < 0 || number > std::numeric_limits<int32_t>::max()) return false;
  const Ref<ILanguageFormatter> formatter = result.Formatter();
  if (!formatter) return false;
  // Words that the host cannot give leave the old result, as any number that cannot be written does.
  CXChaine words = formatter->NumberText(static_cast<int32_t>(number), form, result.nCasseNoms());
  if (words.empty()) return false;
  result.AddValue(std::move(words));
  return true;
}

}  // namespace

bool bFormatNombreChamp(ResultWriter& result, const CXValeur& value) {
  const FieldSwitches& switches = result.Switches();
  // A style takes precedence: with one set, the numeric picture is not looked at.
  if (switches.number_style == kNone) return bFormatImageNumerique(result, value);

  int64_t number = 0;
  if (!bEntierDeValeur(value, number)) return false;
  switch (switches.number_style) {
    case kLowerLetters:
    case kUpperLetters: return WriteSpelled(result, NombreEnLettres(number, nCasseNombre(switches)));
    case kLowerRoman:
    case kUpperRoman: return WriteSpelled(result, NombreEnRomain(number, nCasseNombre(switches)));
    case kOrdinal: return WriteWords(result, number, NumberWords::kOrdinal);
    case kCardinalText: return WriteWords(result, number, NumberWords::kCardinalText);
    case kOrdinalText: return WriteWords(result, number, NumberWords::kOrdinalText);
    default: return WriteSpelled(result, EntierVersTexte(number));
  }
}

bool bEntierDeValeur(const CXValeur& value, int64_t& integer) {
  CXValeur converted = value;
  // Types from kDecimal to kReal are rounded further down; the test relies on the order of
  // ValueType.
  if (value.type() < ValueType::kDecimal || value.type() > ValueType::kReal) {
    return !IsValueFailure(converted.nConvertit(ValueType::kInt64)) && !IsValueFailure(converted.nGetEntier64(integer));
  }
  double real = 0;
  converted.nConvertit(ValueType::kReal);
  converted.nGetReel(real);
  // 2.5 becomes 3 and -2.5 becomes -2, as floor(-2.0) is -2.
  integer = TruncateToInt64(std::floor(real + 0.5));
  return true;
}

}  // namespace kz
