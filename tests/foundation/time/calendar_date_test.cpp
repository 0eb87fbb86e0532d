#include "foundation/time/calendar_date.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/time_zone.h"

namespace kz {
namespace {

CXDateHeure DateOf(const CXDateCalendrier& calendar) {
  CXDateHeure date;
  calendar.VersDateHeure(date);
  return date;
}

TEST(CalendarDate, NormalisingCarriesFieldsAndKeepsTheHourInSummer) {
  const ScopedTimeZone zone(kCentralEurope);
  for (const auto normalize : {&CXDateCalendrier::nNormaliseLocal, &CXDateCalendrier::nNormaliseUTC}) {
    CXDateCalendrier calendar;
    calendar.nAffecteDateHeure({2024, 6, 30, 10, 20, 30, 400});
    calendar.ptm()->tm_mday += 2;
    std::tm normalized{};
    ASSERT_EQ((calendar.*normalize)(normalized), 0);
    EXPECT_EQ(normalized.tm_wday, 2);
    EXPECT_EQ(normalized.tm_yday, 183);
    EXPECT_EQ(DateOf(calendar), CXDateHeure(2024, 7, 2, 10, 20, 30, 400));
  }
}

TEST(CalendarDate, TellsTheSecondBefore1970FromAFailure) {
  CXDateCalendrier calendar;
  std::tm normalized{};
  calendar.nAffecteDateHeure({1969, 12, 31, 23, 59, 59});
  EXPECT_EQ(calendar.nNormaliseUTC(normalized), 0);
  calendar.AffecteTm({.tm_mon = 24, .tm_year = INT_MAX});
  EXPECT_NE(calendar.nNormaliseUTC(normalized), 0);
}

TEST(CalendarDate, FillsInAMissingMonthAndDay) {
  CXDateCalendrier calendar;
  calendar.nAffecteDateHeure({2024, 0, 0, 5});
  EXPECT_EQ(DateOf(calendar), CXDateHeure(2024, 1, 1, 5));
}

TEST(CalendarDate, IsGregorianInEveryYear) {
  EXPECT_EQ(CXDateCalendrier::nJoursDansMois(1500, 2), 28);
  EXPECT_EQ(CXDateCalendrier::nJoursDansMois(1200, 2), 29);
  EXPECT_EQ(CXDateCalendrier::nJoursDansMois(2024, 0), -1);
}

}  // namespace
}  // namespace kz
