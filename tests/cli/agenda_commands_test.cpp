/*
 * Runs the agenda commands on calendar files and compares their printed lines, error messages and
 * the files left in the test's folder. Listings serve as the measure of an export too: a calendar
 * is exported, listed again and expected to give the same text as its source.
 */
#include "tests/cli/support/command_fixture.h"

namespace kz {
namespace {

using AgendaCommandsTest = CommandTest;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

TEST_F(AgendaCommandsTest, ListsTheOccurrencesOfAPeriodInOrder) {
  // The last day counts in full, so the stand-up at 09:15 on the 15th is listed. An event of a
  // whole day shows the same midnight as start and end.
  EXPECT_EQ(Output({"agenda", "list", Example("team.ics"), "--from", "2024-03-12", "--to", "2024-03-15"}),
            "2024-03-12T14:00:00\t2024-03-12T16:00:00\treview@example.org\tDesign review\n"
            "2024-03-13T09:15:00\t2024-03-13T09:30:00\tstand-up@example.org\tStand-up\n"
            "2024-03-14T00:00:00\t2024-03-14T00:00:00\tanniversary@example.org\tThe firm's anniversary\n"
            "2024-03-15T09:15:00\t2024-03-15T09:30:00\tstand-up@example.org\tStand-up\n");
}

TEST_F(AgendaCommandsTest, ReadsAnyLineEnds) {
  for (const std::string end : {"\n", "\r", "\r\n", "\r\r\n\r\n"}) {
    // The explicit length of 13 keeps the zero byte inside the text, where a plain literal would
    // stop. The last line starts with a space and so continues the summary: the space is dropped
    // and the tab kept.
    WriteFile("a.ics",
              "\xEF\xBB\xBF"
              "BEGIN:VCALENDAR" +
                  end + "BEGIN:VEVENT" + end + end + "DTSTART:20240304T090000" + end +
                  std::string("SUMMARY:a\0\\nb", 13) + end + " \tc");
    // The zero byte is gone, and line break and tab are printed as escapes, so that the event
    // stays on one line with its columns intact. Without an end the start is repeated, and without
    // an identifier its column stays empty.
    EXPECT_EQ(Output({"agenda", "list", "a.ics"}), "2024-03-04T09:00:00\t2024-03-04T09:00:00\t\ta\\nb\\tc\n");
  }
}

TEST_F(AgendaCommandsTest, AnExportListsLikeItsSource) {
  const auto list_year = [&](const std::string& file) {
    return Output({"agenda", "list", file, "--from", "2024-01-01", "--to", "2024-12-31"});
  };
  const std::string year = list_year(Example("team.ics"));
  Output({"agenda", "export", Example("team.ics"), "-o", "a.ics"});
  EXPECT_THAT(ReadFile("a.ics"), EndsWith("END:VEVENT\r\nEND:VCALENDAR\r\n"));
  EXPECT_EQ(list_year("a.ics"), year);
  // Input and output are the same file, so it must be read in full before it is written. The
  // period then lies in the file itself, and listing it without one gives the year.
  Output({"agenda", "export", "a.ics", "-o", "a.ics", "--from", "2024-01-01", "--to", "2024-12-31"});
  EXPECT_EQ(Output({"agenda", "list", "a.ics"}), year);
}

TEST_F(AgendaCommandsTest, AFailureNamesTheFileAndWritesNothing) {
  // The marker stands in the middle of a line, which does not make the text a calendar.
  WriteFile("notes.txt", "SUMMARY:no BEGIN:VCALENDAR here\n");
  EXPECT_THAT(FailureOf({"agenda", "export", "notes.txt", "-o", "a.ics"}), HasSubstr("notes.txt: "));
  EXPECT_THAT(FailureOf({"agenda", "list", "missing.ics"}), HasSubstr("missing.ics: "));
  EXPECT_THAT(FailureOf({"agenda", "export", Example("team.ics"), "-o", "no/a.ics"}), HasSubstr("no/a.ics: "));
  EXPECT_THAT(Files(), ElementsAre("notes.txt"));

  // These fail over their arguments: a start without an end, 30 February, an end before the start,
  // and an export without an output.
  FailureOf({"agenda", "list", "notes.txt", "--from", "2024-03-04"}, 2);
  FailureOf({"agenda", "list", "notes.txt", "--from", "2024-03-04", "--to", "2024-02-30"}, 2);
  FailureOf({"agenda", "list", "notes.txt", "--from", "2024-03-04", "--to", "2024-03-03"}, 2);
  FailureOf({"agenda", "export", "notes.txt"}, 2);
}

TEST_F(AgendaCommandsTest, AListingTooLargeToHoldFails) {
  WriteFile("tick.ics",
            "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20240101T000000\nRRULE:FREQ=MINUTELY;COUNT=1000000000\n"
            "END:VEVENT\nEND:VCALENDAR\n");
  // A thousand million minutes are about 1901 years, so the last occurrence falls in 3925 and the
  // period takes in all of them.
  const std::vector<std::string> period = {"tick.ics", "--from", "2024-01-01", "--to", "3926-12-31"};
  for (std::vector<std::string> command :
       {std::vector<std::string>{"agenda", "list"}, {"agenda", "export", "-o", "a.ics"}}) {
    command.insert(command.end(), period.begin(), period.end());
    EXPECT_THAT(FailureOf(command), HasSubstr("tick.ics: error 700019: ")) << command[1];
  }
  EXPECT_THAT(Files(), ElementsAre("tick.ics"));
}

}  // namespace
}  // namespace kz
