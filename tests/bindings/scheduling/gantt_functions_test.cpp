/*
 * Runs the Gantt functions by number on a chart control: adding tasks, linking them, recalculating
 * the plan, exporting it and setting working time. Tasks are built by a helper and read back as
 * short texts of id and span, so most expectations are worked-out schedules. These rest on a
 * working day from 08:00 to 20:00, twelve hours, and on a free weekend, unless a test sets other
 * hours.
 */
#include <sstream>

#include "host/controls/gantt_control.h"
#include "tests/bindings/scheduling/agenda_fixture.h"

namespace kz {
namespace {

using testing::ElementsAre;

class GanttFunctions : public AgendaLibraryTest {
 protected:
  // Properties of a TâcheGantt and a LienGantt.
  static constexpr uint32_t kId = 246, kTaskTitle = 247, kTaskStart = 249, kHours = 250, kRow = 251, kDays = 254,
                            kMilestone = 257, kTaskEnd = 260, kFirst = 262, kSecond = 263;

  // The base class has already built an agenda control by now; Show replaces both the control and
  // the model taken from it.
  GanttFunctions() { Show<host::GanttControl>(); }

  // Asks the current model each time, so it follows Show. It dereferences without a check and
  // needs a model that has a Gantt part.
  IModeleGantt& Gantt() { return *model_->vpiGantt(); }

  // A positive number of days decides the length and the hours are then ignored, so only one of
  // the two properties is written.
  Value Task(const char16_t* id, const char* start, double hours, double days = 0) {
    Value task = library_.Create(registration::kTacheGantt);
    library_.Set(task, kId, id);
    library_.Set(task, kTaskTitle, id);
    library_.Set(task, kTaskStart, At(start));
    if (days > 0) {
      library_.Set(task, kDays, days);
    } else {
      library_.Set(task, kHours, hours);
    }
    return task;
  }

  Texts Schedule(const Value& tasks) {
    Texts spans;
    for (const Value& task : tasks.Items()) {
      spans.push_back(library_.Get(task, kId).AsUtf8() + " " +
                      SpanText(library_.Get(task, kTaskStart).AsDate(), library_.Get(task, kTaskEnd).AsDate()));
    }
    return spans;
  }
};

TEST_F(GanttFunctions, APlanIsAddedLinkedAndRecalculated) {
  // The tasks go in backwards and all start on the same morning, so the right order can come only
  // from the links and the recalculation.
  Call(43, {Task(u"C", "03-08 08:00", 0, 2)});
  Call(43, {Task(u"B", "03-08 08:00", 8)});
  Call(43, {Task(u"A", "03-08 08:00", 16)});
  Call(39, {u"A", u"B"});
  const Value link = library_.Create(registration::kLienGantt);
  library_.Set(link, kFirst, u"B");
  library_.Set(link, kSecond, u"C");
  Call(39, {link});
  Call(31);
  // 03-08 is a Friday. A works 12 hours that day and 4 on Monday, to 12:00; B takes the 8 hours
  // left on Monday; C fills Tuesday and Wednesday.
  EXPECT_THAT(Schedule(Call(38)),
              ElementsAre("A 03-08 08:00/03-11 12:00", "B 03-11 12:00/20:00", "C 03-12 08:00/03-13 20:00"));
  EXPECT_THAT(Schedule(Call(38, {At("03-12"), At("03-12")})), ElementsAre("C 03-12 08:00/03-13 20:00"));

  // The id picks the link that leads to C. An id that no link has gives an empty list, not an
  // error.
  const Value links = Call(40, {1, u"C"});
  ASSERT_EQ(links.Items().size(), 1u);
  EXPECT_EQ(library_.Get(links.Items()[0], kFirst).AsUtf8(), "B");
  EXPECT_EQ(Call(40).Items().size(), 2u);
  EXPECT_TRUE(Call(40, {1, u"nobody"}).Items().empty());
  EXPECT_EQ(Failing(40, {2}), ErrorId::kInvalidValue);

  // This closes the ring A, B, C, A. Adding the link is accepted, and the recalculation is what
  // reports the cycle.
  Call(39, {u"C", u"A"});
  EXPECT_EQ(Failing(31), ErrorId::kLinkCycle);
  // Links are removed by a pair of ids or by a link value. Of the three, the one from A to B
  // remains.
  Call(41, {u"C", u"A"});
  Call(41, {link});
  EXPECT_EQ(Gantt().vnNombreLiens(), 1);
}

// Each task goes out with the end that the chart shows, and a period takes the tasks whose working time meets it.
TEST_F(GanttFunctions, AnExportWritesTheEndsOfTheChart) {
  Call(43, {Task(u"A", "03-08 08:00", 16)});
  Call(43, {Task(u"B", "03-08 08:00", 8)});
  Call(43, {Task(u"F", "03-08 08:00", 1)});
  Call(39, {u"A", u"B"});
  Call(39, {u"A", u"F", 2});
  Call(31);
  const auto dates = [](const Value& calendar) {
    Texts lines;
    std::istringstream text(calendar.AsUtf8());
    for (std::string line; std::getline(text, line);) {
      // Lines end in CR LF and getline stops at LF, so the last character, the CR, is cut off.
      if (line.starts_with("DTSTART") || line.starts_with("DTEND")) lines.push_back(line.substr(0, line.size() - 1));
    }
    return lines;
  };
  // A, then B after it, then F, which must end with A.
  const Texts a_and_f = {"DTSTART:20240308T080000", "DTEND:20240311T120000"};
  const Texts b = {"DTSTART:20240311T120000", "DTEND:20240311T200000"};
  // F has one hour of work, yet goes out from Friday 08:00 to the end of A, as its link ties the
  // two ends.
  const Texts chart = {a_and_f[0], a_and_f[1], b[0], b[1], a_and_f[0], a_and_f[1]};
  EXPECT_EQ(dates(Call(50)), chart);
  EXPECT_EQ(dates(Call(50, {At("03-08")})), chart);
  // Until 11:00 on Monday A is still at work and B has not begun. From 12:30 on A is over, which
  // leaves B alone.
  EXPECT_EQ(dates(Call(50, {At("03-11"), At("03-11 11:00")})), (Texts{a_and_f[0], a_and_f[1], a_and_f[0], a_and_f[1]}));
  EXPECT_EQ(dates(Call(50, {At("03-11 12:30"), At("03-12")})), b);
}

TEST_F(GanttFunctions, TasksAreFoundByIdAndChangedInPlace) {
  Call(43, {Task(u"T", "03-04 08:00", 4)});
  const Value task = Call(34, {u"T"});
  EXPECT_EQ(library_.Get(task, kRow).AsInt(), 1);
  // The task from function 34 is the stored one. Six hours are half of a twelve-hour day, and the
  // end moves to 14:00 without a recalculation.
  library_.Set(task, kHours, 6.0);
  EXPECT_DOUBLE_EQ(library_.Get(task, kDays).AsReal(), 0.5);
  EXPECT_EQ(MomentText(library_.Get(task, kTaskEnd).AsDate()), "03-04 14:00");
  EXPECT_EQ(Failing(34, {u"U"}), ErrorId::kUnknownTask);
  EXPECT_EQ(Failing(32, {u"U"}), ErrorId::kUnknownTask);
  Call(32, {u"T"});
  EXPECT_EQ(model_->vnNombreRendezVous(), 0);
}

TEST_F(GanttFunctions, AddingATaskReportsItsChecks) {
  EXPECT_EQ(Failing(43, {Task(u"", "03-04 08:00", 1)}), ErrorId::kTaskWithoutId);
  Value beyond = Task(u"far", "03-04 08:00", 1);
  // The chart is still empty, as the task without an id was refused, so row 3 lies too far down.
  library_.Set(beyond, kRow, 3);
  EXPECT_EQ(Failing(43, {beyond}), ErrorId::kTaskRowOutOfRange);
  // A RendezVous is no task, and says nothing.
  EXPECT_EQ(Failing(43, {WeeklyMeeting()}), ErrorId::kNone);

  Value milestone = Task(u"m", "03-04 00:00", 0);
  library_.Set(milestone, kMilestone, true);
  EXPECT_EQ(Failing(43, {milestone}), ErrorId::kNone);
  // A warning does not stop the addition: the milestone is the one entry counted below, the
  // meeting having been passed over.
  ASSERT_EQ(vm_.warnings().size(), 1u);
  EXPECT_EQ(vm_.warnings()[0].Id(), ErrorId::kMilestoneNotVisible);
  EXPECT_EQ(model_->vnNombreRendezVous(), 1);
}

TEST_F(GanttFunctions, RowsGetHoursAndAbsences) {
  Call(43, {Task(u"T", "03-04 08:00", 7)});
  Call(44, {1, u"20240304140000", u"20240304160000"});
  Call(31);
  const Value task = Call(34, {u"T"});
  // Six hours fit before the absence at 14:00, and the seventh runs from 16:00 to 17:00.
  EXPECT_EQ(MomentText(library_.Get(task, kTaskEnd).AsDate()), "03-04 17:00");
  EXPECT_EQ(Failing(44, {1, u"2024033209", u"20240305"}), ErrorId::kInvalidDate);

  Call(45, {1, u"08", u"12", u"14", u"18"});
  // With the absence still in force Monday gives 08 to 12 and 16 to 18, six hours, so the last
  // hour falls on Tuesday from 08:00. The new hours apply at once.
  EXPECT_EQ(MomentText(library_.Get(task, kTaskEnd).AsDate()), "03-05 09:00");
  EXPECT_EQ(Failing(45, {1, u"08", u"12", u"", u""}), ErrorId::kInvalidTime);
  EXPECT_EQ(Failing(45, {1, u"8h", u"12"}), ErrorId::kInvalidTime);
  // A second start without its end is not checked, and the row refuses it.
  EXPECT_EQ(Failing(45, {1, u"09", u"17", u"13"}), ErrorId::kNone);
  EXPECT_EQ(MomentText(library_.Get(task, kTaskEnd).AsDate()), "03-05 09:00");

  // Clears the absences along with the tasks. The function above counted this row as 1, the model
  // counts it as 0.
  Call(33);
  EXPECT_EQ(model_->vnNombreRendezVous(), 0);
  EXPECT_FALSE(Gantt().vbIndisponible(0, At("03-04 15:00")));
}

TEST_F(GanttFunctions, TheWorkingWeekAndTheDisplay) {
  // Sunday is day 7 for the function and day 0 for the model; Monday is 1 for both. Day 8 lies
  // outside the week and is let pass.
  Call(36, {7, true});
  EXPECT_TRUE(Gantt().vbJourOuvre(0));
  Call(36, {8, false});
  Call(36, {1, false});
  EXPECT_FALSE(Gantt().vbJourOuvre(1));
  EXPECT_EQ(Failing(35, {100}), ErrorId::kInvalidValue);
  Call(35, {104, 3});
  EXPECT_EQ(model_->vpiPlanning()->vnUniteEffective(), DisplayUnit::kSomeDays);
  EXPECT_EQ(Failing(37, {u"2024031"}), ErrorId::kInvalidDate);
  Call(37, {u"20240311"});
  CXHorodatage first;
  model_->vPremiereDateAffichee(first);
  EXPECT_EQ(MomentText(first).substr(0, 5), "03-11");
}

TEST_F(GanttFunctions, TheControlKeepsThreeImages) {
  // The cast holds because the constructor has shown a GanttControl.
  auto& chart = static_cast<host::GanttControl&>(*control_);
  const host::GanttImages fresh = chart.SaveImages();
  // Three different numbers go into the three layers, so an image loaded into the wrong layer
  // would show.
  Gantt().vDefinitOptionGantt(5);
  model_->vpiPlanning()->vDefinitOptionPlanning(6);
  model_->vDefinitOption1(7);
  const host::GanttImages changed = chart.SaveImages();
  EXPECT_NE(changed.gantt, fresh.gantt);

  ASSERT_TRUE(chart.LoadImages(fresh, nullptr));
  EXPECT_EQ(Gantt().vnOptionGantt(), 1);
  EXPECT_EQ(model_->vpiPlanning()->vnOptionPlanning(), 0);
  EXPECT_EQ(model_->vnOption1(), 1);

  // The 2 given here must still be the number of resources after the images of the other chart are
  // loaded.
  const auto other = MakeRef<host::GanttControl>(library_, 2);
  ASSERT_TRUE(other->LoadImages(changed, nullptr));
  EXPECT_EQ(other->Chart().vnOptionGantt(), 5);
  EXPECT_EQ(other->Planning().vnOptionPlanning(), 6);
  EXPECT_EQ(other->Planning().vnNombreRessources(), 2);
}

TEST_F(GanttFunctions, OtherControlsAreRefused) {
  // This control's model has no Gantt part, so Gantt() must not be used until the chart is shown
  // again.
  Show<host::PlanningControl>();
  for (const uint32_t function : {31u, 33u, 38u, 40u}) EXPECT_EQ(Failing(function), ErrorId::kControlHasNoModel);
  Show<host::GanttControl>();
  // The control is right this time; an argument that is no link is refused with the same error id.
  EXPECT_EQ(Failing(39, {WeeklyMeeting()}), ErrorId::kControlHasNoModel);
}

}  // namespace
}  // namespace kz
