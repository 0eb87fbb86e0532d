/*
 * Checks the iCalendar import and export by carrying events through text and back, and by having
 * Python's dateutil expand the same rules as an independent reader. Small builders make calendar
 * texts, functions 46 and 47 convert between text and values without a control, and functions 48
 * to 51 work on the control's entries. Most tests compare lists of start dates, so whatever an
 * earlier case left in the control must be cleared first.
 */
#include <cstdio>
#include <sstream>
#include <string_view>

#include "tests/bindings/scheduling/agenda_fixture.h"
#include "tests/support/temporary_folder.h"

namespace kz {
namespace {

using testing::HasSubstr;
using testing::Not;

class ICalendarFunctionsTest : public AgendaLibraryTest {
 protected:
  // Each event is one or more property lines joined by CR LF, without a final one. No
  // END:VCALENDAR is written, so the import must manage without it.
  static CXChaineAnsi Calendar(const Texts& events) {
    std::string text = "BEGIN:VCALENDAR\r\n";
    for (const std::string& event : events) text += "BEGIN:VEVENT\r\n" + event + "\r\nEND:VEVENT\r\n";
    return text;
  }

  static std::string Series(const std::string& day, const std::string& rrule) {
    return "DTSTART:" + day + "T090000\r\nDTEND:" + day + "T100000\r\nRRULE:" + rrule;
  }

  // Converts without touching the control, while Year lists what the control holds, one start for
  // each occurrence.
  Texts StartsIn(const Value& text) { return Starts(library_.Call(46, {text})); }
  Texts Year() { return Starts(Call(8, {At("01-01"), At("12-31")})); }
};

TEST_F(ICalendarFunctionsTest, WritesAValueAndReadsItBack) {
  const Value meeting = WeeklyMeeting();
  library_.Set(meeting, 188, u"u1");
  library_.Set(meeting, kTitle, u"Réunion");
  library_.Set(meeting, 181, u"Ann\ta@x.org");
  const Value text = library_.Call(47, {meeting});
  // The whole text is compared, which fixes the order of the properties, the CR LF line ends and
  // the lack of one after the last line.
  EXPECT_EQ(text.AsUtf8(),
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART:20240304T090000\r\nDTEND:20240304T100000\r\n"
            "RRULE:FREQ=WEEKLY;COUNT=3\r\nUID:u1\r\nSUMMARY:Réunion\r\nPRIORITY:0\r\nATTENDEE;CN=Ann:mailto:a@x.org\r\n"
            "END:VEVENT\r\nEND:VCALENDAR");
  Call(49, {text});
  EXPECT_EQ(Year(), (Texts{"03-04 09:00", "03-11 09:00", "03-18 09:00"}));
}

constexpr char kStampFormat[] = "%04d%02d%02dT%02d%02d%02d";

// Gives the form that DTSTART uses and the script parses and prints, so model dates and Python's
// output compare as plain strings.
std::string Stamp(const CXDateHeure& moment) {
  return Format(kStampFormat, moment.Year(), moment.Month(), moment.Day(), moment.Hour(), moment.Minute(),
                moment.Second());
}

// For each line "START RRULE", the starts of the series from `first` to `last`, both included, as python-dateutil
// reads the rule, and with the start itself, which a reader takes for the first occurrence even where the rule does
// not give it. Debian's own Python sees the python3-dateutil package.
std::vector<Texts> ExpandedByDateutil(const Texts& series, const CXDateHeure& first, const CXDateHeure& last) {
  // The script prints one line for each line read, an empty one where no date falls in the range,
  // so results can be matched to series by position. It splits at blanks, so a rule must not
  // contain any.
  constexpr std::string_view kScript =
      "import sys\n"
      "from datetime import datetime\n"
      "from dateutil.rrule import rrulestr\n"
      "STAMP = '%Y%m%dT%H%M%S'\n"
      "first, last = (datetime.strptime(text, STAMP) for text in sys.argv[2:4])\n"
      "for line in open(sys.argv[1]):\n"
      "    start, rule = line.split()\n"
      "    dtstart = datetime.strptime(start, STAMP)\n"
      "    dates = rrulestr(rule, dtstart=dtstart).between(first, last, inc=True)\n"
      "    if first <= dtstart <= last and dtstart not in dates: dates.insert(0, dtstart)\n"
      "    print(' '.join(date.strftime(STAMP) for date in dates), flush=True)\n";
  const TemporaryFolder folder;
  std::string lines;
  for (const std::string& line : series) lines += line + "\n";
  folder.Write("expand.py", kScript);
  folder.Write("series.txt", lines);
  const std::string command = "/usr/bin/python3 '" + folder.NativePath("expand.py") + "' '" +
                              folder.NativePath("series.txt") + "' " + Stamp(first) + " " + Stamp(last);
  // The deleter calls pclose, which ends the pipe and waits for the process.
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
  std::string output;
  // A line longer than the buffer arrives in pieces, and appending them restores it. A daily
  // series over two years needs this, at 16 characters a date.
  for (char buffer[4096]; std::fgets(buffer, sizeof buffer, pipe.get());) output += buffer;

  std::vector<Texts> expanded;
  std::istringstream output_lines(output);
  for (std::string line; std::getline(output_lines, line);) {
    std::istringstream words(line);
    // An empty line becomes an empty list rather than being dropped, which would shift every later
    // result.
    expanded.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
  }
  return expanded;
}

// The value of the first such property of a calendar, or nothing.
std::string PropertyOf(std::string calendar, const std::string& name) {
  // Undoes line folding first, since a long value goes on after a line break and a blank. The
  // three characters erased are CR, LF and that blank.
  for (size_t fold; (fold = calendar.find("\r\n ")) != calendar.npos;) calendar.erase(fold, 3);
  // The leading line break keeps the name from matching inside another property, and the colon
  // means that a property with parameters is not found.
  const size_t start = calendar.find("\r\n" + name + ":");
  if (start == calendar.npos) return "";
  const size_t value = start + name.size() + 3;
  // The 3 in the offset is the line break and the colon. If no line break follows, find gives npos
  // and substr takes the rest of the text.
  return calendar.substr(value, calendar.find("\r\n", value) - value);
}

std::string RRuleOf(const std::string& calendar) { return PropertyOf(calendar, "RRULE"); }

// A series made by the language steps by whole days, weeks, months or years from its start, whatever pattern texts
// it still holds; a month or a year on, a day that the month lacks is cut, and stays cut. Each exported rule must give
// exactly the model's own dates, both to another reader and to this module's import. An event whose dates no plain
// rule gives goes out once.
TEST_F(ICalendarFunctionsTest, ExportedRulesGiveTheModelsDates) {
  // Two years, so that a yearly series shows its second date and the end in June 2025 falls inside
  // the range.
  const CXDateHeure first = At("01-01"), last = At("2025-12-31 23:59:59");
  const char* const kFrequencies[] = {"DAILY", "WEEKLY", "MONTHLY", "YEARLY"};
  struct Case {
    std::string name;
    std::string start;
    std::string plain_rule;
    Texts model, imported;
    std::string exported;
  };
  std::vector<Case> cases;
  for (int32_t kind = 0; kind < 4; ++kind) {
    // A Friday, the three last days of a month, and a leap day.
    for (const char* day : {"03-01", "03-29", "01-30", "05-31", "02-29"}) {
      for (const bool texts : {false, true}) {
        // Four frequencies, five days, with and without texts, and three endings make 120 cases.
        // They are gathered first, so that Python is started once for all.
        for (const char* end : {"", ";COUNT=3", ";UNTIL=20250630T235959"}) {
          const Value meeting = library_.Create(registration::kRendezVous);
          library_.Set(meeting, kStart, At(std::string(day) + " 09:00"));
          library_.Set(meeting, kEnd, At(std::string(day) + " 10:00"));
          library_.Set(meeting, kRepeats, true);
          const Value repetition = library_.Get(meeting, kRepetition);
          if (texts) {
            library_.Set(repetition, 201, u"1,5");
            library_.Set(repetition, 202, u"13");
            library_.Set(repetition, 200, u"8");
          }
          library_.Set(repetition, 196, kind);
          const std::string_view ending = end;
          // The ending is written twice, as text for the plain rule and here as a property for the
          // model. Both must mean the same: the day 20250630 includes its last second.
          if (ending.starts_with(";C")) library_.Set(repetition, 199, 3);
          if (ending.starts_with(";U")) library_.Set(repetition, 198, u"20250630");

          Case c{.name = Format("%s from %s%s%s", kFrequencies[kind], day, texts ? " with texts" : "", end),
                 .start = Stamp(At(std::string(day) + " 09:00")),
                 .plain_rule = std::string("FREQ=") + kFrequencies[kind] + end};
          // An empty control makes the listing show this case alone. It is cleared again before
          // the import, or the original would be listed beside its copy.
          Call(6);
          Call(1, {meeting});
          const auto stamps = [&](const Value& array) {
            Texts starts;
            for (const Value& item : array.Items()) starts.push_back(Stamp(library_.Get(item, kStart).AsDate()));
            return starts;
          };
          c.model = stamps(Call(8, {first, last}));
          const Value text = library_.Call(47, {meeting});
          // An empty rule means that the event went out without one, and the checks below treat it
          // as a single event.
          c.exported = RRuleOf(text.AsUtf8());
          Call(6);
          Call(49, {text});
          c.imported = stamps(Call(8, {first, last}));
          cases.push_back(c);
        }
      }
    }
  }

  Texts series;
  for (const Case& c : cases) {
    series.push_back(c.start + " " + c.plain_rule);
    // Each case takes two lines, at 2 * index and 2 * index + 1. Without an exported rule the
    // plain one fills the second, as the script needs two words on each line.
    series.push_back(c.start + " " + (c.exported.empty() ? c.plain_rule : c.exported));
  }
  const std::vector<Texts> expanded = ExpandedByDateutil(series, first, last);
  ASSERT_EQ(expanded.size(), series.size()) << "python3-dateutil did not run";
  for (size_t index = 0; index < cases.size(); ++index) {
    const Case& c = cases[index];
    if (c.exported.empty()) {
      // Leaving the rule out is right only if the plain one would be wrong. From 01-30 the model
      // steps monthly to 02-29 and then 03-29, while a plain monthly rule skips February and gives
      // 03-30.
      EXPECT_NE(expanded[2 * index], c.model) << c.name << ": a plain rule gives these dates";
      EXPECT_EQ(c.imported, Texts{c.start}) << c.name;
    } else {
      EXPECT_EQ(expanded[2 * index + 1], c.model) << c.name << " went out as " << c.exported;
      EXPECT_EQ(c.imported, c.model) << c.name << " went out as " << c.exported;
    }
  }
}

// A reader counts DTSTART as the first occurrence, so an exported series starts where the model's first one does.
TEST_F(ICalendarFunctionsTest, ASeriesOffItsRuleGoesOutAtItsFirstOccurrence) {
  const CXDateHeure first = At("01-01"), last = At("12-31 23:59:59");
  // In each event DTSTART does not fit its own rule. The first starts on Monday 03-04 but repeats
  // on Wednesdays, so its first date is 03-06. As the Python reader adds DTSTART to the dates, an
  // export that kept 03-04 would show one date too many.
  const std::string events[] = {
      Series("20240304", "FREQ=WEEKLY;COUNT=3;BYDAY=WE"),
      Series("20240303", "FREQ=WEEKLY;BYDAY=MO,FR;UNTIL=20240315T235959"),
      Series("20240304", "FREQ=DAILY;BYHOUR=8,15;BYMINUTE=30;COUNT=5"),
      "DTSTART:20240304\r\nDTEND:20240305\r\nRRULE:FREQ=WEEKLY;BYDAY=TH;UNTIL=20240328",
      "DTSTART:20240307\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=1,15;UNTIL=20240601T120000",
  };
  Texts series;
  std::vector<Texts> models;
  for (const std::string& event : events) {
    Call(6);
    Call(49, {Calendar({event})});
    Texts model;
    for (const Value& item : Call(8, {first, last}).Items())
      model.push_back(Stamp(library_.Get(item, kStart).AsDate()));
    // Each event goes out in three ways: the whole control, the control from a date on, and the
    // stored entry as a value. That is why index / 3 finds the event again below.
    for (const Value& calendar : {Call(50), Call(50, {At("01-01")}), library_.Call(47, {Call(8).Items().at(0)})}) {
      std::string start = PropertyOf(calendar.AsUtf8(), "DTSTART");
      const std::string rule = RRuleOf(calendar.AsUtf8());
      // The end of a series of days is a day.
      if (const size_t until = rule.find("UNTIL="); until != rule.npos) {
        // The 6 is the length of "UNTIL=". The value must have the form of DTSTART: 8 characters
        // for a day, 15 with a time. If UNTIL comes last, find gives npos and substr stops at the
        // end.
        EXPECT_EQ(rule.substr(until + 6, rule.find(';', until) - until - 6).size(), start.size()) << rule;
      }
      // The script reads one form of stamp, so a start given as a day becomes midnight.
      if (start.size() == 8) start += "T000000";
      series.push_back(start + " " + rule);
      models.push_back(model);
    }
  }
  const std::vector<Texts> expanded = ExpandedByDateutil(series, first, last);
  ASSERT_EQ(expanded.size(), series.size()) << "python3-dateutil did not run";
  for (size_t index = 0; index < series.size(); ++index) {
    EXPECT_EQ(expanded[index], models[index]) << events[index / 3] << " went out as " << series[index];
  }
}

// A text too large for memory fails as a listing too large does, whichever allocation it is that fails.
TEST_F(ICalendarFunctionsTest, AnExportThatMemoryCannotHoldFails) {
  Call(49, {Calendar({Series("20240304", "FREQ=DAILY;COUNT=20")})});
  const host::Library::Values forms[] = {{control_}, {control_, At("03-01")}, {control_, At("03-01"), At("03-31")}};
  for (const host::Library::Values& form : forms) {
    // Taken before any allocation is made to fail, as the text that a successful call must match.
    const std::string whole = library_.Call(50, form).AsUtf8();
    for (int nth = 1; nth < 40; ++nth) {
      FailAllocation(nth);
      const auto outcome = library_.TryCall(50, form);
      // Turned off before the expectations, which allocate memory themselves.
      FailAllocation(0);
      // Once nth exceeds the number of allocations that the export makes, nothing fails and the
      // text must be complete. Below that the error is due, and no half-written text may come with
      // it.
      if (outcome.error.Id() == ErrorId::kNone && !outcome.error.IsRaised()) {
        EXPECT_EQ(outcome.result.AsUtf8(), whole) << form.size() << " " << nth;
      } else {
        EXPECT_EQ(outcome.error.Id(), ErrorId::kListingTooLarge) << form.size() << " " << nth;
        EXPECT_TRUE(outcome.result.IsEmpty() || outcome.result.AsUtf8().empty()) << form.size() << " " << nth;
      }
    }
  }
}

// An occurrence listed for a period goes out as what it is, one event: the series' rule would repeat it from there.
TEST_F(ICalendarFunctionsTest, AnOccurrenceGoesOutOnce) {
  const std::pair<std::string, Texts> cases[] = {
      {Series("20240304", "FREQ=WEEKLY;COUNT=3"), {"03-04 09:00", "03-11 09:00", "03-18 09:00"}},
      {Series("20240304", "FREQ=WEEKLY;COUNT=3;BYDAY=WE"), {"03-06 09:00", "03-13 09:00", "03-20 09:00"}},
      {Series("20240304", "FREQ=DAILY;UNTIL=20240306T235959"), {"03-04 09:00", "03-05 09:00", "03-06 09:00"}},
  };
  for (const auto& [event, starts] : cases) {
    Call(6);
    Call(49, {Calendar({event})});
    // Taken before the loop clears the control. The value keeps its entry alive, so it can still
    // be exported afterwards for comparison.
    const Value stored = Call(8).Items().at(0);
    ASSERT_EQ(Year(), starts);
    for (const Value& listed : Call(8, {At("01-01"), At("12-31")}).Items()) {
      const Value text = library_.Call(47, {listed});
      // A text equal to that of the stored series stands for the series, and importing it must
      // give all the dates. Any other text must bring back just the start of the listed item.
      const bool is_series = library_.Call(47, {stored}).AsUtf8() == text.AsUtf8();
      Call(6);
      Call(49, {text});
      EXPECT_EQ(Year(), is_series ? starts : Texts{MomentText(library_.Get(listed, kStart).AsDate())}) << text.AsUtf8();
    }
  }
}

TEST_F(ICalendarFunctionsTest, ConvertsArrays) {
  const Value events = library_.Call(46, {Calendar({"DTSTART:20240305", "DTSTART:20240304"})});
  // The dates come back in the order of the array, 03-05 before 03-04, so neither direction sorts.
  EXPECT_EQ(StartsIn(library_.Call(47, {events})), (Texts{"03-05 00:00", "03-04 00:00"}));
  EXPECT_EQ(StartsIn(CXValeur::Buffer(Calendar({"DTSTART:20240305"}))), Texts{"03-05 00:00"});
  // Empty text gives an array without events, which still goes out as a calendar. The array of
  // timeline events below is of the wrong type and gives no text at all.
  EXPECT_EQ(library_.Call(47, {library_.Call(46, {CXChaineAnsi()})}).AsUtf8(),
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR");

  const Value event = library_.Create(registration::kEvenementTimeline);
  const Ref<ITableauVM> others = vm_.CreateArray(1);
  ASSERT_TRUE(others->Declare(event.AsObject()->hTypeVM(), 1, 1, nullptr) &&
              others->Store(*event.AsObject(), 0, nullptr));
  EXPECT_EQ(library_.Call(47, {others}).AsUtf8(), "");
}

TEST_F(ICalendarFunctionsTest, ImportedSeriesKeepTheirDatesThroughAnExport) {
  // An interval of two weeks comes in as its first date alone, whereas an interval of three months
  // keeps its four dates. The hourly series includes the occurrence that falls on its end.
  const std::pair<std::string, Texts> cases[] = {
      {Series("20240304", "FREQ=WEEKLY;BYDAY=MO,WE,FR;COUNT=4"),
       {"03-04 09:00", "03-06 09:00", "03-08 09:00", "03-11 09:00"}},
      {Series("20240304", "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO"), {"03-04 09:00"}},
      {Series("20240311", "FREQ=MONTHLY;BYDAY=2MO;COUNT=3"), {"03-11 09:00", "04-08 09:00", "05-13 09:00"}},
      {Series("20240215", "FREQ=MONTHLY;INTERVAL=3"), {"02-15 09:00", "05-15 09:00", "08-15 09:00", "11-15 09:00"}},
      {Series("20240304", "FREQ=HOURLY;UNTIL=20240304T110000Z"), {"03-04 09:00", "03-04 10:00", "03-04 11:00"}},
  };
  for (const auto& [event, starts] : cases) {
    Value text = Calendar({event});
    // The first round imports the text above and the second what the export made of it, so a loss
    // on the way out shows in the second.
    for (int round = 0; round < 2; ++round) {
      Call(6);
      Call(49, {text});
      EXPECT_EQ(Year(), starts) << text.AsUtf8();
      text = Call(50);
    }
  }
}

TEST_F(ICalendarFunctionsTest, TheDatesGivenChooseWhatIsExported) {
  Call(
      49,
      {Calendar({Series("20240303", "FREQ=WEEKLY;BYDAY=MO,WE,FR;COUNT=4"), "DTSTART:20240301T120000", "UID:undated"})});
  // The series starts on Sunday 03-03, which its rule does not give, so it goes out from 03-04.
  // Events follow the order of the calendar, and the undated one is included as no date was asked
  // for.
  EXPECT_EQ(StartsIn(Call(50)), (Texts{"03-04 09:00", "03-01 12:00", "0000-00-00 00:00"}));
  // The four dates are 03-04, 03-06, 03-08 and 03-11. One date takes a series whole if an
  // occurrence falls on or after it, so 03-11 still takes it and 03-12 does not.
  EXPECT_EQ(StartsIn(Call(50, {At("03-11")})), Texts{"03-04 09:00"});
  EXPECT_THAT(Call(50, {At("03-11")}).AsUtf8(), HasSubstr("RRULE"));
  EXPECT_EQ(StartsIn(Call(50, {At("03-12")})), Texts{});

  // Two dates choose single occurrences, each sent out without a rule, even on the first day of
  // the series.
  EXPECT_EQ(StartsIn(Call(50, {At("03-05"), At("03-08")})), (Texts{"03-06 09:00", "03-08 09:00"}));
  const Value first_day = Call(50, {At("03-04"), At("03-04")});
  EXPECT_EQ(StartsIn(first_day), Texts{"03-04 09:00"});
  EXPECT_THAT(first_day.AsUtf8(), Not(HasSubstr("RRULE")));
  // Four dates of the series and the single event of 03-01; the undated event is in no listing by
  // date.
  EXPECT_EQ(Year().size(), 5) << "exporting must leave the stored rule alone";
}

TEST_F(ICalendarFunctionsTest, AResourceIsGivenOnImportAndFiltersAnExport) {
  Call(48, {u"Salle Été", Calendar({"DTSTART:20240304", "DTSTART:20240306"})});
  Call(49, {Calendar({"DTSTART:20240305"})});
  // The resource is found whatever its case and accents. The event of 03-05 was imported without
  // one and is left out; an empty name picks out just that event.
  EXPECT_EQ(StartsIn(Call(51, {u"salle ete"})), (Texts{"03-04 00:00", "03-06 00:00"}));
  EXPECT_EQ(StartsIn(Call(51, {u"salle ete", At("03-05")})), Texts{"03-06 00:00"});
  EXPECT_EQ(StartsIn(Call(51, {u"salle ete", At("03-01"), At("03-05")})), Texts{"03-04 00:00"});
  EXPECT_EQ(StartsIn(Call(51, {u""})), Texts{"03-05 00:00"});
}

}  // namespace
}  // namespace kz
