/*
 * Checks the parts from which working time is built: parsing of time texts, the one or two ranges
 * of a day, the hours of each weekday with a default, and lists of absences. A refused definition
 * must leave the earlier hours in place, and several tests read the hours after a refusal to prove
 * it.
 */
#include <gtest/gtest.h>

#include "scheduling/hours/unavailability.h"
#include "scheduling/hours/week_hours.h"
#include "tests/scheduling/support/moments.h"

namespace kz {
namespace {

TEST(TimeText, HasOneOfFiveLengths) {
  EXPECT_EQ(ParseTimeText(u"0930"), CXHorodatage(0, 0, 0, 9, 30));
  // The milliseconds are cut to hundredths of a second, so 123 becomes 120.
  EXPECT_EQ(ParseTimeText(u"235959123"), CXHorodatage(0, 0, 0, 23, 59, 59, 120));
  // These fail by their length, by an hour or minute out of range, or by a character that is not a
  // digit.
  for (const char16_t* text : {u"", u"9", u"24", u"0960", u"09:30", u"0930001", u"0930001234", u"ab"}) {
    EXPECT_EQ(ParseTimeText(text), std::nullopt);
  }
}

TEST(DayHours, RangesMustBeInOrderAndApart) {
  CHorairesJour day;
  // Without a definition, the whole day is worked.
  EXPECT_EQ(day.dHeuresParJour(), 24);
  EXPECT_TRUE(day.bEnHeuresTravail(At("03-04 03:00"), MomentKind::kStart));

  ASSERT_TRUE(day.bDefinit(u"08", u"12", u"1330", u"2359"));
  // The refused definitions have, in turn, an empty range, ranges that touch, a reversed range and
  // a second range without an end.
  EXPECT_FALSE(day.bDefinit(u"09", u"09", {}, {}));
  EXPECT_FALSE(day.bDefinit(u"09", u"12", u"12", u"18"));
  EXPECT_FALSE(day.bDefinit(u"12", u"09", u"14", u"18"));
  EXPECT_FALSE(day.bDefinit(u"09", u"12", u"14", {}));
  // 23:59 counts as the end of the day: 4 hours plus 10.5 from 13:30 to midnight.
  EXPECT_EQ(day.dHeuresParJour(), 14.5);

  CHorairesJour one_range = day;
  ASSERT_TRUE(one_range.bDefinit(u"09", u"17", {}, {}));
  CXHorodatage from, to;
  EXPECT_FALSE(one_range.bPause(from, to));
  ASSERT_TRUE(day.bPause(from, to));
  EXPECT_EQ(TimeText(from) + "/" + TimeText(to), "12:00/13:30");
}

TEST(DayHours, AnEdgeBelongsToAStartOrToAnEnd) {
  CHorairesJour day;
  day.bDefinit(u"08", u"12", u"14", u"18");
  // A range includes its first moment only for a start and its last only for an end, so a task may
  // end at 12:00 but not begin there.
  const struct {
    const char* moment;
    bool as_start, as_end;
  } cases[] = {{"03-04 08:00", true, false},
               {"03-04 12:00", false, true},
               {"03-04 13:00", false, false},
               {"03-04 15:00", true, true},
               {"03-04 18:00", false, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(day.bEnHeuresTravail(At(c.moment), MomentKind::kStart), c.as_start) << c.moment;
    EXPECT_EQ(day.bEnHeuresTravail(At(c.moment), MomentKind::kEnd), c.as_end) << c.moment;
  }
}

TEST(WeekHours, AWeekdayHidesTheDefaultOnlyOnceAccepted) {
  CHorairesSemaine week;
  // With neither a weekday nor a default defined, there are no hours to return, and callers must
  // expect null.
  EXPECT_EQ(week.pPourDate(At("03-06")), nullptr);
  week.bDefinitJour(kDefaultWeekday, u"08", u"18", {}, {});
  EXPECT_FALSE(week.bDefinitJour(4, u"18", u"08", {}, {}));
  EXPECT_FALSE(week.bDefinitJour(7, u"08", u"09", {}, {}));
  EXPECT_TRUE(week.bDefinitJour(3, u"09", u"12", {}, {}));
  EXPECT_EQ(week.pPourDate(At("03-06"))->dHeuresParJour(), 3);
  // 7 March is a Thursday, weekday 4, whose reversed hours were refused, so it still has the 10
  // hours of the default.
  EXPECT_EQ(week.pPourDate(At("03-07"))->dHeuresParJour(), 10);
}

TEST(Unavailability, TellsWholeDaysFromPartsOfDays) {
  CListeIndisponibilites away;
  away.AjouteIndisponibilite(At("03-04"), At("03-05"));
  away.AjouteIndisponibilite(At("03-11 14:00"), At("03-13 10:00"));

  Texts whole_days;
  // Noon is used so that the test of a whole day does not depend on being given midnight.
  for (CXHorodatage day = At("03-01 12:00"); day < At("03-20"); day.bAjouteJours(1)) {
    if (away.bJourEntierIndisponible(day)) whole_days.push_back(MomentText(day));
  }
  EXPECT_EQ(whole_days, (Texts{"03-04 12:00", "03-05 12:00", "03-12 12:00"}));
  // An absence that ends on a plain date lasts through that day.
  EXPECT_TRUE(away.bIndisponible(At("03-05 23:59:59")));
  EXPECT_FALSE(away.bIndisponible(At("03-13 10:01")));

  CXHorodatage bound;
  // A day that is absent from end to end has no bound of its own, so both questions answer false;
  // only the first and last partial days give one.
  EXPECT_FALSE(away.bDebutIndisponibiliteDuJour(At("03-04 12:00"), bound));
  EXPECT_FALSE(away.bFinIndisponibiliteDuJour(At("03-12 12:00"), bound));
  EXPECT_TRUE(away.bDebutIndisponibiliteDuJour(At("03-11 15:00"), bound));
  EXPECT_EQ(bound, At("03-11 14:00"));
  EXPECT_TRUE(away.bFinIndisponibiliteDuJour(At("03-13 09:00"), bound));
  EXPECT_EQ(bound, At("03-13 10:00"));
}

}  // namespace
}  // namespace kz
