/*
 * Pairs the values of character formatting with the words a document stores for them: an enum, an
 * array of names and a codec built from the two, except that ThemeFont is declared with the theme.
 * The pairing is by position alone, so enumerators run without gaps and in the order of the names,
 * and each codec is given the enumerator of the first name. A value added or moved on one side
 * only would shift the meaning of those after it. The run properties read and write their
 * attributes through these codecs.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "docx/codecs/name_list.h"
#include "docx/theme/theme.h"

// The enumerated values of character formatting.
namespace kz {

inline constexpr std::string_view kThemeFontNames[] = {"majorEastAsia", "majorBidi", "majorAscii", "majorHAnsi",
                                                       "minorEastAsia", "minorBidi", "minorAscii", "minorHAnsi"};
// The order of the names has to follow ThemeFont, starting from kMajorEastAsia.
inline constexpr NameListCodec<ThemeFont> kThemeFontCodec{ThemeFont::kMajorEastAsia, kThemeFontNames};

// The value is also an index into the colour table of the run properties, which holds one colour
// for each enumerator and kNoColor for kNone, so the two change together.
enum class HighlightColor : uint32_t {
  kBlack = 0,
  kBlue,
  kCyan,
  kGreen,
  kMagenta,
  kRed,
  kYellow,
  kWhite,
  kDarkBlue,
  kDarkCyan,
  kDarkGreen,
  kDarkMagenta,
  kDarkRed,
  kDarkYellow,
  kDarkGray,
  kLightGray,
  kNone
};
inline constexpr std::string_view kHighlightColorNames[] = {
    "black",    "blue",      "cyan",        "green",   "magenta",    "red",      "yellow",    "white", "darkBlue",
    "darkCyan", "darkGreen", "darkMagenta", "darkRed", "darkYellow", "darkGray", "lightGray", "none"};
inline constexpr NameListCodec<HighlightColor> kHighlightColorCodec{HighlightColor::kBlack, kHighlightColorNames,
                                                                    "none"};

// kNone comes last, so a zero-initialised value means a single underline, not the absence of one.
enum class UnderlineStyle : uint32_t {
  kSingle = 0,
  kWords,
  kDouble,
  kThick,
  kDotted,
  kDottedHeavy,
  kDash,
  kDashedHeavy,
  kDashLong,
  kDashLongHeavy,
  kDotDash,
  kDashDotHeavy,
  kDotDotDash,
  kDashDotDotHeavy,
  kWave,
  kWavyHeavy,
  kWavyDouble,
  kNone
};
inline constexpr std::string_view kUnderlineStyleNames[] = {
    "single",     "words",           "double",   "thick",         "dotted",     "dottedHeavy",
    "dash",       "dashedHeavy",     "dashLong", "dashLongHeavy", "dotDash",    "dashDotHeavy",
    "dotDotDash", "dashDotDotHeavy", "wave",     "wavyHeavy",     "wavyDouble", "none"};
inline constexpr NameListCodec<UnderlineStyle> kUnderlineStyleCodec{UnderlineStyle::kSingle, kUnderlineStyleNames,
                                                                    "none"};

enum class TextEffect : uint32_t { kBlinkBackground = 0, kLights, kAntsBlack, kAntsRed, kShimmer, kSparkle, kNone };
inline constexpr std::string_view kTextEffectNames[] = {"blinkBackground", "lights",  "antsBlack", "antsRed",
                                                        "shimmer",         "sparkle", "none"};
inline constexpr NameListCodec<TextEffect> kTextEffectCodec{TextEffect::kBlinkBackground, kTextEffectNames, "none"};

enum class VerticalPosition : uint32_t { kBaseline = 0, kSuperscript, kSubscript };
inline constexpr std::string_view kVerticalPositionNames[] = {"baseline", "superscript", "subscript"};
inline constexpr NameListCodec<VerticalPosition> kVerticalPositionCodec{VerticalPosition::kBaseline,
                                                                        kVerticalPositionNames, "baseline"};

enum class EmphasisMark : uint32_t { kNone = 0, kDot, kComma, kCircle, kUnderDot };
inline constexpr std::string_view kEmphasisMarkNames[] = {"none", "dot", "comma", "circle", "underDot"};
inline constexpr NameListCodec<EmphasisMark> kEmphasisMarkCodec{EmphasisMark::kNone, kEmphasisMarkNames, "none"};

enum class CombineBrackets : uint32_t { kUnset = 0, kNone, kRound, kSquare, kAngle, kCurly };
inline constexpr std::string_view kCombineBracketsNames[] = {"none", "round", "square", "angle", "curly"};
// kUnset has no name, so the codec starts at kNone: "round" is at index 1 and stands for 1 + 1 =
// 2, which is kRound.
inline constexpr NameListCodec<CombineBrackets> kCombineBracketsCodec{CombineBrackets::kNone, kCombineBracketsNames};

}  // namespace kz
