#include "foundation/time/date_time.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <tuple>
#include <vector>

#include "foundation/archive/binary_buffer.h"
#include "foundation/text/plain_text.h"
#include "foundation/text/string.h"

namespace kz {
namespace {

using Date = CXDateHeure;
constexpr std::nullopt_t kRefused = std::nullopt;

Date DayAfter(const Date& date) {
  if (date == Date(1582, 10, 4)) return {1582, 10, 15};
  if (date.Day() < nJoursDansMois(date.Month(), date.Year())) return {date.Year(), date.Month(), date.Day() + 1};
  return date.Month() < 12 ? Date(date.Year(), date.Month() + 1, 1) : Date(date.Year() + 1, 1, 1);
}

TEST(DateTime, DayNumbersRunThroughTheWholeCalendar) {
  int number = nNumeroJour(1, 1, 1);
  for (Date date(1, 1, 1); date.Year() <= Date::kMaxYear; date = DayAfter(date), ++number) {
    Date converted;
    if (!bDateDepuisNumero(number, converted) || converted != date ||
        nNumeroJour(date.Day(), date.Month(), date.Year()) != number) {
      FAIL() << testing::PrintToString(date);
    }
  }
  EXPECT_EQ(number, 2'994'989);
}

TEST(DateTime, KnowsItsDayNumberAndWeekday) {
  const struct {
    Date date;
    int number, weekday;
  } cases[] = {
      {{1800, 1, 1}, 1, 3},        {{1799, 12, 31}, 0, 2},       {{2024, 2, 29}, 81'874, 4},  {{1, 1, 1}, -657'072, 6},
      {{1582, 10, 4}, -79'336, 4}, {{1582, 10, 15}, -79'335, 5}, {{1582, 10, 5}, -79'335, 5},
  };
  for (const auto& c : cases) {
    int number = 0;
    EXPECT_EQ(c.date.nJourNumero(number), 0);
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(c.date.nJourSemaine(), c.weekday) << c.number;
  }
  EXPECT_EQ(Date(2000, 1, 1).nJourJulien(), 2'451'545);

  for (const Date& bad : {Date(), Date(0, 1, 1), Date(1900, 2, 29), Date(2024, 13, 1), Date(10000, 1, 1)}) {
    int number = 0;
    EXPECT_EQ(bad.nJourNumero(number), kBadDate);
    EXPECT_EQ(nNumeroJour(bad.Day(), bad.Month(), bad.Year()), 0);
  }
}

TEST(DateTime, IsoWeeksCrossYearEnds) {
  const std::pair<Date, std::tuple<int, int, int>> cases[] = {
      {{2021, 1, 1}, {2020, 53, 5}},  {{2021, 1, 3}, {2020, 53, 7}},   {{2021, 1, 4}, {2021, 1, 1}},
      {{2024, 12, 31}, {2025, 1, 2}}, {{9999, 12, 31}, {9999, 52, 5}}, {{1, 1, 1}, {0, 53, 6}},
  };
  for (const auto& [date, expected] : cases) {
    int year = 0, week = 0, weekday = 0;
    date.SemaineISO(year, week, weekday);
    EXPECT_EQ(std::tie(year, week, weekday), expected);
  }
}

template <class Amount>
struct Change {
  Date before;
  Amount amount;
  std::optional<Date> after;
};

template <class Amount>
void ExpectChanges(bool (Date::*change)(Amount), const std::vector<Change<Amount>>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.before) + " with " + std::to_string(c.amount));
    Date date = c.before;
    EXPECT_EQ((date.*change)(c.amount), c.after.has_value());
    EXPECT_EQ(date, c.after.value_or(c.before));
  }
}

TEST(DateTime, SettersCutTheDayAndKeepTheRest) {
  const Date start(2024, 1, 31, 12, 30, 45, 678);
  ExpectChanges(&Date::bFixeAnnee, {{{2024, 2, 29}, 2023, Date(2023, 2, 28)},
                                    {{2024, 2, 29}, 1500, Date(1500, 2, 29)},
                                    {start, 0, kRefused},
                                    {start, 10000, kRefused}});
  ExpectChanges(&Date::bFixeMois, {{start, 2, Date(2024, 2, 29, 12, 30, 45, 678)}, {start, 13, kRefused}});
  ExpectChanges(&Date::bFixeJour, {{{2024, 4, 1}, 31, Date(2024, 4, 30)},
                                   {{0, 4, 1}, 31, Date(0, 4, 31)},
                                   {{2024, 0, 0}, 31, Date(2024, 0, 31)},
                                   {start, 32, kRefused}});
  ExpectChanges(&Date::bFixeHeure, {{start, 0, Date(2024, 1, 31, 0, 30, 45, 678)}, {start, 24, kRefused}});
  ExpectChanges(&Date::bFixeMinute, {{start, 59, Date(2024, 1, 31, 12, 59, 45, 678)}, {start, 60, kRefused}});
  ExpectChanges(&Date::bFixeSeconde, {{start, 1, Date(2024, 1, 31, 12, 30, 1, 678)}, {start, -1, kRefused}});
  ExpectChanges(&Date::bFixeMilliseconde, {{start, 9, Date(2024, 1, 31, 12, 30, 45, 9)}, {start, 1000, kRefused}});
}

TEST(DateTime, AddsYearsAndMonthsWithinTheCalendar) {
  ExpectChanges(&Date::bAjouteAnnees, {{{2024, 2, 29}, 1, Date(2025, 2, 28)},
                                       {{9999, 6, 1}, 1, kRefused},
                                       {{5, 6, 1}, -5, kRefused},
                                       {{5, 6, 1}, INT_MAX, kRefused},
                                       {{}, 1, kRefused}});
  ExpectChanges(&Date::bAjouteMois, {{{2001, 1, 31}, 1, Date(2001, 2, 28)},
                                     {{2004, 1, 31}, 1, Date(2004, 2, 29)},
                                     {{2010, 1, 15}, -1, Date(2009, 12, 15)},
                                     {{2009, 12, 15}, 13, Date(2011, 1, 15)},
                                     {{9999, 12, 1}, 1, kRefused},
                                     {{1, 1, 1}, -1, kRefused},
                                     {{1, 1, 1}, INT_MIN, kRefused},
                                     {{}, 20, kRefused}});
}

TEST(DateTime, AddsDaysAndMilliseconds) {
  ExpectChanges(&Date::bAjouteJours, {{{1582, 10, 4, 9}, 1, Date(1582, 10, 15, 9)},
                                      {{1500, 2, 28}, 1, Date(1500, 2, 29)},
                                      {{1900, 2, 28}, 1, Date(1900, 3, 1)},
                                      {{9999, 12, 31}, 1, Date(10000, 1, 1)},
                                      {{9999, 12, 31}, 2, kRefused},
                                      {{1, 1, 1}, -366, Date(0, 1, 1)},
                                      {{1, 1, 1}, -367, kRefused},
                                      {{1, 1, 1}, INT64_MIN, kRefused},
                                      {{2023, 2, 29}, 1, kRefused},
                                      {{}, 5, Date()}});
  ExpectChanges(&Date::bAjouteMillisecondes, {{{2024, 2, 28, 23}, kMillisecondsPerDay, Date(2024, 2, 29, 23)},
                                              {{2024, 3, 1}, -1, Date(2024, 2, 29, 23, 59, 59, 999)},
                                              {{2024, 3, 1}, -kMillisecondsPerDay, Date(2024, 2, 29)},
                                              {{0, 0, 0, 23}, 2 * kMillisecondsPerHour, Date(0, 0, 0, 1)},
                                              {{9999, 12, 31, 23}, 26 * kMillisecondsPerHour, kRefused},
                                              {{2024, 3, 1, 23}, INT64_MAX, kRefused}});
}

TEST(DateTime, ComparesAndSubtracts) {
  const Date evening(2023, 12, 31, 23), morning(2024, 1, 1, 1);
  EXPECT_EQ(nCompareDateHeure(evening, morning), -1);
  EXPECT_EQ(nCompareDateHeure(morning, {2024, 1, 1}), 1);
  EXPECT_EQ(nCompareDate(morning, {2024, 1, 1}), 0);

  int64_t gap = 0;
  EXPECT_EQ(nEcartMillisecondes(evening, morning, gap), 0);
  EXPECT_EQ(gap, -2 * kMillisecondsPerHour);
  EXPECT_EQ(nEcartMillisecondes({2025, 1, 1}, {2024, 1, 1}, gap), 0);
  EXPECT_EQ(gap, int64_t{366} * kMillisecondsPerDay);
  EXPECT_EQ(nEcartMillisecondes(morning, {}, gap), kBadDate);
}

TEST(DateTime, ReadsDigitTexts) {
  const Date untouched(1999, 9, 9);
  const struct {
    const char* text;
    int code;
    Date date;
  } cases[] = {
      {"00010101", 0, {1, 1, 1}},
      {"00000101", 0, {0, 1, 1}},
      {"2024022912", 0, {2024, 2, 29, 12}},
      {"202402291230", 0, {2024, 2, 29, 12, 30}},
      {"20240229123045", 0, {2024, 2, 29, 12, 30, 45}},
      {"202402291230457", 0, {2024, 2, 29, 12, 30, 45, 700}},
      {"202402291230456789", 0, {2024, 2, 29, 12, 30, 45, 678}},
      {"202402291230457Z9", 0, {2024, 2, 29, 12, 30, 45, 700}},
      {"20230229", kBadDate, untouched},
      {"20241301", kBadDate, untouched},
      {"20240100", kBadDate, untouched},
      {"2024-1-1", kBadDate, untouched},
      {"2024010", kBadDate, untouched},
      {nullptr, kBadDate, untouched},
      {"2024022912304", kBadTime, {2024, 2, 29}},
      {"2024022924", kBadTime, {2024, 2, 29}},
      {"202402291260", kBadTime, {2024, 2, 29}},
      {"20240229123060", kBadTime, {2024, 2, 29}},
      {"2024022912:300", kBadTime, {2024, 2, 29}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Date date(1999, 9, 9, 9);
    EXPECT_EQ(date.nDepuisTexte(c.text), c.code);
    EXPECT_EQ(date, c.date);
  }
}

TEST(DateTime, WritesSeventeenDigits) {
  const Date date(987, 2, 3, 4, 5, 6, 70);
  CXChaine shared;
  CXTexte plain;
  char16_t buffer[Date::kTextLength + 1];
  EXPECT_EQ(date.nVersChaine(shared), 0);
  date.VersTexte(plain);
  date.VersTampon(buffer);
  EXPECT_EQ(shared, u"09870203040506070");
  EXPECT_EQ(shared, plain);
  EXPECT_EQ(shared, buffer);
}

TEST(DateTime, IsStoredAsTwoWords) {
  const Date date(2024, 2, 29, 12, 30, 45, 678);
  CXBufferBinaire buffer;
  date.Ecrit(buffer);
  buffer.nRembobine();
  EXPECT_EQ(buffer.LitU32(), 0x07E8021Du);
  EXPECT_EQ(buffer.LitU32(), 0x02AF57AEu);

  buffer.nRembobine();
  Date read;
  read.Lit(buffer);
  EXPECT_EQ(read, date);
}

}  // namespace
}  // namespace kz
