#pragma once

#include <cstdint>
#include <string_view>

#include "docx/codecs/name_list.h"

// The enumerated values of a list level.
namespace kz {

// Only the formats that the code tells apart have an enumerator.
enum class NumberFormat : uint32_t {
  kUnset = 0,
  kAiueo = 1,
  kBullet = 6,
  kCardinalText = 7,
  kCustom = 13,
  kDecimal = 14,
  kDecimalZero = 22,
  kLowerLetter = 47,
  kLowerRoman = 48,
  kNone = 49,
  kOrdinal = 51,
  kOrdinalText = 52,
  kUpperLetter = 61,
  kUpperRoman = 62
};
inline constexpr std::string_view kNumberFormatNames[] = {"aiueo",
                                                          "aiueoFullWidth",
                                                          "arabicAbjad",
                                                          "arabicAlpha",
                                                          "bahtText",
                                                          "bullet",
                                                          "cardinalText",
                                                          "chicago",
                                                          "chineseCounting",
                                                          "chineseCountingThousand",
                                                          "chineseLegalSimplified",
                                                          "chosung",
                                                          "custom",
                                                          "decimal",
                                                          "decimalEnclosedCircle",
                                                          "decimalEnclosedCircleChinese",
                                                          "decimalEnclosedFullstop",
                                                          "decimalEnclosedParen",
                                                          "decimalFullWidth",
                                                          "decimalFullWidth2",
                                                          "decimalHalfWidth",
                                                          "decimalZero",
                                                          "dollarText",
                                                          "ganada",
                                                          "hebrew1",
                                                          "hebrew2",
                                                          "hex",
                                                          "hindiConsonants",
                                                          "hindiCounting",
                                                          "hindiNumbers",
                                                          "hindiVowels",
                                                          "ideographDigital",
                                                          "ideographEnclosedCircle",
                                                          "ideographLegalTraditional",
                                                          "ideographTraditional",
                                                          "ideographZodiac",
                                                          "ideographZodiacTraditional",
                                                          "iroha",
                                                          "irohaFullWidth",
                                                          "japaneseCounting",
                                                          "japaneseDigitalTenThousand",
                                                          "japaneseLegal",
                                                          "koreanCounting",
                                                          "koreanDigital",
                                                          "koreanDigital2",
                                                          "koreanLegal",
                                                          "lowerLetter",
                                                          "lowerRoman",
                                                          "none",
                                                          "numberInDash",
                                                          "ordinal",
                                                          "ordinalText",
                                                          "russianLower",
                                                          "russianUpper",
                                                          "taiwaneseCounting",
                                                          "taiwaneseCountingThousand",
                                                          "taiwaneseDigital",
                                                          "thaiCounting",
                                                          "thaiLetters",
                                                          "thaiNumbers",
                                                          "upperLetter",
                                                          "upperRoman",
                                                          "vietnameseCounting"};
inline constexpr NameListCodec<NumberFormat> kNumberFormatCodec{NumberFormat::kAiueo, kNumberFormatNames};

// What separates a label from the text.
enum class LevelSuffix : uint32_t { kUnset = 0, kTab, kSpace, kNothing };
inline constexpr std::string_view kLevelSuffixNames[] = {"tab", "space", "nothing"};
inline constexpr NameListCodec<LevelSuffix> kLevelSuffixCodec{LevelSuffix::kTab, kLevelSuffixNames};

}  // namespace kz
