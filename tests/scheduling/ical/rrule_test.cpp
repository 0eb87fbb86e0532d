/*
 * Checks both directions between iCalendar rule text and a pattern rule. Text comes in with a
 * start moment and yields a rule or null; a rule goes out as text, possibly empty. CICalTableRegle
 * sits between the two forms, filled by one call and read by the next, so a fresh one is built for
 * each conversion. The start supplies what incoming text leaves open.
 */
#include "scheduling/ical/rrule.h"

#include "foundation/text/encoding.h"
#include "tests/scheduling/support/moments.h"
#include "tests/support/vm_fixture.h"

namespace kz {
namespace {

using RRuleTest = VmTest;

// Thursday 15 February.
constexpr char16_t kTimed[] = u"20240215T093000";
// With no time part, this start has no hour or minute to lend: BYHOUR=9 then leaves the hours
// empty, and FREQ=HOURLY is refused.
constexpr char16_t kAllDay[] = u"20240215";

Ref<CRepetition> Import(std::string_view text, TextView start = kTimed) {
  CICalTableRegle parts;
  parts.ICalLitRRule(text);
  return parts.ICalRRuleVersMotif(CDateHeureICal(start));
}

// Months, days of the month, weekdays, hours and minutes. "&" says that both kinds of day must match.
std::string FieldsOf(const Ref<CRepetition>& repetition) {
  if (!repetition) return "refused";
  const CRegleRepetition& rule = repetition->Rule();
  // The sign for either kind of day is itself a bar, so "||4||" reads as weekday 4 with the other
  // four fields empty, while "|13&5||" asks for a 13th that is a Friday.
  return Format("%s|%s%s%s|%s|%s", rule.months.view(), rule.month_days.view(), rule.either_day ? "|" : "&",
                rule.weekdays.view(), rule.hours.view(), rule.minutes.view());
}

std::string Export(const CRegleRepetition& rule) {
  CICalTableRegle parts;
  parts.ICalMotifVersRegle(rule, At("03-04 09:00"));
  return Utf16ToUtf8(parts.ICalMotifVersRRule());
}

TEST_F(RRuleTest, BecomesAPattern) {
  // A bare weekly rule takes weekday 4 from the start, a monthly one day 15, and a list of hours
  // alone minute 30. Steps count from it too: 3 months from February give 2,5,8,11, and 20 minutes
  // from 30 give 10,30,50. The nth weekday becomes a range of days joined to that weekday: 2MO is
  // 8-14&1, and 5MO stops at 31.
  const std::pair<const char*, const char*> cases[] = {
      {"FREQ=DAILY", "||*||"},
      {"freq = daily ;BYDAY=mo, SU;WKST=SU;X-OTHER=1;NOTHING", "||1,7||"},
      {"FREQ=DAILY;BYHOUR=9,15", "||*|9,15|30"},
      {"FREQ=WEEKLY;INTERVAL=1", "||4||"},
      {"FREQ=WEEKLY;BYMINUTE=0", "||4|9|0"},
      {"FREQ=MONTHLY;BYMONTHDAY=+3,20", "|3,20|||"},
      {"FREQ=MONTHLY;BYDAY=FR;BYMONTHDAY=13", "|13&5||"},
      {"FREQ=MONTHLY;BYDAY=5MO", "|29-31&1||"},
      {"FREQ=MONTHLY;INTERVAL=3", "2,5,8,11|15|||"},
      {"FREQ=MONTHLY;INTERVAL=12", "2|15|||"},
      {"FREQ=YEARLY;RSCALE=GREGORIAN", "2|15|||"},
      {"FREQ=YEARLY;BYMONTH=3;BYDAY=2MO", "3|8-14&1||"},
      {"FREQ=HOURLY;INTERVAL=3", "||*|*/3|30"},
      {"FREQ=MINUTELY;INTERVAL=20", "||*|*|10,30,50"},
      {"BYDAY=MO;BYMONTH=*", "*||1||"},
  };
  for (const auto& [text, fields] : cases) EXPECT_EQ(FieldsOf(Import(text)), fields) << text;
  EXPECT_EQ(FieldsOf(Import("FREQ=DAILY;BYHOUR=9", kAllDay)), "||*||");
}

TEST_F(RRuleTest, WhatNoPatternHoldsIsRefused) {
  // Five months do not divide twelve, so the months hit would differ from year to year, unlike
  // steps of 3 or 12.
  for (const char* text : {"",
                           "W1 MO #4",
                           "COUNT=3;BYHOUR=9",
                           "FREQ=SECONDLY",
                           "FREQ=DAILY;INTERVAL=2",
                           "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO",
                           "FREQ=YEARLY;INTERVAL=4",
                           "FREQ=MONTHLY;INTERVAL=5",
                           "FREQ=MONTHLY;INTERVAL=-2",
                           "FREQ=MONTHLY;INTERVAL=2;BYMONTH=4",
                           "FREQ=MONTHLY;BYMONTHDAY=-1",
                           "FREQ=MONTHLY;BYMONTHDAY=0",
                           "FREQ=MONTHLY;BYDAY=-1FR",
                           "FREQ=MONTHLY;BYDAY=1MO,3MO",
                           "FREQ=MONTHLY;BYDAY=MO;BYSETPOS=1",
                           "FREQ=YEARLY;BYDAY=2MO",
                           "FREQ=YEARLY;BYMONTHDAY=15",
                           "FREQ=YEARLY;BYWEEKNO=2",
                           "FREQ=YEARLY;BYYEARDAY=2",
                           "FREQ=YEARLY;RSCALE=HEBREW",
                           "FREQ=MONTHLY;RSCALE=GREGORIAN;SKIP=FORWARD",
                           "FREQ=WEEKLY;BYDAY=XX",
                           "FREQ=DAILY;BYSECOND=5",
                           "FREQ=DAILY;BYMINUTE=*/0"}) {
    EXPECT_EQ(Import(text), nullptr) << text;
  }
  EXPECT_EQ(Import("FREQ=HOURLY", kAllDay), nullptr);
  EXPECT_EQ(Import("FREQ=WEEKLY", u"soon"), nullptr);
}

TEST_F(RRuleTest, APatternGoesOutAsADailyRuleWithLists) {
  // An empty day field matches no day: where either kind suffices it adds nothing, where both must
  // match it leaves nothing to send. "*" with "1" likewise gives every day in the first case and
  // Mondays alone in the second.
  const struct {
    PatternTexts texts;
    bool either_day;
    const char* rrule;
  } cases[] = {
      {{u"mars-mai", u"", u"0,friday-saturday"}, true, "FREQ=DAILY;BYDAY=FR,SA,SU;BYMONTH=3,4,5"},
      {{u"", u"*", u"1", u"*/8"}, true, "FREQ=DAILY;BYMINUTE=0;BYHOUR=0,8,16"},
      {{u"", u"*", u"1"}, false, "FREQ=DAILY;BYDAY=MO"},
      {{u"", u"13", u"5"}, false, "FREQ=DAILY;BYDAY=FR;BYMONTHDAY=13"},
      {{u"", u"13", u"5"}, true, ""},
      {{u"", u"13"}, false, ""},
  };
  for (const auto& c : cases) {
    CRegleRepetition rule;
    rule.months = c.texts.months;
    rule.month_days = c.texts.month_days;
    rule.weekdays = c.texts.weekdays;
    rule.hours = c.texts.hours;
    rule.either_day = c.either_day;
    ASSERT_TRUE(rule.bDefinitMotif(nullptr));
    EXPECT_EQ(Export(rule), c.rrule);
  }
}

TEST_F(RRuleTest, TheEndGoesOutAsTheSeriesResolvesIt) {
  CRegleRepetition rule;
  rule.kind = RecurrenceKind::kYearly;
  EXPECT_EQ(Export(rule), "FREQ=YEARLY");
  rule.count = 4;
  EXPECT_EQ(Export(rule), "FREQ=YEARLY;COUNT=4");
  rule.until = At("12-31 23:59:59");
  // With a count and an end date both set, only UNTIL goes out.
  EXPECT_EQ(Export(rule), "FREQ=YEARLY;UNTIL=20241231T235959");
  EXPECT_EQ(Export(Import("FREQ=DAILY;UNTIL=20240301")->Rule()), "FREQ=DAILY;UNTIL=20240301T000000");
}

}  // namespace
}  // namespace kz
