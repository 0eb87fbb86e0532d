/*
 * Checks the calculator that turns a start and a working duration into an end, and two moments
 * back into a duration. EndOf runs it on row 0, whose time is shaped by the open weekdays, the
 * hours of the chart or the row, the days off that the control reports and the absences of the
 * row. The tests change one of these sources and compare the resulting end. Unless a test says
 * otherwise, work runs from 08:00 to 20:00, Monday to Friday; 4 March 2024 is a Monday.
 */
#include "tests/scheduling/support/gantt_fixture.h"

namespace kz {
namespace {

using Unit = DurationUnit;

class GanttWorkingTime : public GanttTest {};

TEST_F(GanttWorkingTime, EndsFollowWorkingHours) {
  struct Case {
    const char* name;
    const char* start;
    Unit unit;
    int64_t duration;
    const char* end;
  };
  // A fraction of a working day is a fraction of its 12 hours, although kDay itself is 24 hours:
  // three quarters are 9 hours, so 08:00 gives 17:00. Six hours from Friday 16:00 use 4 that day
  // and 2 on Monday, ending at 10:00.
  const Case cases[] = {
      {"stops on the day's end", "03-04 08:00", Unit::kWorkingHours, 12 * kHour, "03-04 20:00"},
      {"crosses a weekend", "03-08 16:00", Unit::kWorkingHours, 6 * kHour, "03-11 10:00"},
      {"sixteen hours from Friday", "03-08 08:00", Unit::kWorkingHours, 16 * kHour, "03-11 12:00"},
      {"keeps every millisecond", "03-04 08:00", Unit::kWorkingHours, 12 * kHour + 10 * 60'000, "03-05 08:10"},
      {"starts at the next opening", "03-09 10:00", Unit::kWorkingHours, 2 * kHour, "03-11 10:00"},
      {"nothing to work ends at the next opening", "03-04 21:00", Unit::kWorkingHours, 0, "03-05 08:00"},
      {"two days from Friday", "03-08 08:00", Unit::kWorkingDays, 2 * kDay, "03-11 20:00"},
      {"one day stays on its day", "03-04 08:00", Unit::kWorkingDays, kDay, "03-04 20:00"},
      {"half a day is six hours", "03-04 08:00", Unit::kWorkingDays, kDay / 2, "03-04 14:00"},
      {"three quarters come before one day", "03-04 08:00", Unit::kWorkingDays, kDay * 3 / 4, "03-04 17:00"},
      {"two and a half days", "03-04 08:00", Unit::kWorkingDays, kDay * 5 / 2, "03-06 14:00"},
      {"two and three quarter days", "03-04 08:00", Unit::kWorkingDays, kDay * 11 / 4, "03-06 17:00"},
      {"plain milliseconds", "03-08 16:00", Unit::kMilliseconds, 6 * kHour, "03-08 22:00"},
      {"less than nothing counts back from the next opening", "03-09 10:00", Unit::kWorkingHours, -kHour,
       "03-11 07:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(EndOf(c.start, c.unit, c.duration), c.end) << c.name;
}

// A provider of the second version, which is not asked for days off.
class UnitFlagsOnlyView final : public IFournisseurSelectionPlanning {
 public:
  int vnGenre() const override { return kVersionWithUnitFlags; }
  // Every day is reported as off, so if this provider were asked, no work could be placed at all.
  bool vbJourNonOuvre(const CXHorodatage& /*day*/) override { return true; }
};

TEST_F(GanttWorkingTime, TheControlsDaysOffAreNotWorked) {
  // Monday 11 and Wednesday 13 March are off. 16 hours from Friday then end on Tuesday at 12:00,
  // and three days fall on Friday, Tuesday and Thursday.
  control_.View().holidays = {At("03-11"), At("03-13")};
  EXPECT_EQ(EndOf("03-08 08:00", Unit::kWorkingHours, 16 * kHour), "03-12 12:00");
  EXPECT_EQ(EndOf("03-08 08:00", Unit::kWorkingDays, 3 * kDay), "03-14 20:00");
  CXHorodatage moment = At("03-09 10:00");
  gantt_.vpiCalculateur().vAjusteSurTempsTravail(0, moment);
  EXPECT_EQ(MomentText(moment), "03-12 08:00");
  int64_t worked = 0;
  gantt_.vpiCalculateur().vCalculeDuree(At("03-08 08:00"), At("03-12 12:00"), Unit::kWorkingHours, 0, worked);
  EXPECT_EQ(worked, 16 * kHour);

  planning_.vDefinitFournisseur(MakeRef<UnitFlagsOnlyView>().get());
  // Monday counts as worked again, which shows that the answer of the new provider was not used.
  EXPECT_EQ(EndOf("03-08 08:00", Unit::kWorkingHours, 16 * kHour), "03-11 12:00");
}

TEST_F(GanttWorkingTime, LongWalksKeepEveryRowHour) {
  gantt_.vDefinitHorairesLigne(0, u"08", u"12", u"14", u"18");
  // The row works 8 hours a day, so 480 hours are 60 days or 12 full weeks, ending on a Friday.
  // One hour lost per day or at the break would shift this end.
  EXPECT_EQ(EndOf("03-04 08:00", Unit::kWorkingHours, 480 * kHour), "05-24 18:00");
  EXPECT_EQ(EndOf("03-04 11:00", Unit::kWorkingHours, 2 * kHour), "03-04 15:00");
  EXPECT_THAT(Heard(), testing::ElementsAre("vSurHorairesLigne"));
}

TEST_F(GanttWorkingTime, AbsencesTakeTheirTimeOut) {
  gantt_.vDefinitIndisponibilite(0, At("03-04 14:00"), At("03-04 16:00"));
  // Six hours fit before the absence and the seventh is worked from 16:00 to 17:00.
  EXPECT_EQ(EndOf("03-04 08:00", Unit::kWorkingHours, 7 * kHour), "03-04 17:00");
  EXPECT_EQ(EndOf("03-04 08:00", Unit::kWorkingHours, 10 * kHour), "03-04 20:00");
  EXPECT_EQ(EndOf("03-04 08:00", Unit::kWorkingHours, 2 * kHour), "03-04 10:00");

  // An end at midnight includes that whole day, so equal bounds take out all of 5 March. The
  // absence adds to the earlier one.
  gantt_.vDefinitIndisponibilite(0, At("03-05 00:00"), At("03-05 00:00"));
  // The two hours missing on 4 March do not cost the day: it still counts as one of the two, and 6
  // March is the other.
  EXPECT_EQ(EndOf("03-04 08:00", Unit::kWorkingDays, 2 * kDay), "03-06 20:00");
  EXPECT_EQ(EndOf("03-04 20:00", Unit::kWorkingHours, kHour), "03-06 09:00");
  EXPECT_THAT(Heard(), testing::ElementsAre("vSurIndisponibilite", "vSurIndisponibilite"));
  // A row that does not exist has no absences.
  gantt_.vDefinitIndisponibilite(5, At("03-04 00:00"), At("03-29 00:00"));
  EXPECT_TRUE(Heard().empty());
}

TEST_F(GanttWorkingTime, MomentsMoveToTheNextWorkingOne) {
  gantt_.vDefinitIndisponibilite(0, At("03-11 00:00"), At("03-11 00:00"));
  // The end at midnight covers 1 January as well, so the next working moment is 2 January at
  // 08:00.
  gantt_.vDefinitIndisponibilite(0, At("03-12 14:00"), At("2025-01-01 00:00"));
  // A moment already in working hours stays as it is. 20:00 moves on, because no work can start at
  // the closing time.
  const std::pair<const char*, const char*> cases[] = {
      {"03-04 09:30", "03-04 09:30"}, {"03-04 07:00", "03-04 08:00"},      {"03-04 20:00", "03-05 08:00"},
      {"03-09 12:00", "03-12 08:00"}, {"03-12 15:00", "2025-01-02 08:00"},
  };
  for (const auto& [moment, adjusted] : cases) {
    CXHorodatage moved = At(moment);
    gantt_.vpiCalculateur().vAjusteSurTempsTravail(0, moved);
    EXPECT_EQ(MomentText(moved), adjusted) << moment;
  }
  EXPECT_FALSE(gantt_.vbIndisponible(0, At("03-12 13:59")));
  EXPECT_TRUE(gantt_.vbIndisponible(0, At("03-12 14:00")));
}

TEST_F(GanttWorkingTime, AWeekWithoutWorkGivesUp) {
  // The loop closes Monday to Friday while the weekend is already closed. The last call is
  // refused, since one weekday must stay open, and Friday remains worked.
  for (int32_t weekday = 1; weekday <= 5; ++weekday) gantt_.vDefinitJourOuvre(weekday, false, &error_);
  EXPECT_EQ(error_.Id(), ErrorId::kNoWorkingDay);
  EXPECT_TRUE(gantt_.vbJourOuvre(5));
  gantt_.vDefinitIndisponibilite(0, At("03-01 00:00"), At("9000-01-01 00:00"));
  // With no working time within reach, the search stops and the duration is added as plain time:
  // 08:00 plus 2 hours. A moment to adjust is left unchanged for the same reason.
  EXPECT_EQ(EndOf("03-04 08:00", Unit::kWorkingHours, 2 * kHour), "03-04 10:00");
  CXHorodatage moment = At("03-04 09:00");
  gantt_.vpiCalculateur().vAjusteSurTempsTravail(0, moment);
  EXPECT_EQ(MomentText(moment), "03-04 09:00");
}

TEST_F(GanttWorkingTime, AnEndlessAbsenceLeavesTheWorkDoneBeforeIt) {
  gantt_.vDefinitIndisponibilite(0, At("03-12 14:00"), At("9000-01-01 00:00"));
  // 78 hours are worked up to 12 March 14:00; the 22 left cannot be, and run on from there.
  EXPECT_EQ(EndOf("03-04 08:00", Unit::kWorkingHours, 100 * kHour), "03-13 12:00");
}

TEST_F(GanttWorkingTime, AWalkEndsWithTheCalendar) {
  // Days that all work, and more hours than they hold.
  for (int32_t weekday = 0; weekday < 7; ++weekday) gantt_.vDefinitJourOuvre(weekday, true, nullptr);
  CXHorodatage end;
  // The duration is far greater than what the calendar can hold, so the walk must stop at the
  // closing time of its last day without overflowing.
  gantt_.vpiCalculateur().vCalculeFin(At("9999-12-30 08:00"), int64_t{1} << 60, Unit::kWorkingHours, 0, end);
  EXPECT_EQ(MomentText(end), "9999-12-31 20:00");
  gantt_.vpiCalculateur().vCalculeFin(At("2024-03-08 08:00"), 3'000'000 * kDay, Unit::kWorkingDays, 0, end);
  EXPECT_EQ(MomentText(end), "9999-12-31 20:00");
  // The end still holds the result of the call before, so this also shows that an invalid start
  // overwrites it.
  gantt_.vpiCalculateur().vCalculeFin(CXHorodatage(), kHour, Unit::kWorkingHours, 0, end);
  EXPECT_FALSE(end.IsValid());
}

TEST_F(GanttWorkingTime, DurationsBetweenMoments) {
  gantt_.vDefinitHorairesLigne(0, u"08", u"12", u"14", u"18");
  // Row -1 uses the hours of the chart: Friday gives 12 and Monday 4. Row 0 has a break from 12:00
  // to 14:00, so 13:00 to 15:00 is one hour.
  const struct {
    const char* start;
    const char* end;
    Unit unit;
    int32_t row;
    int64_t duration;
  } cases[] = {
      {"03-08 08:00", "03-11 12:00", Unit::kWorkingHours, -1, 16 * kHour},
      {"03-08 21:00", "03-11 12:00", Unit::kWorkingHours, -1, 4 * kHour},
      {"03-04 13:00", "03-04 15:00", Unit::kWorkingHours, 0, kHour},
      {"03-08 08:00", "03-11 08:00", Unit::kWorkingDays, 0, kDay},
      {"03-08 08:00", "03-10 07:00", Unit::kWorkingDays, 0, 23 * kHour},
      {"03-08 08:00", "03-11 08:00", Unit::kMilliseconds, 0, 3 * kDay},
  };
  for (const auto& c : cases) {
    int64_t duration = 0;
    // Working days are measured as elapsed time less days off. From Friday 08:00 to Sunday 07:00,
    // 47 hours pass, and taking out 24 leaves 23.
    gantt_.vpiCalculateur().vCalculeDuree(At(c.start), At(c.end), c.unit, c.row, duration);
    EXPECT_EQ(duration, c.duration) << c.start << " " << c.end;
  }
}

TEST_F(GanttWorkingTime, HoursOfOneDayAreCutByAbsences) {
  gantt_.vDefinitIndisponibilite(0, At("03-04 14:00"), At("03-04 16:00"));
  CXHorodatage start, end;
  gantt_.vHorairesJourFinCoupee(0, At("03-04"), start, end);
  // The absence lies inside the day and work goes on after it, so the end is not cut.
  EXPECT_EQ(TimeText(end), "20:00");
  gantt_.vDefinitHorairesLigne(0, u"08", u"15", {}, {});
  // With hours that stop at 15:00, the absence reaches past the end of the day and the day now
  // ends where it begins, at 14:00.
  gantt_.vHorairesJourFinCoupee(0, At("03-04"), start, end);
  EXPECT_EQ(TimeText(start) + "-" + TimeText(end), "08:00-14:00");
  gantt_.vHorairesJourDebutRepousse(0, At("03-04"), start, end);
  // The start is only pushed back by an absence that covers it, and this one begins later.
  EXPECT_EQ(TimeText(start), "08:00");
  EXPECT_FALSE(gantt_.vbPauseRessource(0, start, end));
}

}  // namespace
}  // namespace kz
