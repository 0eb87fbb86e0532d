#include "component/value/decimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace kz {
namespace {

std::u16string TextOf(const Decimal* decimal) {
  char16_t text[Decimal::kTextCapacity];
  return decimal ? pszDecimalVersTexte(*decimal, text) : u"refused";
}

TEST(Decimal, HoldsMillionthsInTwosComplement) {
  Decimal decimal;
  ASSERT_TRUE(pDecimalDepuisTexte(decimal, u"  -1.5"));
  EXPECT_EQ(decimal, (Decimal{{0x1CA0, 0xFFE9, 0xFFFF, 0xFFFF, 0xFFFF}}));
  const Decimal lowest{{0, 0, 0, 0, 0x8000}};
  EXPECT_EQ(TextOf(&lowest), u"-604462909807314587.353088");
}

TEST(Decimal, ParsesAndFormatsTexts) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"", u"0"},
      {u"+120", u"120"},
      {u"-0.25", u"-0.25"},
      {u"3.1415926", u"3.141592"},
      {u"7.", u"7"},
      {u"1.5x5", u"1.5"},
      {u"12,5", u"12"},
      {u"-604462909807314587.353087", u"-604462909807314587.353087"},
      {u"604462909807314587.353088", u"refused"},
      {u"9999999999999999999999999", u"refused"},
  };
  for (const auto& [text, expected] : cases) {
    Decimal decimal;
    EXPECT_EQ(TextOf(pDecimalDepuisTexte(decimal, text)), expected);
  }
}

TEST(Decimal, RoundsRealsAndRefusesThoseOutOfRange) {
  const std::pair<double, const char16_t*> cases[] = {
      {0.1234567, u"0.123457"}, {-2e-7, u"0"},       {-6e17, u"-600000000000000000"},
      {7e17, u"refused"},       {1e300, u"refused"}, {std::numeric_limits<double>::quiet_NaN(), u"refused"},
  };
  for (const auto& [real, expected] : cases) {
    Decimal decimal;
    EXPECT_EQ(TextOf(pDecimalDepuisReel(decimal, real)), expected) << real;
  }
}

TEST(Decimal, GivesTheNearestReal) {
  Decimal decimal;
  EXPECT_EQ(dDecimalVersReel(*pDecimalDepuisTexte(decimal, u"-0.3")), -0.3);
  EXPECT_EQ(dDecimalVersReel(*pDecimalDepuisTexte(decimal, u"123456789012345.678901")), 123456789012345.678901);
}

}  // namespace
}  // namespace kz
