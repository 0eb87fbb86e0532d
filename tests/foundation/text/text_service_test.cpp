#include "foundation/text/text_service.h"

#include <gtest/gtest.h>

#include "tests/support/services.h"

namespace kz {
namespace {

TEST(TextComparison, FlagsChooseWhatCounts) {
  const struct {
    const char16_t *a, *b;
    uint32_t flags;
    int order;
  } cases[] = {
      {u"é", u"f", 0, -1},
      {u"a", u"B", 0, -1},
      {u"a", u"A", 0, -1},
      {u"été", u"ÉTÉ", kIgnoreCase, 0},
      {u"été", u"ETE", kIgnoreCase, 1},
      {u"été", u"ete", kIgnoreAccents, 0},
      {u"été", u"ETE", kIgnoreAccents, -1},
      {u"Łódź", u"lodz", kIgnoreCaseAndAccents, 0},
      {u"a\x01", u"a", kIgnoreCaseAndAccents, 1},
      {nullptr, u"a", kIgnoreCaseAndAccents, -1},
      {u"a", u"B", kCompareOrdinal, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(TextView(c.b)));
    EXPECT_EQ(nCompareTexteOptions(c.a, c.b, c.flags), c.order);
    EXPECT_EQ(nCompareTexteOptions(c.b, c.a, c.flags | kInCurrentLocale), -c.order);
  }
  EXPECT_EQ(nCompareTexteAnsi("a", "A"), 1);
}

TEST(TextComparison, TheLocaleDecidesTheOrder) {
  constexpr uint32_t kSwedish = 1053, kUnknown = 0x7FFF;
  EXPECT_EQ(nCompareTexteOptions(u"ö", u"z", kIgnoreCase), -1);
  host::TheTextService().SetLocale(kSwedish);
  EXPECT_EQ(nCompareTexteOptions(u"ö", u"z", kIgnoreCase), 1);
  host::TheTextService().SetLocale(kUnknown);
  EXPECT_EQ(nCompareTexteOptions(u"ö", u"z", kIgnoreCase), -1);
}

TEST(TextComparison, EqualTextsHaveEqualKeys) {
  const char16_t* const texts[] = {u"straße", u"STRASSE", u"œuf", u"OEUF", u"Œuf", u"é", u"e\u0301", u"E",
                                   u"ς",      u"Σ",       u"ｅ",  u"가",   u"각",  u"≠", u"="};
  for (const char16_t* a : texts) {
    for (const char16_t* b : texts) {
      EXPECT_EQ(nCompareTexteSansCasse(a, b) == 0, MapText(kMapSearchKey, a) == MapText(kMapSearchKey, b));
    }
  }
}

TEST(TextComparison, IgnoresOnlyOuterSpaces) {
  constexpr auto kPrefix = TextMatch::kPrefix;
  EXPECT_EQ(nCompareTexteSansEspaces(u"  ÉTÉ ", u"ete"), 0);
  EXPECT_NE(nCompareTexteSansEspaces(u"\tÉTÉ", u"ete"), 0);
  EXPECT_EQ(nCompareTexteSansEspaces(u"  ", u"a"), -1);
  EXPECT_EQ(nCompareTexteSansEspaces(u"abcdef", u"ABC"), 1);
  EXPECT_EQ(nCompareTexteSansEspaces(u" abcdef", u"ABC", kPrefix), 0);
  EXPECT_EQ(nCompareTexteSansEspaces(u"abcdef", u"ABC ", kPrefix), 1);
  EXPECT_EQ(nCompareTexteSansEspaces(u"ab", u"ABC", kPrefix), -1);
  EXPECT_EQ(nCompareTexteSansEspaces(u"ab", u"", kPrefix), 0);
  EXPECT_EQ(nCompareTexteAnsiSansEspaces(" \xC9t\xE9", "ETE "), 0);
}

TEST(TextMapping, KeepsPositionsUnlessItDropsPunctuation) {
  const std::pair<uint32_t, const char16_t*> cases[] = {
      {0, u"Éß «ç»+가≠😀"},
      {kMapUpperCase | kInCurrentLocale, u"Éß «Ç»+가≠😀"},
      {kMapStripAccents, u"Eß «c»+가≠😀"},
      {kMapSearchKey, u"Eß «C»+가≠😀"},
      {kMapLowerCase, u"éß «ç»+가≠😀"},
      {kMapLowerCase | kMapStripAccents, u"eß «c»+가≠😀"},
      {kMapDropPunctuation, u"Éßç가≠😀"},
  };
  for (const auto& [flags, mapped] : cases) EXPECT_EQ(MapText(flags, u"Éß «ç»+가≠😀"), mapped) << flags;
  EXPECT_EQ(MapCharacter(kMapDropPunctuation, u','), 0);
}

TEST(TextMapping, MapsInPlaceAndCountsTheTerminator) {
  char16_t text[] = u"a, b";
  EXPECT_EQ(nMappeTexte(kMapDropPunctuation, text, 5, text), 3);
  EXPECT_EQ(TextView(text), u"ab");

  char bytes[3];
  EXPECT_EQ(nMappeTexteAnsi(kMapUpperCase, bytes, 3, "a\xE9zz"), 3);
  EXPECT_STREQ(bytes, "A\xE9");
}

}  // namespace
}  // namespace kz
