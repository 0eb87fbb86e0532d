/*
 * Feeds JSON plans to kzhost gantt and compares the dates it prints for each task once links,
 * working hours and absences are applied. The failure cases share one loop, where each plan is
 * paired with a part of the message it must give.
 */
#include "tests/cli/support/command_fixture.h"

namespace kz {
namespace {

using GanttCommandTest = CommandTest;
using testing::HasSubstr;

TEST_F(GanttCommandTest, PrintsTheRecalculatedPlan) {
  // The days here run from 08:00 to 20:00 and the weekend is skipped: A does 12 of its 16 hours on
  // Friday and 4 on Monday, to 12:00. B takes the 8 hours left that day, so C starts on Tuesday
  // and ends its second day on Wednesday at 20:00. The link without a kind acts as finish to
  // start.
  WriteFile("plan.json", R"({"tasks": [
      {"id": "C", "start": "2024-03-08T08:00:00", "days": 2},
      {"id": "B", "start": "2024-03-08T08:00:00", "hours": 8},
      {"id": "A", "title": "Dig", "start": "2024-03-08T08:00:00", "hours": 16}],
    "links": [{"from": "A", "to": "B"}, {"from": "B", "to": "C", "kind": "FS"}]})");
  EXPECT_EQ(Output({"gantt", "plan.json"}),
            "A\t2024-03-08T08:00:00\t2024-03-11T12:00:00\n"
            "B\t2024-03-11T12:00:00\t2024-03-11T20:00:00\n"
            "C\t2024-03-12T08:00:00\t2024-03-13T20:00:00\n");
}

TEST_F(GanttCommandTest, HoursAndAbsencesApplyToEveryTask) {
  // A needs 10 hours of 8-hour days: 8 on the 4th, none on the 5th, then 08:00 to 09:00 and 10:00
  // to 11:00 on the 6th. An absence given as the same date twice covers that whole day. SS ties
  // only the starts, so B need not wait for A to end.
  WriteFile("plan.json", R"({"hours": [["08:00", "12:00"], ["14:00", "18:00"]],
    "unavailable": [["2024-03-05", "2024-03-05"], ["2024-03-06T09:00:00", "2024-03-06T10:00:00"]],
    "tasks": [{"id": "A", "start": "2024-03-04T08:00:00", "hours": 10},
              {"id": "B", "start": "2024-03-04T08:00:00", "hours": 1}],
    "links": [{"from": "A", "to": "B", "kind": "SS"}]})");
  EXPECT_EQ(Output({"gantt", "plan.json"}),
            "A\t2024-03-04T08:00:00\t2024-03-06T11:00:00\n"
            "B\t2024-03-04T08:00:00\t2024-03-04T09:00:00\n");
}

TEST_F(GanttCommandTest, AFailureNamesThePlan) {
  // Periods of working hours have to leave a gap between them: 08:00 to 12:00 followed by 12:00 to
  // 18:00 is refused.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"tasks": [{"id": "A", "start": "2024-03-04T08:00:00"}]})", "error 700055"},
      {R"({"tasks": [{"id": "A", "start": "2024-03-04T08:00:00", "hours": 1},
                     {"id": "A", "start": "2024-03-04T08:00:00", "hours": 1}]})",
       "error 700052"},
      {R"({"tasks": [{"id": "A", "start": "2024-03-04T08:00:00", "hours": 1},
                     {"id": "B", "start": "2024-03-04T08:00:00", "hours": 1}],
           "links": [{"from": "A", "to": "B"}, {"from": "B", "to": "A"}]})",
       "error 700047"},
      {R"({"tasks": [{"id": "A", "start": "2024-03-04T08:00:00", "hours": 1},
                     {"id": "B", "start": "2024-03-04T08:00:00", "hours": 1}],
           "links": [{"from": "A", "to": "B", "kind": "XX"}]})",
       "FS, SS, FF or SF"},
      {R"({"tasks": [{"id": "A", "start": "2024-03-04T08:00:00", "hours": 1}],
           "links": [{"from": "Z", "to": "A"}]})",
       "'Z', which is no task"},
      {R"({"hours": [["8h", "12:00"]]})", "error 700007"},
      {R"({"tasks": [{"id": "A", "start": "yesterday", "hours": 1}]})", "yesterday"},
      {R"({"tasks": )", "bad JSON"},
      {"[]", "the plan is an object"},
      {R"({"version": 22})", "\"version\" is no part of a plan"},
      // The library would keep its own hours, or a period that covers nothing, and say nothing.
      {R"({"hours": [["20:00", "08:00"]]})", "\"hours\" must run forwards"},
      {R"({"hours": [["08:00", "12:00"], ["12:00", "18:00"]]})", "\"hours\" must run forwards"},
      {R"({"unavailable": [["2024-03-06", "2024-03-05"]]})", "ends before it starts"},
  };
  for (const auto& [plan, message] : cases) {
    WriteFile("plan.json", plan);
    // FailureOf also requires status 1, so a bad plan is a failure and not wrong usage.
    const std::string failure = FailureOf({"gantt", "plan.json"});
    EXPECT_THAT(failure, HasSubstr("plan.json: ")) << plan;
    EXPECT_THAT(failure, HasSubstr(message)) << plan;
  }
  EXPECT_THAT(FailureOf({"gantt", "missing.json"}), HasSubstr("missing.json: "));
}

}  // namespace
}  // namespace kz
