/*
 * Checks the names, number words and case changes that a UnicodeManager gives for a language tag.
 * FormatterOf keeps no Ref to the manager it makes, so a formatter has to go on working when its
 * caller holds nothing else.
 */
#include <gtest/gtest.h>

#include "host/components/unicode/unicode_manager.h"

namespace kz::host {
namespace {

Ref<ILanguageFormatter> FormatterOf(std::string_view language) {
  return MakeRef<UnicodeManager>()->Formatter(language);
}

TEST(UnicodeManager, ATagThatNamesNoKnownLanguageIsTheHosts) {
  for (const char* language : {"zz\tZZ", "x-none", "not a tag", "fr\tBE"}) {
    // August comes out in French, the host's language here. The capital is the work of
    // kCapitalized, as French writes août.
    EXPECT_EQ(FormatterOf(language)->MonthName(8, false, NameCase::kCapitalized), u"Août") << language;
  }
}

// A paragraph without a language tag numbers its list in English, whatever the host's own language.
TEST(UnicodeManager, AnEmptyTagIsEnglish) {
  const Ref<ILanguageFormatter> formatter = FormatterOf("");
  EXPECT_EQ(formatter->NumberText(2, NumberWords::kOrdinal), u"2nd");
  EXPECT_EQ(formatter->NumberText(3, NumberWords::kOrdinalText), u"third");
  EXPECT_EQ(formatter->NumberText(21, NumberWords::kCardinalText), u"twenty-one");
  EXPECT_EQ(formatter->MonthName(8, false, NameCase::kUnchanged), u"August");
}

TEST(UnicodeManager, NamesAreThoseOfTheGregorianCalendar) {
  EXPECT_EQ(FormatterOf("en\tUS")->DayName(1, true, NameCase::kUnchanged), u"Sun");
  // The tag asks for the Hebrew calendar, yet month 12 is still December.
  EXPECT_EQ(FormatterOf("en-US-u-ca-hebrew")->MonthName(12, false, NameCase::kLower), u"december");
  EXPECT_EQ(FormatterOf("fa-IR")->MonthName(3, false, NameCase::kUnchanged), u"مارس");
  // Months count from 1, so 13 names none and gives an empty text instead of wrapping round to
  // January.
  EXPECT_EQ(FormatterOf("en")->MonthName(13, false, NameCase::kUnchanged), u"");
}

TEST(UnicodeManager, NumbersInWords) {
  EXPECT_EQ(FormatterOf("fr\tFR")->NumberText(1, NumberWords::kOrdinal), u"1er");
  EXPECT_EQ(FormatterOf("fr\tFR")->NumberText(2, NumberWords::kOrdinalText), u"deuxième");
  EXPECT_EQ(FormatterOf("de\tDE")->NumberText(21, NumberWords::kCardinalText), u"einundzwanzig");
}

TEST(UnicodeManager, CaseFollowsTheLanguage) {
  // Turkish raises i to a dotted İ, and ß becomes SS, so two characters grow to three.
  CXChaine text(u"iß");
  MakeRef<UnicodeManager>()->CaseService("tr\tTR")->Upper(text);
  EXPECT_EQ(text, u"İSS");
}

}  // namespace
}  // namespace kz::host
