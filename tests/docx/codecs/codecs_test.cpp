/*
 * Checks the text codecs and length conversions against fixed tables, so that a change in
 * rounding, clamping or name lookup shows up as a changed number. Text goes through a codec to a
 * number, and stored lengths go through micrometres or millimetres and back to the unit they came
 * from. Some expected results differ slightly from exact arithmetic and are pinned as they stand.
 * The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "docx/codecs/colors.h"
#include "docx/codecs/one_value.h"
#include "docx/pictures/vml_style.h"
#include "docx/properties/border_styles.h"
#include "docx/properties/paragraph_enumerations.h"
#include "docx/properties/run_enumerations.h"
#include "docx/properties/shading_patterns.h"

namespace kz {
namespace {

// A bare number takes the unit of whoever reads it: 1440 gives 1440 twips, 1440 half points or
// 1440 millimetres. Fractions are dropped, not rounded, so 10mm, about 566.9 twips, gives 566.
TEST(DocxMeasures, ConvertEveryUnit) {
  const struct {
    const char* text;
    int32_t twips;
    int32_t half_points;
    uint32_t micrometres;
  } cases[] = {
      {"1440", 1440, 1440, 1440000},
      {"1in", 1440, 144, 25399},
      {"2.54cm", 1440, 144, 25400},
      {"10mm", 566, 56, 10000},
      {"12pt", 240, 24, 4233},
      {"1pc", 240, 24, 4233},
      {"2pi", 480, 48, 8466},
      {"3px", 60, 6, 1058},
      {" +1.5e1pt", 300, 30, 5291},
      {"10.9", 10, 10, 10900},
      {"50%", 50, 50, 50000},
      {"auto", 0, 0, 0},
      {"", 0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TwipsCodec().Parse(c.text), c.twips) << c.text;
    EXPECT_EQ(HalfPointsCodec().Parse(c.text), c.half_points) << c.text;
    // The chain through double millimetres is pinned with its loss: 1in ends at 25399 while 2.54cm
    // ends at 25400.
    const double millimetres = ConvertitMesure(AnalyseMesureUniverselle(c.text), MeasureUnit::kMillimetre);
    EXPECT_EQ(MillimetresToMicrometres(millimetres), c.micrometres) << c.text;
  }
}

TEST(DocxMeasures, SurviveNumbersOutOfRange) {
  // -0.99pt is -19.8 twips and is cut toward zero. Signed results stop at the limits of their
  // type, while the unsigned codec below wraps -1 to the largest value.
  EXPECT_EQ(TwipsCodec().Parse("-0.99pt"), -19);
  EXPECT_EQ(TwipsCodec().Parse("-1e300in"), INT32_MIN);
  EXPECT_EQ(TwipsCodec().Parse("99999999999"), INT32_MAX);
  EXPECT_EQ(UnsignedTwipsCodec().Parse("-1"), UINT32_MAX);
  EXPECT_EQ(TwipsToMicrometres(UINT32_MAX), INT32_MAX);
  EXPECT_EQ(EmuToMicrometres(INT64_MIN), INT32_MIN);
  EXPECT_EQ(TruncateToInt32(NAN), 0);
  EXPECT_EQ(MillimetresToEighthPoints(-1), 0u);
}

TEST(DocxUnits, KeepTheirSinglePrecisionResults) {
  // 1000 micrometres are about 56.7 twips and round to 57, yet 3599 EMU, at 360 to the micrometre,
  // are cut to 99. The direction of rounding belongs to the function, so one cannot stand in for
  // another.
  EXPECT_EQ(MicrometresToTwips(1000), 57);
  EXPECT_EQ(TwipsToMicrometres(57), 1005);
  EXPECT_EQ(MicrometresToTwips(210000), 11907);
  EXPECT_EQ(TwipsToMicrometres(-360), -6349);
  EXPECT_EQ(TwipsToMicrometres(kUnsetTwips), 0);
  EXPECT_EQ(EmuToMicrometres(3599), 99);
  EXPECT_EQ(MicrometresToEmu(100'000'000), 3'600'000'000);
  EXPECT_EQ(PixelsToMicrometres(96), 25399);
  EXPECT_NEAR(MicrometresToPoints(25400), 72.0, 1e-4);

  // Half a point and NaN fall back to 20 half points. 10.24 doubles to 20.48 and gives 20, 10.26
  // doubles to 20.52 and gives 21, and 1638.5 is held at 3276.
  const std::pair<double, uint32_t> sizes[] = {{0.5, 20}, {NAN, 20}, {1, 2}, {10.24, 20}, {10.26, 21}, {1638.5, 3276}};
  for (const auto& [points, half_points] : sizes) EXPECT_EQ(FontSizeToHalfPoints(points), half_points) << points;
}

// A value of the file read into the model and written back must keep its number, or saving an edit that gives a
// length its own value again would change the file.
TEST(DocxUnits, AStoredValueReadAndWrittenAgainKeepsItsNumber) {
  const struct {
    const char* unit;
    int64_t first, last;
    int64_t (*round_trip)(int64_t);
  } units[] = {
      {"twips", -40000, 40000, [](int64_t t) -> int64_t { return MicrometresToTwips(TwipsToMicrometres(t)); }},
      {"eighths of a point", 0, 20000,
       [](int64_t e) -> int64_t {
         // The function takes millimetres, and dividing by 1000.0 keeps the fraction that an
         // integer division would lose.
         return MillimetresToEighthPoints(EighthPointsToMicrometres(static_cast<uint32_t>(e)) / 1000.0);
       }},
      // Sizes below one point stand for the default, and 1638 points is the largest.
      {"half points", 2, 3276, [](int64_t h) -> int64_t { return FontSizeToHalfPoints(h * 0.5); }},
  };
  for (const auto& u : units) {
    // ASSERT stops at the first number that changes, which keeps a broken conversion from
    // reporting thousands of failures.
    for (int64_t stored = u.first; stored <= u.last; ++stored) ASSERT_EQ(u.round_trip(stored), stored) << u.unit;
  }

  // Picture styles hold lengths in points, written to hundredths.
  for (int32_t hundredths = -20000; hundredths <= 20000; ++hundredths) {
    CStyleVml style;
    style.SetLongueur("width", hundredths / 100.0);
    // The text is copied because the same style is written again before the comparison. A
    // hundredth of a point is about 3.5 micrometres, so whole micrometres still tell neighbouring
    // values apart.
    const std::string stored(*style.pszGetValeur("width"));
    const int32_t micrometres = TruncateToInt32(style.dGetLongueurMm("width") * 1000);
    style.SetLongueur("width", MicrometresToPoints(micrometres));
    ASSERT_EQ(*style.pszGetValeur("width"), stored);
  }
}

TEST(DocxCodecs, ReadOnOffAndHexadecimal) {
  for (const char* text : {"1", "true", "TRUE", "on"}) EXPECT_TRUE(LitOnOff(text)) << text;
  for (const char* text : {"0", "false", "off", "2", ""}) EXPECT_FALSE(LitOnOff(text)) << text;

  // Leading space and 0x are skipped and reading ends at the first character that is no digit.
  // ABCDE keeps its low 16 bits, -1 wraps, and text without digits gives 0.
  const std::pair<const char*, uint16_t> numbers[] = {
      {"04A0", 0x4A0}, {" 0x1f!", 0x1F}, {"ABCDE", 0xBCDE}, {"-1", 0xFFFF}, {"zz", 0}};
  for (const auto& [text, value] : numbers) EXPECT_EQ(HexadecimalCodec<uint16_t>().Parse(text), value) << text;
  EXPECT_EQ(HexadecimalCodec<uint16_t>().Format(0x4A), "004A");
  EXPECT_EQ(LongHexadecimalCodec().Parse("00ab12cd99"), "00ab12cd");
}

TEST(DocxCodecs, ColorsPutRedFirstInTheFile) {
  const ColorCodec codec;
  EXPECT_EQ(codec.Parse("FF8001"), Rgb(0xFF, 0x80, 1));
  // With eight digits the last six count, so the leading 77 is dropped.
  EXPECT_EQ(codec.Parse("77000001"), Rgb(0, 0, 1));
  EXPECT_EQ(codec.Parse("auto"), kAutomaticColor);
  EXPECT_EQ(codec.Format(Rgb(0, 0x80, 1)), "008001");
  for (Color color : {kAutomaticColor, kNoColor, kTransparentColor}) EXPECT_EQ(codec.Format(color), "auto");
  // An unset colour gives no text at all, which keeps it distinct from an automatic one.
  EXPECT_EQ(codec.Format(kUnsetColor), std::nullopt);

  CElementDocx element(ETypeNoeudDocx::kShd);
  element.Attributes().Set(Wml("themeFill"), "text2");
  element.Attributes().Set(Wml("themeFillShade"), "BF");
  element.Attributes().Set(Wml("themeColor"), "Accent1");
  // The element has no fill value of its own, so the colour stays automatic, and the tint that is
  // not given reads as 0x64.
  const CCouleurDocx fill = LitCouleur(element, kFillColor);
  EXPECT_EQ(std::tuple(fill.rgb, fill.theme, fill.tint, fill.shade),
            std::tuple(kAutomaticColor, ThemeColor::kText2, 0x64, 0xBF));
  EXPECT_EQ(LitCouleur(element, kLineColor).theme, ThemeColor::kNone);
}

// The code of a name as callers see it, or -1.
template <class Codec>
int CodeOf(const Codec& codec, std::string_view name) {
  const auto code = codec.Parse(name);
  return code ? static_cast<int>(*code) : -1;
}

TEST(DocxCodecs, EnumerationsHaveTheirNumbers) {
  EXPECT_EQ(CodeOf(kBorderStyleCodec, "mapleMuffins"), 119);
  EXPECT_EQ(CodeOf(kBorderStyleCodec, "custom"), 192);
  // Names are matched with their case: Single finds nothing.
  EXPECT_EQ(CodeOf(kBorderStyleCodec, "Single"), -1);
  EXPECT_EQ(CodeOf(kShadingPatternCodec, "pct95"), 37);
  EXPECT_EQ(CodeOf(kUnderlineStyleCodec, "dashLongHeavy"), 9);
  EXPECT_EQ(CodeOf(kNumberFormatCodec, "upperRoman"), 62);
  EXPECT_EQ(CodeOf(kJustificationCodec, "end"), 3);
  EXPECT_EQ(CodeOf(kTabKindCodec, "start"), 1);
  EXPECT_EQ(CodeOf(kTextDirectionCodec, "btLr"), -1);

  // A code without a name is written as the default none, whereas an unset height rule or tab
  // leader gives no text.
  EXPECT_EQ(kUnderlineStyleCodec.Format(UnderlineStyle{99}), "none");
  EXPECT_EQ(kJustificationCodec.Format(Justification::kUnset), "left");
  EXPECT_EQ(kHeightRuleCodec.Format(HeightRule::kUnset), std::nullopt);
  EXPECT_EQ(kTabLeaderCodec.Format(TabLeader::kUnset), std::nullopt);
}

}  // namespace
}  // namespace kz
