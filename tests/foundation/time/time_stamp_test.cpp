#include "foundation/time/time_stamp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "foundation/time/time_stamp_text.h"

namespace kz {
namespace {

using Stamp = CXHorodatage;

TEST(TimeStamp, NanosecondsOrderButDoNotMakeItSet) {
  const Stamp tiny(CXDateHeure(), 1);
  EXPECT_FALSE(tiny.bEstRenseignee());
  EXPECT_FALSE(tiny.bEstVide());
  EXPECT_EQ(tiny.nCompare({}), 1);
  EXPECT_EQ(tiny.nCompare({0, 0, 0, 0, 0, 0, 1}), -1);
}

TEST(TimeStamp, MovesBetweenMidnightAndTheEndOfTheDay) {
  Stamp stamp(2024, 3, 1);
  EXPECT_FALSE(stamp.bFinDeJourVersLendemain());
  EXPECT_TRUE(stamp.bMinuitVersVeille());
  EXPECT_EQ(stamp, Stamp(2024, 2, 29, 23, 59, 59));
  EXPECT_FALSE(stamp.bMinuitVersVeille());

  stamp = Stamp({2023, 12, 31, 23, 59, 59, 500}, 7);
  EXPECT_TRUE(stamp.bFinDeJourVersLendemain());
  EXPECT_EQ(stamp, Stamp(2024, 1, 1));
}

TEST(TimeStamp, AnEndAtTheNextMidnightIsOnTheSameDay) {
  const Stamp start(2024, 2, 29, 9);
  EXPECT_TRUE(start.bFinitLeMemeJour({2024, 2, 29, 18}));
  EXPECT_TRUE(start.bFinitLeMemeJour({2024, 3, 1}));
  EXPECT_FALSE(start.bFinitLeMemeJour({2024, 3, 1, 0, 0, 1}));
  EXPECT_FALSE(start.bFinitLeMemeJour({2024, 3, 2}));
}

TEST(TimeStamp, EveryWholeSecondSurvivesFractionalHours) {
  for (uint32_t time = 0; time < kMillisecondsPerDay; time += kMillisecondsPerSecond) {
    Stamp stamp;
    stamp.SetTimeOfDay(time + 999);
    stamp.AffecteHeures(stamp.dHeures());
    ASSERT_EQ(stamp.TimeOfDay(), time);
  }
}

TEST(TimeStamp, OtherHoursAreFlooredAndPartsOutOfRangeStayZero) {
  const std::pair<double, Stamp> cases[] = {
      {1 + 0.99 / 3600, {2024, 1, 1, 1}},
      {2 - 1e-9, {2024, 1, 1, 2}},
      {24, {2024, 1, 1, 23, 59, 59}},
      {24.5, {2024, 1, 1, 23, 59, 59}},
      {25.5, {2024, 1, 1, 0, 30}},
      {-0.25, {2024, 1, 1, 0, 45}},
      {1e300, {2024, 1, 1}},
      {NAN, {2024, 1, 1}},
  };
  for (const auto& [hours, expected] : cases) {
    Stamp stamp({2024, 1, 1, 9, 9, 9, 9}, 9);
    stamp.AffecteHeures(hours);
    EXPECT_EQ(stamp, expected) << hours;
  }
}

TEST(TimeStamp, TakesATimeInSmallUnits) {
  Stamp stamp(2024, 1, 1, 9);
  stamp.AffecteMicrosecondes(45'045'678'901);
  EXPECT_EQ(stamp, Stamp({2024, 1, 1, 12, 30, 45, 678}, 901'000));
  EXPECT_EQ(stamp.nMicrosecondes(), 45'045'678'901);

  EXPECT_TRUE(stamp.AffecteMillisecondes(kMillisecondsPerDay + kMillisecondsPerMinute));
  EXPECT_EQ(stamp, Stamp(2024, 1, 1, 0, 1));
  EXPECT_FALSE(stamp.AffecteMillisecondes(-1));
  EXPECT_EQ(stamp, Stamp(2024, 1, 1));
}

TEST(TimeStamp, DurationsCarryAndBorrowNanoseconds) {
  const Stamp early({2023, 12, 31, 23, 59, 59, 999}, 600'000);
  const Stamp late(2024, 1, 1);
  EXPECT_EQ(late - early, (CXDuree{1, -600'000}));

  Stamp stamp = early;
  EXPECT_TRUE(stamp.bAjouteDuree({0, 400'000}));
  EXPECT_EQ(stamp, late);
  EXPECT_TRUE(stamp.bAjouteDuree(late - early));
  EXPECT_EQ(stamp, Stamp({2024, 1, 1}, 400'000));

  stamp = early;
  EXPECT_FALSE(stamp.bAjouteDuree({INT64_MAX, 500'000}));
  EXPECT_FALSE(stamp.bAjouteDuree({INT64_MAX / 2, 1}));
  EXPECT_EQ(stamp, early);

  EXPECT_EQ(CXDuree::FromMicroseconds(1000), (CXDuree{0, 1'000'000}));
  EXPECT_EQ(CXDuree::FromMicroseconds(2001), (CXDuree{2, 1000}));
}

TEST(TimeStamp, ReadsWideTexts) {
  Stamp stamp({1999, 9, 9, 9}, 5);
  EXPECT_EQ(stamp.nLitTexte(u"2024022912304567"), 0);
  EXPECT_EQ(stamp, Stamp({2024, 2, 29, 12, 30, 45, 670}, 5));
  EXPECT_FALSE(stamp.bLitHeureTexte(u"1\u0132"));
  EXPECT_FALSE(stamp.bAffecteDateTexte(u"20240230"));
  EXPECT_EQ(stamp.Hour(), 12);
  EXPECT_TRUE(stamp.bAffecteDateTexte(u"202403011200"));
  EXPECT_EQ(stamp, Stamp(2024, 3, 1));

  stamp.LitDateSansControle(u"202499");
  stamp.LitHeureSansControle(u"0102034");
  EXPECT_EQ(stamp, Stamp(2024, 99, 0, 1, 2, 3, 400));
}

TEST(TimeStampText, FollowsTheStampAndSparesTextsHandedOut) {
  CXHorodatageTexte stamp(2024, 2, 29, 7, 5, 59);
  const CXChaine time = stamp.pclHeureHHMM();
  EXPECT_EQ(CXChaine(stamp.pszDate()), u"20240229");
  EXPECT_EQ(time, u"0705");
  stamp = Stamp();
  EXPECT_EQ(CXChaine(stamp.pszDate()), u"");
  stamp.bFixeHeure(0);
  stamp.bFixeMilliseconde(1);
  EXPECT_EQ(CXChaine(stamp.pszDate()), u"00000000");
}

}  // namespace
}  // namespace kz
