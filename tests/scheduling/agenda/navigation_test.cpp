/*
 * Checks which dates the agenda view covers in each mode and where stepping back, forward or to
 * today takes it. Each row of the table sets a mode, a number of days, a first weekday and a date,
 * and compares the range and its neighbours. It then steps forward to confirm that the announced
 * next range is the one shown.
 */
#include "tests/scheduling/support/agenda_fixture.h"
#include "tests/support/fake_clock.h"

namespace kz {
namespace {

using enum AgendaMode;

class NavigationTest : public AgendaTest {
 protected:
  std::string Date(void (IModeleAgenda::*query)(CXHorodatage&) const) const {
    CXHorodatage date;
    (*model_.*query)(date);
    return MomentText(date);
  }

  std::string Range(void (IModeleAgenda::*query)(CXHorodatage&, CXHorodatage&) const) const {
    CXHorodatage start, end;
    (*model_.*query)(start, end);
    return SpanText(start, end);
  }
};

TEST_F(NavigationTest, EachModeHasItsRangeAndItsNeighbours) {
  const struct {
    AgendaMode mode;
    int days, first_weekday;
    const char *date, *range, *previous, *next;
  } cases[] = {
      {kDay, 5, 1, "03-08 15:00", "03-08 07:00/20:00", "03-07 00:00", "03-11 00:00"},
      {kDay, 5, 1, "03-11", "03-11 07:00/20:00", "03-08 00:00", "03-12 00:00"},
      {kDay, 7, 1, "03-08", "03-08 07:00/20:00", "03-07 00:00", "03-09 00:00"},
      {kWeek, 5, 1, "03-14", "03-11 07:00/03-15 20:00", "03-04 00:00", "03-18 00:00"},
      {kWeek, 7, 6, "03-14", "03-09 07:00/03-15 20:00", "03-02 00:00", "03-16 00:00"},
      {kMonth, 5, 1, "04-10", "03-25 00:00/05-05 00:00", "03-01 00:00", "05-01 00:00"},
      {kMonth, 5, 1, "03-01", "02-26 00:00/04-07 00:00", "02-01 00:00", "04-01 00:00"},
      {kYear, 5, 0, "01-10", "2023-12-31 07:00/12-31 20:00", "2023-01-01 00:00", "2025-01-01 00:00"},
  };
  // Five days skip the weekend, so Friday 03-08 is followed by 03-11; with seven days it is 03-09.
  // A month shows six weeks, for April from Monday 03-25 to Sunday 05-05. A year starts with the
  // week that holds 1 January, here on Sunday 2023-12-31.
  for (const auto& c : cases) {
    model_->vDefinitModeEtJours(c.mode, c.days);
    model_->vDefinitPremierJourSemaine(c.first_weekday);
    model_->vbDefinitDateAffichee(At(c.date), 0);
    EXPECT_EQ(Range(&IModeleAgenda::vPlageAffichee), c.range);
    EXPECT_EQ(Date(&IModeleAgenda::vPeriodePrecedente), c.previous) << c.range;
    EXPECT_EQ(Date(&IModeleAgenda::vPeriodeSuivante), c.next) << c.range;
    // The next range is the one that the view shows once it has moved there.
    const std::string following = Range(&IModeleAgenda::vPlagePeriodeSuivante);
    CXHorodatage next;
    model_->vPeriodeSuivante(next);
    model_->vbDefinitDateAffichee(next, 0);
    EXPECT_EQ(Range(&IModeleAgenda::vPlageAffichee), following) << c.range;
  }
}

TEST_F(NavigationTest, SettingTheSameDateAgainIsNotTold) {
  EXPECT_TRUE(model_->vbDefinitDateAffichee(At("03-14"), 0));
  // 03-11 lies in the week that 03-14 already shows, so nothing changes.
  EXPECT_FALSE(model_->vbDefinitDateAffichee(At("03-11"), 0));
  EXPECT_EQ(Heard(), (Names{"vSurMoisAffiche", "vSurDateAffichee"}));
  EXPECT_EQ(Range(&IModeleAgenda::vPlagePeriodeSuivante), "03-18 07:00/03-22 20:00");
  model_->vDefinitModeAffichage(kMonth);
  EXPECT_EQ(Range(&IModeleAgenda::vPlagePeriodeSuivante), "03-25 00:00/05-05 00:00");
}

TEST_F(NavigationTest, TodayGoesToAMonday) {
  const FakeClock sunday(At("03-17 15:00"));
  // A week that starts on Sunday would begin at 03-17, but today still leads to Monday 03-11.
  model_->vDefinitPremierJourSemaine(0);
  for (const auto& [mode, month] : {std::pair{kYear, "01-01"}, {kMonth, "03-01"}, {kDay, "03-01"}}) {
    model_->vDefinitModeAffichage(mode);
    // Drops what the change of mode told, so that the log holds the step to today alone.
    Heard();
    model_->vAujourdhui();
    EXPECT_EQ(MomentText(model_->vpMoisAffiche()), MomentText(At(month)));
    EXPECT_EQ(Heard(), Names{"vSurMoisAffiche"});
  }
  EXPECT_EQ(Date(&IModeleAgenda::vPremiereDateAffichee), "03-11 00:00");
}

}  // namespace
}  // namespace kz
