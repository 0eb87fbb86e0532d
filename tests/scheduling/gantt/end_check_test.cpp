/*
 * Builds random plans of working hours, absences and linked tasks, and checks the model's results
 * against a slow walk that counts working minutes one at a time. Generate makes a plan, Load puts
 * it into the model, and Plan answers the same questions on its own. Times on the plain side are
 * whole minutes since the start of 2024. The seeds are fixed, so one more draw in Generate changes
 * the plans that follow.
 */
#include <random>

#include "tests/scheduling/support/gantt_fixture.h"

// Generated plans, recalculated by the model and by a plain walk over their minutes, which must agree.
namespace kz {
namespace {

constexpr int64_t kMinutesPerDay = 24 * 60;
// 1 January 2024 was a Monday.
constexpr int kFirstWeekday = 1;
const CXDateHeure kEpoch(2024, 1, 1);

CXHorodatage MomentOf(int64_t minutes) {
  CXHorodatage moment(kEpoch);
  moment.bAjouteMillisecondes(minutes * kMillisecondsPerMinute);
  return moment;
}

// Undoes MomentOf: 2 January at 01:30 gives 1440 + 90 = 1530. The division would drop seconds,
// hence the check first.
int64_t MinutesOf(const CXHorodatage& moment) {
  EXPECT_EQ(moment.TimeOfDay() % kMillisecondsPerMinute, 0u) << MomentText(moment);
  return int64_t{moment.nJourJulien() - kEpoch.nJourJulien()} * kMinutesPerDay +
         moment.TimeOfDay() / kMillisecondsPerMinute;
}

// 510 gives "0830".
std::string HourText(int64_t minutes) { return Format("%02d%02d", minutes / 60, minutes % 60); }

struct Task {
  std::u16string id;
  int64_t start = 0;
  int64_t minutes = 0;  // Of working time.
  // Indexes into the plan's tasks, smaller than this task's own.
  std::vector<std::pair<int, LinkKind>> predecessors;
};

// What a plan says, read without the model.
struct Plan {
  std::vector<std::pair<int64_t, int64_t>> ranges;  // Minutes of the day, the end left out.
  std::array<bool, 7> working_week{};
  std::vector<std::pair<int64_t, int64_t>> absences;  // Minutes, the end left out.
  std::vector<Task> tasks;

  bool Works(int64_t minute) const {
    const int64_t day = minute / kMinutesPerDay;
    const int64_t time = minute % kMinutesPerDay;
    // Sunday is 0 and day 0 a Monday, so day 6 gives (1 + 6) % 7 = 0, a Sunday.
    if (!working_week[(kFirstWeekday + day) % 7]) return false;
    for (const auto& [from, to] : absences) {
      if (from <= minute && minute < to) return false;
    }
    return std::ranges::any_of(ranges,
                               [time](const auto& range) { return range.first <= time && time < range.second; });
  }

  // Ends only if some weekday works, which Generate sees to.
  int64_t FirstWorking(int64_t minute) const {
    while (!Works(minute)) ++minute;
    return minute;
  }

  int64_t End(int64_t start, int64_t minutes) const {
    if (minutes == 0) return FirstWorking(start);
    // Only working minutes are counted down. With work until 18:00 and again from 08:00, 60
    // minutes from 17:30 use 30 on each day, and the end is 08:30, the minute after the last one
    // used.
    for (int64_t minute = start;; ++minute) {
      if (Works(minute) && --minutes == 0) return minute + 1;
    }
  }

  // The sum is in minutes: 08:00 to 12:00 and 13:00 to 17:00 make 480.
  int64_t HoursPerDay() const {
    int64_t total = 0;
    for (const auto& [from, to] : ranges) total += to - from;
    return total;
  }
};

Plan Generate(std::mt19937& random) {
  const auto below = [&random](int64_t limit) { return std::uniform_int_distribution<int64_t>(0, limit - 1)(random); };
  Plan plan;
  // Hours on half hours, in one range or two.
  const int64_t opening = below(20) * 30;
  const int64_t closing = opening + (1 + below(16)) * 30;
  plan.ranges.push_back({opening, closing});
  if (below(2) == 0 && closing + 60 <= 23 * 60) {
    // A gap of at least 30 minutes keeps the two ranges apart, and the cap at 23:30 keeps them
    // within the day.
    const int64_t reopening = closing + (1 + below(4)) * 30;
    plan.ranges.push_back({reopening, std::min<int64_t>(reopening + (1 + below(10)) * 30, 23 * 60 + 30)});
  }
  for (bool& works : plan.working_week) works = below(4) != 0;
  // Forces one working day, or the walks would never end.
  plan.working_week[below(7)] = true;
  // Whole days, and stretches within a day from 01:00 on.
  for (int64_t count = below(4); count > 0; --count) {
    const int64_t day = 60 + below(30);
    if (below(2) == 0) {
      plan.absences.push_back({day * kMinutesPerDay, (day + 1 + below(3)) * kMinutesPerDay});
    } else {
      // Starts between 01:00 and 20:30 and ends by 23:00. It never begins at midnight, which is
      // how Load tells it from whole days.
      const int64_t from = day * kMinutesPerDay + 60 + below(40) * 30;
      plan.absences.push_back({from, std::min(from + (1 + below(12)) * 30, (day + 1) * kMinutesPerDay - 60)});
    }
  }
  const int count = 2 + static_cast<int>(below(8));
  for (int index = 0; index < count; ++index) {
    Task task;
    task.id = u"t" + std::u16string(1, static_cast<char16_t>(u'a' + index));
    task.start = (60 + below(20)) * kMinutesPerDay + below(kMinutesPerDay / 15) * 15;
    task.minutes = below(4) == 0 ? 0 : below(40 * 60);
    // Links come only from earlier tasks, so there is no cycle, and index order is a valid order
    // of calculation.
    for (int other = 0; other < index; ++other) {
      if (below(4) == 0)
        task.predecessors.push_back({other, below(3) == 0 ? LinkKind::kFinishToFinish : LinkKind::kFinishToStart});
    }
    plan.tasks.push_back(task);
  }
  return plan;
}

class GanttEndCheck : public GanttTest {
 protected:
  // Replaces what the model held by the plan.
  void Load(const Plan& plan) {
    model_->vSupprimeTout();
    gantt_.vVideIndisponibilites();
    // Undoes the days off of the plan loaded before; this plan's own follow once the hours are
    // set.
    for (int weekday = 0; weekday < 7; ++weekday) gantt_.vDefinitJourOuvre(weekday, true, nullptr);
    const auto& ranges = plan.ranges;
    const std::string texts[] = {HourText(ranges[0].first), HourText(ranges[0].second),
                                 ranges.size() > 1 ? HourText(ranges[1].first) : "",
                                 ranges.size() > 1 ? HourText(ranges[1].second) : ""};
    const std::u16string wide[] = {Utf8ToUtf16(texts[0]), Utf8ToUtf16(texts[1]), Utf8ToUtf16(texts[2]),
                                   Utf8ToUtf16(texts[3])};
    gantt_.vDefinitHorairesLigne(0, wide[0], wide[1], wide[2], wide[3]);
    for (int weekday = 0; weekday < 7; ++weekday) {
      if (!plan.working_week[weekday]) gantt_.vDefinitJourOuvre(weekday, false, &error_);
    }
    // An absence over days 60 to 62 ends at day 63 here, and is handed over with 62.
    for (const auto& [from, to] : plan.absences) {
      const bool whole_days = from % kMinutesPerDay == 0;
      // Whole days are given as dates, the last one included.
      gantt_.vDefinitIndisponibilite(0, MomentOf(from), MomentOf(whole_days ? to - kMinutesPerDay : to));
    }
    for (const Task& task : plan.tasks) {
      AddTask(task.id.c_str(), "", DurationUnit::kWorkingHours, task.minutes * kMillisecondsPerMinute)
          .SetDebut(MomentOf(task.start));
      // Predecessors have smaller indexes, so the model already holds them.
      for (const auto& [predecessor, kind] : task.predecessors) {
        gantt_.vbAjouteLien(plan.tasks[predecessor].id, task.id, static_cast<int32_t>(kind), &error_);
      }
    }
  }
};

TEST_F(GanttEndCheck, RecalculatedPlansMatchAWalkOverTheirMinutes) {
  std::mt19937 random(20240304);
  for (int round = 0; round < 150; ++round) {
    const Plan plan = Generate(random);
    Load(plan);
    ASSERT_TRUE(gantt_.vbRecalcule(&error_)) << round;

    // The plain schedule, in the order in which the tasks were made, which their links follow.
    std::vector<int64_t> starts, ends;
    for (const Task& task : plan.tasks) {
      int64_t start = task.start;
      int64_t floor = 0;
      bool follows = false;
      for (const auto& [predecessor, kind] : task.predecessors) {
        // A predecessor that ends at closing time lets its successor start at the next working
        // minute.
        const int64_t end = plan.FirstWorking(ends[predecessor]);
        if (kind == LinkKind::kFinishToFinish) {
          floor = std::max(floor, end);
        } else {
          // The first such link replaces the task's own start, even by an earlier moment, and
          // further ones can only move it later. An own start of 500 with ends at 300 and 400
          // gives 400.
          start = follows ? std::max(start, end) : end;
          follows = true;
        }
      }
      starts.push_back(start);
      // Finish-to-finish links can push the end out but leave the start alone.
      ends.push_back(std::max(plan.End(start, task.minutes), floor));
    }

    for (int32_t index = 0; index < model_->vnNombreRendezVous(); ++index) {
      const IDonneesRendezVous& stored = *model_->vpRendezVous(index);
      // Found by id, so the order in which the model keeps its entries does not matter.
      const auto made =
          std::ranges::find(plan.tasks, std::u16string(stored.UID().view()), &Task::id) - plan.tasks.begin();
      EXPECT_EQ(MinutesOf(stored.start), starts[made]) << round << " " << Utf16ToUtf8(stored.UID());
      EXPECT_EQ(MinutesOf(stored.pGetFinEffective(&gantt_.vpiCalculateur())), ends[made])
          << round << " " << Utf16ToUtf8(stored.UID()) << " " << MomentText(stored.start);
    }
  }
}

TEST_F(GanttEndCheck, PartsOfDaysWalkAsHours) {
  std::mt19937 random(7);
  for (int round = 0; round < 150; ++round) {
    const Plan plan = Generate(random);
    Load(Plan{plan.ranges, plan.working_week, plan.absences, {}});
    // An odd number of half days, whose hours are whole minutes.
    const int64_t halves = 1 + 2 * std::uniform_int_distribution<int64_t>(0, 5)(random);
    // The tasks are not loaded; the first one only lends its start.
    const int64_t start = plan.tasks[0].start;
    CXHorodatage end;
    // The duration counts 24 hours for a working day, whatever its hours. With 480 working minutes
    // a day, three halves go in as 36 hours and must match 480 * 3 / 2 = 720 minutes of the walk.
    // Ranges are multiples of 30 minutes, so the halving leaves no remainder.
    gantt_.vpiCalculateur().vCalculeFin(MomentOf(start), halves * kMillisecondsPerDay / 2, DurationUnit::kWorkingDays,
                                        0, end);
    EXPECT_EQ(MinutesOf(end), plan.End(start, plan.HoursPerDay() * halves / 2)) << round;
  }
}

}  // namespace
}  // namespace kz
