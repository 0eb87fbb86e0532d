/*
 * Reads a plan in JSON, builds a Gantt chart from it in the library, and prints the id, start and
 * end of each task after a recalculation. RunGantt sets the order: ReadPlan checks the outline,
 * SetHours and SetAbsences set up the chart's row, then AddTask and AddLink fill it. Tasks must go
 * in before links, because AddLink checks both ends against the ids that AddTask has gathered. The
 * lines are printed only when the whole run has succeeded.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/text/encoding.h"
#include "foundation/text/format.h"
#include "host/cli/commands/command.h"
#include "host/cli/conventions/date_times.h"
#include "host/cli/conventions/files.h"
#include "host/cli/conventions/progress.h"
#include "host/cli/conventions/tsv.h"
#include "host/controls/gantt_control.h"

namespace kz::host {
namespace {

using Json = nlohmann::json;

// The library's functions, and the properties of a TâcheGantt.
constexpr uint32_t kRecalculate = 31;
constexpr uint32_t kListTasks = 38;
constexpr uint32_t kAddLink = 39;
constexpr uint32_t kAddTask = 43;
constexpr uint32_t kSetRowAbsence = 44;
constexpr uint32_t kSetRowHours = 45;
constexpr uint32_t kId = 246;
constexpr uint32_t kTitle = 247;
constexpr uint32_t kStart = 249;
constexpr uint32_t kHours = 250;
constexpr uint32_t kDays = 254;
// Only read here, after the recalculation. A plan gives a start, and hours or days.
constexpr uint32_t kEnd = 260;

// Every task lies on the control's one row.
constexpr int32_t kRow = 1;

struct GanttOptions {
  std::string plan;
};

// What a plan may hold.
constexpr std::string_view kPlanKeys[] = {"hours", "unavailable", "tasks", "links"};

// The kinds of link, in the library's order.
constexpr std::string_view kLinkKinds[] = {"FS", "SS", "FF", "SF"};

// Returns the failure instead of throwing it, so that ReadPlan can wrap it in another that names
// the file.
Failure Invalid(const std::string& what) { return Failure("not a plan: " + what); }

// Reads a text that must be there; a missing key and a value of another type get the same message.
// The owner says where to look, as in: task 'A' needs "start" as a text.
std::string TextOf(const Json& json, const char* key, const std::string& owner) {
  const auto found = json.find(key);
  if (found == json.end() || !found->is_string()) throw Invalid(owner + " needs \"" + key + "\" as a text");
  return found->get<std::string>();
}

CXDateHeure MomentOf(const std::string& text, const std::string& owner) {
  const std::optional<CXDateHeure> moment = ParseDateTime(text);
  if (!moment) throw Invalid(owner + ": '" + text + "' is not a date such as 2024-03-04T09:00:00");
  return *moment;
}

// "08:00" becomes "0800", as the library writes times.
std::u16string LibraryTime(const Json& time) {
  if (!time.is_string()) throw Invalid("an hour is a text such as \"08:00\"");
  std::string digits = time.get<std::string>();
  std::erase(digits, ':');
  return Utf8ToUtf16(digits);
}

// A date, or a date and time, as the library reads it.
std::u16string LibraryMoment(const Json& bound) {
  if (!bound.is_string()) throw Invalid("\"unavailable\" holds pairs of dates");
  const std::string text = bound.get<std::string>();
  const CXDateHeure moment = MomentOf(text, "\"unavailable\"");
  const std::string date = Format("%04d%02d%02d", moment.Year(), moment.Month(), moment.Day());
  // The letter T decides whether the time is written: "2024-03-04" gives 20240304, and
  // "2024-03-04T09:00:00" gives 20240304090000.
  const bool timed = text.find('T') != std::string::npos;
  return Utf8ToUtf16(timed ? date + Format("%02d%02d%02d", moment.Hour(), moment.Minute(), moment.Second()) : date);
}

// A time that the library has read, as HHMMSS, so that times compare as texts.
std::string ClockOf(const std::u16string& time) {
  // "0800" becomes "080000", so a time without seconds compares rightly with one that has them.
  std::string digits = Utf16ToUtf8(time).substr(0, 6);
  digits.resize(6, '0');
  return digits;
}

// Passes the ranges as one flat list after the chart and the row: 08:00 to 12:00 and 13:00 to
// 17:00 go as 0800, 1200, 1300, 1700. A single range gives two texts.
void SetHours(Library& library, const Ref<GanttControl>& chart, const Json& hours) {
  if (!hours.is_array() || hours.empty() || hours.size() > 2) throw Invalid("\"hours\" holds one or two ranges");
  Library::Values arguments = {chart, kRow};
  std::vector<std::string> clocks;
  for (const Json& range : hours) {
    if (!range.is_array() || range.size() != 2) throw Invalid("a range of \"hours\" is a pair of times");
    for (const Json& time : range) {
      const std::u16string text = LibraryTime(time);
      // Each time is kept twice: as the library takes it, and in the six-digit form that the order
      // check below compares.
      clocks.push_back(ClockOf(text));
      arguments.push_back(text);
    }
  }
  library.Call(kSetRowHours, arguments);
  // The library keeps the hours it had when they are out of order, and says nothing.
  if (!std::ranges::is_sorted(clocks, std::less_equal<>())) {
    // With less_equal as the comparison, equal neighbours count as out of order too. So 08:00 to
    // 12:00 followed by 12:00 to 17:00 is refused.
    throw Invalid("\"hours\" must run forwards: each range ends after it starts, and a second starts after the first");
  }
}

// A period's end on a date alone, or at midnight, takes in the whole of that day.
std::u16string LastMomentOf(const std::u16string& bound) {
  // The bound comes from LibraryMoment, as 8 or 14 digits. Both 20240305 and 20240305000000 become
  // 20240305235959, while 20240305120000 stays as it is.
  const std::u16string date = bound.substr(0, 8);
  return bound.size() == 8 || bound.substr(8) == u"000000" ? date + u"235959" : bound;
}

void SetAbsences(Library& library, const Ref<GanttControl>& chart, const Json& periods) {
  if (!periods.is_array()) throw Invalid("\"unavailable\" is a list of pairs of dates");
  for (const Json& period : periods) {
    if (!period.is_array() || period.size() != 2) throw Invalid("a period of \"unavailable\" is a pair of dates");
    const std::u16string from = LibraryMoment(period[0]);
    const std::u16string to = LibraryMoment(period[1]);
    // Both sides are 14 digits here, so comparing them as texts compares them as moments. A period
    // from 20240305 to 20240305 passes, since 20240305000000 comes before 20240305235959: it is
    // one whole day.
    if (std::u16string(from).append(14 - from.size(), u'0') > LastMomentOf(to)) {
      throw Invalid("a period of \"unavailable\" ends before it starts");
    }
    // The library gets the bounds as LibraryMoment wrote them; the filled-out forms serve the
    // check alone.
    library.Call(kSetRowAbsence, {chart, kRow, from, to});
  }
}

// The ids of the plan's tasks.
using TaskIds = std::unordered_set<std::string>;

void AddTask(Library& library, const Ref<GanttControl>& chart, const Json& task, TaskIds& ids) {
  if (!task.is_object()) throw Invalid("a task is an object");
  const std::string id = TextOf(task, "id", "a task");
  // Recorded for AddLink, which accepts only ends found in this set.
  ids.insert(id);
  const std::string owner = "task '" + id + "'";
  const Value value = library.Create(registration::kTacheGantt);
  library.Set(value, kId, Utf8ToUtf16(id));
  // The id stands in for a title that is absent. A title that is there but is no text is still an
  // error.
  library.Set(value, kTitle, Utf8ToUtf16(task.contains("title") ? TextOf(task, "title", owner) : id));
  library.Set(value, kStart, MomentOf(TextOf(task, "start", owner), owner));
  // Both lengths are optional, and whole numbers are accepted as well as reals. When a task has
  // both, the hours are set first and the days second.
  for (const auto& [key, property] : {std::pair{"hours", kHours}, std::pair{"days", kDays}}) {
    const auto found = task.find(key);
    if (found == task.end()) continue;
    if (!found->is_number()) throw Invalid(owner + ": \"" + key + "\" is a number");
    library.Set(value, property, found->get<double>());
  }
  library.Call(kAddTask, {chart, value});
}

// Checks a link and hands it to the chart. It relies on every task having been added already, or a
// link to a later task would be refused.
void AddLink(Library& library, const Ref<GanttControl>& chart, const Json& link, const TaskIds& ids) {
  if (!link.is_object()) throw Invalid("a link is an object");
  const std::string from = TextOf(link, "from", "a link");
  const std::string to = TextOf(link, "to", "a link");
  // The chart would keep such a link and never follow it.
  for (const std::string& end : {from, to}) {
    if (!ids.contains(end)) throw Invalid("a link names '" + end + "', which is no task of the plan");
  }
  const std::string kind = link.contains("kind") ? TextOf(link, "kind", "a link") : "FS";
  const auto* const found = std::ranges::find(kLinkKinds, kind);
  if (found == std::end(kLinkKinds)) throw Invalid("a link's kind is FS, SS, FF or SF, not '" + kind + "'");
  // The place in kLinkKinds is the number the library gets: FS is 0 and SF is 3. Reordering that
  // array would change the meaning of every link.
  library.Call(kAddLink, {chart, Utf8ToUtf16(from), Utf8ToUtf16(to), static_cast<int32_t>(found - kLinkKinds)});
}

// Names the file in its own failures, because RunGantt calls it outside AboutFile.
Json ReadPlan(const std::string& path) {
  const std::string text = ReadInputFile(path);
  Json plan;
  try {
    plan = Json::parse(text);
  } catch (const Json::parse_error& error) {
    throw Failure(path, Invalid(std::string("bad JSON: ") + error.what()));
  }
  if (!plan.is_object()) throw Failure(path, Invalid("the plan is an object"));
  // Another kind of JSON file, or a misspelt key, would otherwise be an empty plan.
  for (const auto& [key, value] : plan.items()) {
    if (std::ranges::find(kPlanKeys, key) == std::end(kPlanKeys))
      throw Failure(path, Invalid("\"" + key + "\" is no part of a plan"));
  }
  return plan;
}

// The list of that key, or none.
const Json& ListOf(const Json& plan, const char* key) {
  // Static, because the function returns a reference: an empty list made on the stack would be
  // gone by the time the caller loops over it. The other result points into the plan, which must
  // outlive it.
  static const Json kNone = Json::array();
  const auto found = plan.find(key);
  if (found == plan.end()) return kNone;
  if (!found->is_array()) throw Invalid(std::string("\"") + key + "\" is a list");
  return *found;
}

void RunGantt(const GanttOptions& options) {
  const Json plan = ReadPlan(options.plan);
  Session session;
  Library& library = session.library;
  // Declared outside the block, so that the progress display has ended before the lines are
  // printed.
  std::string lines;
  {
    Progress progress("Recalculating " + options.plan);
    const Ref<GanttControl> chart = MakeRef<GanttControl>(library);
    AboutFile(options.plan, [&] {
      // The plan is const, and looking up an absent key with [] on a const object is undefined,
      // hence the contains test first.
      if (plan.contains("hours")) SetHours(library, chart, plan["hours"]);
      if (plan.contains("unavailable")) SetAbsences(library, chart, plan["unavailable"]);
      const Json& tasks = ListOf(plan, "tasks");
      const Json& links = ListOf(plan, "links");
      // May be 0 for a plan without tasks and links. Neither loop runs then, so no progress is
      // reported against a total of 0.
      const auto total = static_cast<int64_t>(tasks.size() + links.size());
      int64_t done = 0;
      TaskIds ids;
      for (const Json& task : tasks) {
        AddTask(library, chart, task, ids);
        progress.Report(++done, total);
      }
      for (const Json& link : links) {
        AddLink(library, chart, link, ids);
        progress.Report(++done, total);
      }
      // Called once, when all tasks and links are in; the starts and ends below are read back from
      // the library, not from the plan.
      library.Call(kRecalculate, {chart});
      for (const Value& task : library.Call(kListTasks, {chart}).Items()) {
        lines += TsvLine({library.Get(task, kId).AsUtf8(), FormatDateTime(library.Get(task, kStart).AsDate()),
                          FormatDateTime(library.Get(task, kEnd).AsDate())});
      }
    });
  }
  std::cout << lines;
}

}  // namespace

void AddGanttCommands(CLI::App& app) {
  const auto gantt = AddCommand(app, "gantt", "Recalculate a plan of tasks and links, and print id, start and end",
                                "gantt plan.json", RunGantt);
  gantt.parser
      .add_option("PLAN", gantt.options.plan,
                  "A plan in JSON: \"tasks\" (id, title, start, hours or days), \"links\" (from, to, kind FS, SS, "
                  "FF or SF), and optionally \"hours\" (one or two ranges) and \"unavailable\" (pairs of dates)")
      ->required();
}

}  // namespace kz::host
