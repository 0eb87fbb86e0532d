/*
 * Lists or exports the events of an iCalendar file through the library's numbered functions. Both
 * commands go through RunOnCalendar, which cleans the text, imports it into a new agenda control
 * and calls one function on it, with the period when one was given. The parser makes the two dates
 * come together, and ReadPeriod relies on that. A session is declared before the values got from
 * its library, so that it outlives them.
 */
#include <algorithm>
#include <iostream>
#include <new>
#include <optional>

#include "foundation/text/ascii.h"
#include "host/cli/commands/command.h"
#include "host/cli/conventions/date_times.h"
#include "host/cli/conventions/files.h"
#include "host/cli/conventions/progress.h"
#include "host/cli/conventions/tsv.h"
#include "host/controls/agenda_control.h"

namespace kz::host {
namespace {

// The library's functions, and the properties of a RendezVous.
constexpr uint32_t kListAppointments = 8;
constexpr uint32_t kImportCalendar = 49;
constexpr uint32_t kExportCalendar = 50;
constexpr uint32_t kTitle = 174;
constexpr uint32_t kStart = 176;
constexpr uint32_t kEnd = 177;
constexpr uint32_t kUid = 188;

constexpr std::string_view kLineEnd = "\r\n";

// The dates are both set or both empty once parsing succeeds. Only the export binds and reads the
// output.
struct AgendaOptions {
  std::string input;
  std::string output;
  std::optional<std::string> from;
  std::optional<std::string> to;
};

CXDateHeure ReadDate(const std::string& option, const std::string& text) {
  const std::optional<CXDateHeure> date = ParseDateTime(text);
  if (!date) throw CLI::ValidationError(option, "'" + text + "' is not a date such as 2024-03-04");
  return *date;
}

// The two dates, or none.
std::vector<CXDateHeure> ReadPeriod(const AgendaOptions& options) {
  // Testing one date is enough, because the options need each other; otherwise reading the other
  // below would be undefined.
  if (!options.from) return {};
  const CXDateHeure from = ReadDate("--from", *options.from);
  const CXDateHeure to = ReadDate("--to", *options.to);
  // Equal dates pass, so a period may start and end at the same moment.
  if (nCompareDate(from, to) > 0) throw CLI::ValidationError("--from is later than --to");
  return {from, to};
}

// The file as the library reads text: no byte-order mark, no zero byte, no empty line, and CR LF after each line.
CXChaineAnsi ReadCalendarText(const std::string& path) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  constexpr std::string_view kOpening = "BEGIN:VCALENDAR";
  std::string content = ReadInputFile(path);
  // Zero bytes go first, so that none can hide the byte-order mark or the opening line from the
  // tests below.
  std::erase(content, '\0');
  // Files with any LF are split there, and the CR of a CR LF pair is stripped from each line; a
  // file with CR alone is split at CR.
  const char separator = content.find('\n') != content.npos ? '\n' : '\r';

  CXChaineAnsi text;
  bool is_calendar = false;
  std::string_view rest = content;
  if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
  while (!rest.empty()) {
    std::string_view line = rest.substr(0, rest.find(separator));
    // The last line may lack a separator, hence the minimum: for a remaining "END", the line has 3
    // characters and min(4, 3) removes just those.
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    while (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    // One matching line anywhere is enough, in any case and whatever follows the opening on that
    // line.
    is_calendar = is_calendar || ascii::EqualIgnoringCase(line.substr(0, kOpening.size()), kOpening);
    if (text.nAjoute(line) != 0 || text.nAjoute(kLineEnd) != 0) throw Failure(path, Failure("the file is too large"));
  }
  if (!is_calendar) throw Failure(path, Failure("not an iCalendar file: it has no BEGIN:VCALENDAR"));
  return text;
}

// Imports the file into a new agenda, and runs on it a function that takes the period, when there is one.
Value RunOnCalendar(Library& library, const AgendaOptions& options, uint32_t function) {
  // The period is read before the file, so a wrong date is reported without importing anything.
  const std::vector<CXDateHeure> period = ReadPeriod(options);
  const Ref<AgendaControl> agenda = MakeRef<AgendaControl>(library);
  Library::Values arguments = {agenda, ReadCalendarText(options.input)};
  return AboutFile(options.input, [&] {
    library.Call(kImportCalendar, arguments);
    // The calendar text gives way to the period: the second call receives the agenda alone, or the
    // agenda and two dates.
    arguments.pop_back();
    arguments.insert(arguments.end(), period.begin(), period.end());
    return library.Call(function, arguments);
  });
}

// An appointment of a listing by its start. A long listing keeps no line of text: each is made as it is printed.
struct Row {
  // The start is kept here so that sorting asks the library for nothing; the index leads back to
  // the unsorted appointment.
  CXDateHeure start;
  int32_t index;
};

void RunList(const AgendaOptions& options) try {
  Session session;
  Library& library = session.library;
  std::vector<Value> appointments;
  std::vector<Row> rows;
  {
    const Progress progress("Listing " + options.input);
    appointments = RunOnCalendar(library, options, kListAppointments).Items();
    rows.reserve(appointments.size());
    for (const Value& appointment : appointments) {
      // The size before the push is the position of this appointment, so the first row gets index
      // 0.
      rows.push_back({library.Get(appointment, kStart).AsDate(), static_cast<int32_t>(rows.size())});
    }
    // A stable sort leaves appointments with equal starts in the order the library listed them.
    std::ranges::stable_sort(rows, {}, &Row::start);
  }
  for (const Row& row : rows) {
    const Value& appointment = appointments[row.index];
    const CXDateHeure end = library.Get(appointment, kEnd).AsDate();
    // An event without an end ends at its start.
    std::cout << TsvLine({FormatDateTime(row.start), FormatDateTime(end == CXDateHeure() ? row.start : end),
                          library.Get(appointment, kUid).AsUtf8(), library.Get(appointment, kTitle).AsUtf8()});
  }
} catch (const std::bad_alloc&) {
  // The locals of the function are already destroyed when this handler runs, which frees the
  // listing's memory before the message is built.
  throw Failure(options.input, Failure("there is not enough memory to list it"));
}

void RunExport(const AgendaOptions& options) {
  Session session;
  const Progress progress("Exporting " + options.input);
  // The whole text is ready before the output is opened, so a failed import or export never gets
  // that far. Commit comes last, and an exception while writing skips it.
  const CXChaineAnsi text = RunOnCalendar(session.library, options, kExportCalendar).AsSharedUtf8();
  OutputFile file(options.output);
  file.Write(text);
  file.Write(kLineEnd);
  file.Commit();
}

void AddCalendarOptions(const Command<AgendaOptions>& command) {
  // These are references to options that the command's callback shares, so the bindings stay valid
  // after this function returns.
  auto& [parser, options] = command;
  parser.add_option("IN", options.input, "An iCalendar file")->required();
  CLI::Option* const from = parser.add_option("--from", options.from, "The first day")->type_name("DATE");
  CLI::Option* const to = parser.add_option("--to", options.to, "The last day")->type_name("DATE");
  // Either date without the other is a usage error, raised before the command runs.
  from->needs(to);
  to->needs(from);
}

}  // namespace

void AddAgendaCommands(CLI::App& app) {
  CLI::App& agenda =
      AddCommandGroup(app, "agenda", "List or export the events of an iCalendar file", "agenda list team.ics");
  AddCalendarOptions(AddCommand(
      agenda, "list", "Print start, end, UID and title of each appointment, or of each occurrence in a period",
      "agenda list team.ics --from 2024-03-04 --to 2024-03-10", RunList));

  // The handle is kept because this command binds an output as well as the shared options.
  const auto exporting =
      AddCommand(agenda, "export", "Write the appointments, or the occurrences in a period, as iCalendar",
                 "agenda export team.ics -o march.ics --from 2024-03-01 --to 2024-03-31", RunExport);
  AddCalendarOptions(exporting);
  exporting.parser.add_option("-o,--output", exporting.options.output, "The file to write")
      ->type_name("OUT")
      ->required();
}

}  // namespace kz::host
