/*
 * Checks how the planning model turns a display unit, a time step and a date into the period on
 * view. The tests set the step and unit, move the view through model_ or planning_, and read the
 * period back as text with Displayed(). The fixture's clock stands at 14 March 2024, so results
 * that depend on today are fixed. State carries over between the cases of a loop, so each case
 * sets again what it depends on, and checks placed after a loop run with the last case's settings.
 */
#include <climits>
#include <cmath>

#include "tests/scheduling/support/planning_fixture.h"

namespace kz {
namespace {

using testing::ElementsAre;
using enum DisplayUnit;
using TimeScale = PlanningTestOf<CModelePlanning>;

// The two entries matter only to the custom range, which runs from the earlier start, 03-06, to
// the later end, 03-12. Those seven days also set how far the next period goes: 03-13 to 03-19.
TEST_F(TimeScale, EachUnitHasItsRangeAndItsNextPeriod) {
  model_->vnAjouteDonnees(NewEntry("03-08 09:00", "03-12 10:00").get(), 0, nullptr);
  model_->vnAjouteDonnees(NewEntry("03-06 09:00", "03-06 10:00").get(), 0, nullptr);
  // A long time step shows days of its own, which the next period follows.
  const struct {
    // The step is in minutes. At 30 the days are cut to the visible hours, 07:00 to 20:00, while
    // from 720 up they show whole.
    DisplayUnit unit;
    int step;
    const char *displayed, *next, *following;
  } cases[] = {
      {kDay, 30, "02-18 07:00/20:00", "02-19 07:00", "02-19 07:00/20:00"},
      {kWorkingWeek, 30, "02-12 07:00/02-16 20:00", "02-19 07:00", "02-19 07:00/02-23 20:00"},
      {kWeek, 720, "02-12 00:00/02-18 23:59:59", "02-19 00:00", "02-19 00:00/02-25 23:59:59"},
      {kMonth, 1440, "02-01 00:00/02-29 23:59:59", "03-01 00:00", "03-01 00:00/03-31 23:59:59"},
      {kCustomRange, 30, "03-06 07:00/03-12 20:00", "03-13 07:00", "03-13 07:00/03-19 20:00"},
      {kSomeDays, 30, "02-18 07:00/02-20 20:00", "02-21 07:00", "02-21 07:00/02-23 20:00"},
      {kDay, 10'080, "02-12 00:00/02-18 23:59:59", "02-25 00:00", "02-19 00:00/02-25 23:59:59"},
      {kWeek, 21'600, "02-16 00:00/03-01 23:59:59", "03-01 00:00", "03-01 00:00/03-15 23:59:59"},
  };
  // The next moment need not be the start of the next period. With a step of 10'080, a week, 02-18
  // plus seven days gives Sunday 02-25, and showing that date aligns it back to Monday 02-19. With
  // 21'600, fifteen days from 02-16 end on 03-01, which is also where the next period starts.
  for (const auto& c : cases) {
    model_->vDefinitPas(c.step, kFirstTimeStep);
    planning_.vDefinitUnite(c.unit, At("02-18 15:00"), 0);
    CXHorodatage next, start, end;
    model_->vPeriodeSuivante(next);
    model_->vPlagePeriodeSuivante(start, end);
    EXPECT_EQ(Displayed(), c.displayed);
    EXPECT_EQ(MomentText(next), c.next) << c.displayed;
    EXPECT_EQ(SpanText(start, end), c.following) << c.displayed;
    // Which the view then shows; a custom range goes back to its appointments.
    if (c.unit == kCustomRange) continue;
    model_->vbDefinitDateAffichee(next, 0);
    EXPECT_EQ(Displayed(), c.following) << c.displayed;
  }
  // The step is still 21'600 here. Counted from 02-18, the 365th day is 2025-02-16, while the
  // start goes back to 02-16, the first day of its half month.
  model_->vbDefinitDateAffichee(At("02-18 15:00"), 0);
  planning_.vDefinitJoursUniteN(365);
  EXPECT_EQ(Displayed(), "02-16 00:00/2025-02-16 23:59:59");
}

// A step of a month, or of half of one, shows it from its first day; paging goes from each to the next whatever their
// lengths, and back again.
TEST_F(TimeScale, AMonthStepPagesByTheCalendar) {
  // The steps are 30 and 15 days in minutes, yet a fixed 30 days from 05-01 would land on 05-31
  // instead of 06-01. The date on each row may fall inside a period, as 01-31 does, and the first
  // start is then the beginning of that period.
  const struct {
    int step;
    const char* date;
    Texts starts;
  } cases[] = {
      {43'200, "05-01", {"05-01 00:00", "06-01 00:00", "07-01 00:00", "08-01 00:00", "09-01 00:00"}},
      {43'200, "01-31 15:00", {"01-01 00:00", "02-01 00:00", "03-01 00:00", "04-01 00:00"}},
      {21'600, "03-16", {"03-16 00:00", "04-01 00:00", "04-16 00:00", "05-01 00:00"}},
      {21'600, "02-18 15:00", {"02-16 00:00", "03-01 00:00", "03-16 00:00", "04-01 00:00"}},
  };
  planning_.vDefinitUnite(kSomeDays, At("01-01"), 0);
  for (const auto& c : cases) {
    model_->vDefinitPas(c.step, kFirstTimeStep);
    model_->vbDefinitDateAffichee(At(c.date), 0);
    // Follows one direction by showing each date the model proposes and noting where the view
    // really starts. The count begins at 1 because the caller has already put the first start in
    // the list.
    const auto page = [&](void (IModeleAgenda::*move)(CXHorodatage&) const, Texts& starts) {
      for (size_t count = 1; count < c.starts.size(); ++count) {
        CXHorodatage date, start, end;
        (*model_.*move)(date);
        model_->vbDefinitDateAffichee(date, 0);
        model_->vPlageAffichee(start, end);
        starts.push_back(MomentText(start));
      }
    };
    // Going back begins at the last start because the forward pass has left the view there, so the
    // two calls to page must stay in this order.
    Texts forward = {c.starts.front()}, back = {c.starts.back()};
    page(&IModeleAgenda::vPeriodeSuivante, forward);
    page(&IModeleAgenda::vPeriodePrecedente, back);
    EXPECT_EQ(forward, c.starts) << c.date;
    EXPECT_EQ(back, Texts(c.starts.rbegin(), c.starts.rend())) << c.date;
  }
}

// Without kOriginExactDate a date is moved to the start of its period, and with it the period
// starts on the date itself. April 10 thus shows 04-01 to 04-30, or else 04-10 to 05-09.
TEST_F(TimeScale, TheOriginDecidesWhetherADateIsAligned) {
  planning_.vDefinitUnite(kMonth, At("02-18"), 0);
  // Setting the unit it already has is not told again, hence a single vSurUnite for two calls.
  planning_.vDefinitUnite(kMonth, At("05-18"), 0);
  EXPECT_THAT(Heard(), ElementsAre("vSurUnite"));
  // Empties the other log too, so that the list below holds just what the next call causes.
  control_.TakeNotifications();

  model_->vbDefinitDateAffichee(At("04-10"), kDateSetByLanguage);
  EXPECT_EQ(Displayed(), "04-01 07:00/04-30 20:00");
  EXPECT_THAT(control_.TakeNotifications(),
              ElementsAre("vSurDateAffichee", "vSurMoisAffiche", "vSurDateAffichee", "vSurDateAfficheeLangage"));
  model_->vbDefinitDateAffichee(At("04-10"), kOriginExactDate);
  EXPECT_EQ(Displayed(), "04-10 07:00/05-09 20:00");
  model_->vAujourdhui();
  EXPECT_EQ(Displayed(), "03-01 07:00/03-31 20:00");

  // With no end, the entry makes a custom range of one day. The range already fits, so
  // vbAjustePlage returns false, and a date set without the exact origin leaves the view on 03-08.
  model_->vnAjouteDonnees(NewEntry("03-08 09:00", "").get(), 0, nullptr);
  planning_.vDefinitUnite(kCustomRange, {}, 0);
  EXPECT_FALSE(planning_.vbAjustePlage());
  model_->vbDefinitDateAffichee(At("04-10"), kDateSetByLanguage);
  EXPECT_EQ(Displayed(), "03-08 07:00/20:00");
  model_->vbDefinitDateAffichee(At("04-10"), kDateSetByLanguage | kOriginExactDate);
  EXPECT_EQ(Displayed(), "04-10 07:00/20:00");
}

TEST_F(TimeScale, TheCustomRangeCoversTheDatedAppointments) {
  // An entry without a start does not count, or its end in 2030 would stretch the range.
  model_->vnAjouteDonnees(NewEntry("", "2030-01-01").get(), 0, nullptr);
  planning_.vDefinitUnite(kCustomRange, {}, 0);
  model_->vnAjouteDonnees(NewEntry("03-04 09:00", "03-20 10:00").get(), 0, nullptr);
  EXPECT_TRUE(planning_.vbAjustePlage());
  EXPECT_EQ(Displayed(), "03-04 07:00/03-20 20:00");
  // An entry without an end counts by its start, which moves the end of the range from 03-20 to
  // 03-25.
  model_->vnAjouteDonnees(NewEntry("03-25 09:00", "").get(), 0, nullptr);
  EXPECT_TRUE(planning_.vbAjustePlage());
  EXPECT_EQ(Displayed(), "03-04 07:00/03-25 20:00");
}

TEST_F(TimeScale, DaysAreCutAtTheVisibleHoursOrTheWorkingHours) {
  const Ref<IDonneesRendezVous> entry = NewEntry("03-04 16:00", "03-06 10:00");
  // Cuts the same entry again after each change of hours. The inner ends follow the hours in
  // force, while the entry's own start and end stay as they are when they fall inside them.
  const auto pieces = [&] {
    EntryList cut;
    model_->vDecoupeParJour(*entry, cut, nullptr, nullptr);
    return SpansOf(cut);
  };
  EXPECT_THAT(pieces(), ElementsAre("03-04 16:00/20:00", "03-05 07:00/20:00", "03-06 07:00/10:00"));
  model_->vbDefinitHeuresAffichees(u"09", u"17");
  EXPECT_THAT(pieces(), ElementsAre("03-04 16:00/17:00", "03-05 09:00/17:00", "03-06 09:00/10:00"));
  // Leaves the visible hours for the working hours, 08:00 to 18:00, though 09 to 17 was set just
  // before.
  planning_.vDefinitModeHeuresVisibles(0);
  EXPECT_THAT(pieces(), ElementsAre("03-04 16:00/18:00", "03-05 08:00/18:00", "03-06 08:00/10:00"));
}

TEST_F(TimeScale, TheZoomWidensTheScale) {
  planning_.vDefinitUnite(kDay, At("02-18"), 0);
  control_.View().zoom = {40, 600};
  // Until the model is told to follow the zoom, the report is ignored and the unit alone decides.
  EXPECT_EQ(planning_.vnJoursAffiches(), 1);
  planning_.vDefinitSuitZoom(true);
  // The second number divided by the first gives the days that fit, and the scale takes the
  // largest size not above it: 79/40 gives 1, 160/40 gives 3, 559/40 gives 7 and 600/40 gives 14.
  // A huge quotient stops at the month, 29 days in February 2024. Zero or NaN falls back to the
  // unit that was set.
  const struct {
    ZoomReport zoom;
    DisplayUnit unit;
    int days;
  } cases[] = {{{40, 79}, kDay, 1},          {{40, 80}, kSomeDays, 2}, {{40, 160}, kSomeDays, 3},
               {{40, 200}, kWorkingWeek, 5}, {{40, 559}, kWeek, 7},    {{40, 600}, kSomeDays, 14},
               {{1e-300, 1}, kMonth, 29},    {{0, 600}, kDay, 1},      {{NAN, 600}, kDay, 1}};
  for (const auto& c : cases) {
    control_.View().zoom = c.zoom;
    EXPECT_EQ(planning_.vnUniteEffective(), c.unit) << c.zoom.width;
    EXPECT_EQ(planning_.vnJoursAffiches(), c.days) << c.zoom.width;
  }
}

TEST_F(TimeScale, StepsAreRoundedAndAlignDates) {
  // A step between two accepted ones goes down to the lower, as 2000 to 1440. Aligning then goes
  // back to the start of the day, week, half month or month. The exception is 23:59:59, which
  // stands for the end of its day and becomes the next midnight. Neither that nor losing the time
  // of day counts as moved; going back to an earlier day does.
  const struct {
    int asked, step;
    const char *moment, *aligned;
    bool moved;
  } cases[] = {
      {45, 30, "03-20 10:00", "03-20 00:00", false},         {2000, 1440, "03-20 23:59:59", "03-21 00:00", false},
      {3000, 2880, "03-20", "03-20 00:00", false},           {20'000, 10'080, "03-17", "03-11 00:00", true},
      {21'600, 21'600, "03-20", "03-16 00:00", true},        {21'600, 21'600, "03-15", "03-01 00:00", true},
      {21'600, 21'600, "03-01 10:00", "03-01 00:00", false}, {43'200, 43'200, "03-20", "03-01 00:00", true}};
  for (const auto& c : cases) {
    model_->vDefinitPas(c.asked, kFirstTimeStep);
    CXHorodatage moment = At(c.moment);
    // Starts from the opposite of the expected answer, so the check fails if the call leaves it
    // unwritten.
    bool moved = !c.moved;
    model_->vAligneSurPas(moment, &moved);
    EXPECT_EQ(model_->vnPas(kFirstTimeStep), c.step);
    EXPECT_EQ(MomentText(moment), c.aligned);
    EXPECT_EQ(moved, c.moved) << c.asked << ' ' << c.moment;
  }
}

TEST_F(TimeScale, PositionsStayOnTheFirstDay) {
  // The model was built on the 14th and today is now the 15th, yet the positions below still count
  // from midnight on the 14th.
  clock_.Advance(kMillisecondsPerDay);
  planning_.vDefinitSuitZoom(true);
  // Positions count units from midnight and are held within that day: -5 becomes 0, and 10'000'000
  // seconds becomes 86'399. INT_MAX microseconds is about 2147 seconds, or 00:35:47, and comes
  // back exact because the date keeps the fraction that its text leaves out.
  const struct {
    DisplayUnit unit;
    int32_t position;
    const char* moment;
    int32_t back;
    CXDuree step;
  } cases[] = {{kSeconds, 3600, "03-14 01:00", 3600, {1507'000}},
               {kSeconds, 10'000'000, "03-14 23:59:59", 86'399, {1507'000}},
               {kMilliseconds, -5, "03-14 00:00", 0, {1507}},
               {kMilliseconds, 3'600'000, "03-14 01:00", 3'600'000, {1507}},
               {kMicroseconds, INT_MAX, "03-14 00:35:47", INT_MAX, {1, 507'000}}};
  for (const auto& c : cases) {
    // The step is set and read with no zoom report. In these units 1507 is not rounded, and in
    // microseconds it splits into 1 ms and 507'000 ns.
    control_.View().zoom.reset();
    planning_.vDefinitUnite(c.unit, {}, 0);
    model_->vDefinitPas(1507, kFirstTimeStep);
    CXDuree step;
    model_->vnDureePas(step, TimeStepKind::kFirst);
    EXPECT_EQ(step, c.step);

    // The zoom is followed here, but positions must still count in the unit of the case.
    control_.View().zoom = {40, 600};
    CXHorodatage date;
    planning_.vEntierVersDate(c.position, date);
    EXPECT_EQ(MomentText(date), c.moment);
    EXPECT_EQ(planning_.vnDateVersEntier(date), c.back);
  }
  // The unit is still microseconds, so the axis starts at ten seconds. An end before the start is
  // raised to one past it.
  planning_.vDefinitDebutAxeVisible(10'000'000);
  planning_.vDefinitFinAxeVisible(5);
  EXPECT_EQ(planning_.vnFinAxeVisible(), 10'000'001);
  EXPECT_EQ(Displayed(), "03-14 00:00:10/00:00:10");
}

}  // namespace
}  // namespace kz
