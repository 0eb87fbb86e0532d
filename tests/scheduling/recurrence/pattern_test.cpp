/*
 * Checks the reading of recurrence patterns and the search for the next moment that fits one.
 * Parsed() turns texts into a pattern whose fields are bit masks, and FirstMatch() runs the search
 * from a moment and gives its result as text. Fixed cases cover the syntax, the refusals and the
 * calendar, then a walk over two months and random texts test the same two paths more widely.
 */
#include "scheduling/recurrence/pattern.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/scheduling/support/moments.h"

namespace kz {
namespace {

using Code = PatternError::Code;

// Builds the mask a field should have. Hours, minutes and days of the month use their own number
// as the bit, weekdays count from Sunday as 0, and months are one lower than their number, so
// June, 6, is bit 5.
uint64_t Bits(std::initializer_list<int> bits) {
  uint64_t mask = 0;
  for (const int bit : bits) mask |= 1ULL << bit;
  return mask;
}

CMotifHoraire Parsed(const PatternTexts& texts, bool either_day = true) {
  CMotifHoraire pattern;
  PatternError error;
  EXPECT_TRUE(pattern.AnalyseMotifHoraire(texts, either_day, error));
  return pattern;
}

CXDateCalendrier BrokenDown(const CXDateHeure& moment) {
  CXDateCalendrier broken_down;
  broken_down.nAffecteDateHeure(moment);
  return broken_down;
}

// The search includes the moment it starts from, so a moment that fits is its own first match.
std::string FirstMatch(const CMotifHoraire& pattern, const CXDateHeure& from) {
  CXDateCalendrier match;
  if (!pattern.ProchaineEcheance(BrokenDown(from), match)) return "none";
  CXDateHeure moment;
  match.VersDateHeure(moment);
  return MomentText(moment);
}

TEST(Pattern, ReadsValuesRangesStepsAndNames) {
  // A range whose end is below its start wraps round, and a step keeps counting across the wrap:
  // 20-6/3 gives 20, 23, 2 and 5. Equal ends mean the whole circle, and empty items between commas
  // are skipped.
  EXPECT_EQ(Parsed({.hours = u"22-2"}).Hours(), Bits({22, 23, 0, 1, 2}));
  EXPECT_EQ(Parsed({.hours = u"20-6/3"}).Hours(), Bits({20, 23, 2, 5}));
  EXPECT_EQ(Parsed({.hours = u"5-5"}).Hours(), (1ULL << 24) - 1);
  EXPECT_EQ(Parsed({.hours = u" 8,,\t9 ,"}).Hours(), Bits({8, 9}));
  // A number may start with white space and a sign, as a number read by the C library does.
  EXPECT_EQ(Parsed({.hours = u"+5,\n7,1-+3,\r+10-\v12"}).Hours(), Bits({1, 2, 3, 5, 7, 10, 11, 12}));
  EXPECT_EQ(Parsed({.minutes = u"*/+20,-0"}).Minutes(), Bits({0, 20, 40}));
  EXPECT_EQ(Parsed({.minutes = u"*/15,59"}).Minutes(), Bits({0, 15, 30, 45, 59}));
  EXPECT_EQ(Parsed({.months = u"*/3"}).Months(), Bits({0, 3, 6, 9}));
  EXPECT_EQ(Parsed({.months = u"0,1,August,novembre-février"}).Months(), Bits({0, 1, 7, 10, 11}));
  EXPECT_EQ(Parsed({.month_days = u"*/10"}).MonthDays(), Bits({10, 20, 30}));
  EXPECT_EQ(Parsed({.weekdays = u"monday, VENDREDI"}).Weekdays(), Bits({1, 5}));
  for (const char16_t* sunday : {u"0", u"7", u"sunday", u"dimanche"}) {
    EXPECT_EQ(Parsed({.weekdays = sunday}).Weekdays(), Bits({0}));
  }
}

// The rest begins at the item or character that was refused, with any white space before it. A
// number too long for an integer is out of range, not wrapped. In the last case both fields are
// wrong and the months are the ones reported.
TEST(Pattern, ARefusedTextTellsWhereAndChangesNothing) {
  const struct {
    PatternTexts texts;
    Code code;
    std::u16string_view rest;
  } cases[] = {
      {{.hours = u"8,25,9"}, Code::kOutOfRange, u"25,9"},
      {{.hours = u"99999999999999999999"}, Code::kOutOfRange, u"99999999999999999999"},
      {{.month_days = u"1,-1"}, Code::kOutOfRange, u"-1"},
      {{.month_days = u"1-\n-1"}, Code::kOutOfRange, u"\n-1"},
      {{.hours = u"+5+"}, Code::kUnexpectedCharacter, u"+"},
      {{.months = u"*/7"}, Code::kOutOfRange, u"7"},
      {{.minutes = u"*/0"}, Code::kOutOfRange, u"0"},
      {{.minutes = u"*/"}, Code::kOutOfRange, u""},
      {{.weekdays = u"monday,someday"}, Code::kUnknownName, u"someday"},
      {{.hours = u"été"}, Code::kUnknownName, u"été"},
      {{.hours = u"5/2"}, Code::kUnexpectedCharacter, u"/2"},
      {{.months = u"1;", .hours = u"25"}, Code::kUnexpectedCharacter, u";"},
  };
  for (const auto& c : cases) {
    // Begins with a pattern that has values, to show that a refusal leaves them in place.
    CMotifHoraire pattern = Parsed({.months = u"6", .hours = u"3"});
    PatternError error;
    EXPECT_FALSE(pattern.AnalyseMotifHoraire(c.texts, true, error));
    EXPECT_EQ(error.code, c.code);
    EXPECT_EQ(error.rest, c.rest);
    EXPECT_EQ(pattern.Months(), Bits({5}));
    EXPECT_EQ(pattern.Hours(), Bits({3}));
  }
}

TEST(Pattern, FindsTheFirstMatch) {
  // The 13th or a Friday after 03-09 is Wednesday 03-13, while a Friday the 13th first comes in
  // September. When both days are required, an empty one can't be met. Without hours a pattern
  // means midnight, so 00:01 on Monday waits for the next Monday, and minutes alone match nothing.
  // Impossible dates and the end of year 9999 must end the search with "none".
  const struct {
    const char* name;
    PatternTexts texts;
    bool either_day;
    const char* from;
    const char* match;
  } cases[] = {
      {"either day", {.month_days = u"13", .weekdays = u"5"}, true, "03-09", "03-13 00:00"},
      {"both days", {.month_days = u"13", .weekdays = u"5"}, false, "03-09", "09-13 00:00"},
      {"both days, one empty", {.weekdays = u"1"}, false, "03-04", "none"},
      {"no day at all", {.hours = u"9"}, true, "03-04", "none"},
      {"minutes without hours", {.weekdays = u"*", .minutes = u"5"}, true, "03-04", "none"},
      {"a date alone is found at midnight", {.weekdays = u"1"}, true, "03-04 00:01", "03-11 00:00"},
      {"seconds pass through", {.weekdays = u"*", .hours = u"9"}, true, "03-04 09:01:30", "03-05 09:00:30"},
      {"next year", {.weekdays = u"*", .hours = u"0", .minutes = u"5"}, true, "12-31 23:59", "2025-01-01 00:05"},
      {"no leap day in 2100", {.months = u"2", .month_days = u"29"}, true, "2096-03-01", "2104-02-29 00:00"},
      {"a day that never comes", {.months = u"february", .month_days = u"31"}, true, "03-04", "none"},
      {"the end of the calendar", {.months = u"1", .month_days = u"1"}, true, "9999-01-02", "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstMatch(Parsed(c.texts, c.either_day), At(c.from)), c.match) << c.name;
}

TEST(Pattern, TheSearchAndTheTestAgreeWithAWalk) {
  const CMotifHoraire pattern = Parsed({u"2,3", u"1,29", u"saturday", u"0,13", u""});
  // The walk goes backwards by half hours, so next is always the earliest match at or after the
  // moment reached. It starts as the first match after the walk's range, 1 February 2025.
  CXDateHeure next = At("2025-02-01");
  for (CXDateHeure moment = At("04-02"); moment > At("01-30");) {
    moment.bAjouteMillisecondes(-30 * kMillisecondsPerMinute);
    // States the pattern a second time without using it: hours 0 and 13 are those divisible by 13,
    // and empty minutes mean minute 0.
    const bool matches = (moment.Month() == 2 || moment.Month() == 3) &&
                         (moment.Day() == 1 || moment.Day() == 29 || moment.nJourSemaine() == 6) &&
                         moment.Hour() % 13 == 0 && moment.Minute() == 0;
    if (matches) next = moment;
    ASSERT_EQ(pattern.bCorrespondA(BrokenDown(moment)), matches) << MomentText(moment);
    ASSERT_EQ(FirstMatch(pattern, moment), MomentText(next)) << MomentText(moment);
  }
}

TEST(Pattern, AnyTextEnds) {
  // Signs and separators are repeated to make them more frequent, so that short texts often form
  // lists, ranges and steps.
  constexpr std::u16string_view kAlphabet = u"0123456789**--//,, \t\n+mé";
  // The fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 random(1);
  int accepted = 0;
  for (int round = 0; round < 20'000; ++round) {
    std::u16string text(random() % 8, u' ');
    for (char16_t& c : text) c = kAlphabet[random() % kAlphabet.size()];
    CMotifHoraire pattern;
    PatternError error;
    if (pattern.AnalyseMotifHoraire({text, text, text, text, text}, round % 2, error)) {
      ++accepted;
      // The result doesn't matter here, only that the search comes to an end.
      FirstMatch(pattern, At("03-04"));
    } else {
      // The five fields share one text, so the rest must be an ending of it whichever field was
      // refused.
      ASSERT_TRUE(text.ends_with(error.rest));
    }
  }
  // Guards the test itself: if nearly all texts were refused, the search would hardly be tried.
  EXPECT_GT(accepted, 1000);
}

}  // namespace
}  // namespace kz
