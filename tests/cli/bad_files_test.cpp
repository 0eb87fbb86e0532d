/*
 * Runs the commands on damaged, misplaced or missing files and on outputs that cannot be written,
 * and checks the message, the status and that the folder is unchanged. The fixture's constructor
 * first makes good files through the commands themselves, then derives the bad ones from them.
 * OnInputs turns a command and a list of bad names into cases, and the tests compare Files() with
 * a snapshot taken before the first command runs.
 */
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "foundation/errors/error.h"
#include "foundation/streams/memory_stream.h"
#include "foundation/text/encoding.h"
#include "host/components/zip/zip_archive.h"
#include "tests/cli/support/command_fixture.h"

namespace kz {
namespace {

using testing::StartsWith;
using Arguments = std::vector<std::string>;

// A zip archive of one entry.
std::string ZipOf(const std::string& name, const std::string& bytes) {
  CXError error;
  CXFluxMemoire stream;
  host::ZipArchive archive;
  archive.bCreeFlux(error, stream);
  archive.bEcritEntree(CXChaineAnsi(bytes), Utf8ToUtf16(name), error);
  // A zip archive ends with its central directory, so the bytes are taken from the stream after
  // the archive is closed.
  archive.Ferme();
  // Pointer and length copy the bytes into the string, zero bytes included, so the result outlives
  // the local stream.
  return {reinterpret_cast<const char*>(stream.vpGetDonnees()), static_cast<size_t>(stream.vnTaille())};
}

// Each command, given a file that is missing, empty, cut short or of another kind, or an output that it cannot write,
// fails with one line that names the file, and leaves no file behind.
class BadFilesTest : public CommandTest {
 protected:
  BadFilesTest() {
    // The good files come first, as the cut and wrong ones below are made from their bytes.
    Output({"doc", "save", Example("letter.rtf"), "-o", "good.docx"});
    MakeSales("sales.db");
    Output(
        {"pivot", "sales.db", "--source", "SALES", "--row", "CITY", "--measure", "sum:AMOUNT", "--save", "good.cube"});
    const std::string docx = ReadFile("good.docx");
    const std::string calendar = ReadFile(Example("team.ics"));
    for (const char* kind : {"ics", "json", "docx", "rtf", "db", "cube"}) WriteFile(std::string("empty.") + kind, "");
    WriteFile("cut.docx", docx.substr(0, docx.size() / 2));
    WriteFile("cut.json", ReadFile(Example("plan.json")).substr(0, 40));
    // The header of an SQLite file takes 100 bytes and is kept whole, but 1000 bytes are less than
    // one page of the default 4096.
    WriteFile("cut.db", ReadFile("sales.db").substr(0, 1000));
    WriteFile("cut.cube", ReadFile("good.cube").substr(0, 40));
    // The bytes of a good document are wrong under each of these endings. They would be right for
    // docx, which gets the calendar instead.
    for (const char* kind : {"ics", "json", "rtf", "db", "cube"}) WriteFile(std::string("wrong.") + kind, docx);
    WriteFile("wrong.docx", calendar);
    // A zip archive that is no document: it holds a calendar alone.
    WriteFile("other.docx", ZipOf("team.ics", calendar));
    // A folder exists but is no file, so it serves as a bad input and as a bad output alike.
    std::filesystem::create_directory(PathOf("folder"));
  }

  void MakeSales(const std::string& name) const {
    // ASSERT_EQ can be used only in a function that returns void, which a constructor is not, so
    // this work needs a method of its own.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(PathOf(name).c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database,
                           "CREATE TABLE SALES (D TEXT, CITY TEXT, AMOUNT INTEGER);"
                           "INSERT INTO SALES VALUES ('2024-01-05', 'Paris', 3), ('2024-02-01', 'Lyon', 4);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The constructor reads the bytes of this file later, so the connection is closed first.
    sqlite3_close(database);
  }
};

struct Case {
  Arguments arguments;
  std::string named;  // The file that the message names.
};

// The command with IN in its arguments, tried on each bad input.
std::vector<Case> OnInputs(const Arguments& command, const std::vector<std::string>& inputs) {
  std::vector<Case> cases;
  for (const std::string& input : inputs) {
    // Works on a copy, so IN is still there for the next input. Only an argument that equals IN as
    // a whole is replaced: with missing.ics, agenda list IN becomes agenda list missing.ics, and
    // that name is also the one expected in the message.
    Arguments arguments = command;
    std::ranges::replace(arguments, std::string("IN"), input);
    cases.push_back({arguments, input});
  }
  return cases;
}

TEST_F(BadFilesTest, EveryCommandFailsWithOneLineAndWritesNothing) {
  // The iCalendar and RTF readers take any text that starts as their format does, so a cut file is not refused.
  const std::vector<std::string> calendars = {"missing.ics", "empty.ics", "wrong.ics", "folder"};
  const std::vector<std::string> plans = {"missing.json", "empty.json", "cut.json", "wrong.json", "folder"};
  // SQLite takes a file of no bytes as a database without tables; empty.db has its own row further
  // down.
  const std::vector<std::string> databases = {"missing.db", "cut.db", "wrong.db", "folder"};
  const std::vector<std::string> cubes = {"missing.cube", "empty.cube", "cut.cube", "wrong.cube", "folder"};
  const std::vector<std::string> documents = {"missing.docx", "empty.docx", "cut.docx",  "wrong.docx",
                                              "other.docx",   "empty.rtf",  "wrong.rtf", "folder"};
  // The first lies in a folder that does not exist, the second is itself a folder.
  const std::vector<std::string> outputs = {"no/out", "folder"};
  const Arguments pivot = {"pivot", "sales.db", "--source", "SALES", "--row", "CITY", "--measure", "sum:AMOUNT"};

  std::vector<std::vector<Case>> tables = {
      OnInputs({"agenda", "list", "IN"}, calendars),
      OnInputs({"agenda", "export", "IN", "-o", "out.ics"}, calendars),
      OnInputs({"agenda", "export", Example("team.ics"), "-o", "IN"}, outputs),
      OnInputs({"gantt", "IN"}, plans),
      OnInputs({"pivot", "IN", "--source", "SALES", "--row", "CITY", "--measure", "count"}, databases),
      {{{"pivot", "empty.db", "--source", "SALES", "--row", "CITY", "--measure", "count"}, "empty.db"}},
      OnInputs({"doc", "text", "IN"}, documents),
      OnInputs({"doc", "paragraphs", "IN"}, documents),
      OnInputs({"doc", "find", "IN", "Dear"}, documents),
      OnInputs({"doc", "save", "IN", "-o", "out.docx"}, documents),
      OnInputs({"doc", "save", "good.docx", "-o", "out.docx", "--append", "IN"}, documents),
      OnInputs({"doc", "save", "good.docx", "-o", "IN"}, outputs),
      OnInputs({"doc", "render", "IN", "-o", "out.pdf"}, documents),
      // A PNG of each page: the first is the first that cannot be written.
      {{{"doc", "render", "good.docx", "-o", "no/out.pdf"}, "no/out.pdf"},
       {{"doc", "render", "good.docx", "-o", "no/out.png"}, "no/out-1.png"}},
  };
  for (const std::string& cube : cubes) {
    // The database is good in these cases, so the message has to name the cube and not sales.db.
    Arguments arguments = pivot;
    arguments.insert(arguments.end(), {"--load", cube});
    tables.push_back({{arguments, cube}});
  }
  for (const std::string& output : outputs) {
    Arguments arguments = pivot;
    // Here the pivot itself can be computed, and it is the saving that fails.
    arguments.insert(arguments.end(), {"--save", output});
    tables.push_back({{arguments, output}});
  }

  // Taken after the constructor has made its files, so a difference later on comes from a command.
  const std::vector<std::string> before = Files();
  for (const auto& table : tables) {
    for (const Case& c : table) {
      // For agenda list missing.ics the line has to begin with "kzhost: missing.ics: ".
      EXPECT_THAT(FailureOf(c.arguments), StartsWith("kzhost: " + c.named + ": "))
          << testing::PrintToString(c.arguments);
      // Compared after each command, so that a file left behind is reported with the arguments
      // that caused it.
      EXPECT_EQ(Files(), before) << testing::PrintToString(c.arguments);
    }
  }
}

TEST_F(BadFilesTest, AResultThatCannotBePrintedIsAFailureAndWritesNothing) {
  const Arguments pivot = {"pivot", "sales.db", "--source", "SALES", "--row", "CITY", "--measure", "sum:AMOUNT"};
  Arguments saving = pivot;
  // The inputs in this test are good, and three of the commands also name an output file, which
  // must not remain once printing has failed.
  saving.insert(saving.end(), {"--save", "out.cube"});
  const std::vector<Arguments> commands = {
      {"describe"},
      {"agenda", "list", Example("team.ics")},
      {"gantt", Example("plan.json")},
      saving,
      {"doc", "text", "good.docx"},
      {"doc", "render", "good.docx", "-o", "out.pdf"},
      {"doc", "render", "good.docx", "-o", "out.png"},
  };
  const std::vector<std::string> before = Files();
  for (const Arguments& arguments : commands) {
    // The false gives the command a standard output that it cannot write to, so the failure comes
    // from printing and not from the input.
    const Run run = Kzhost(arguments, false);
    EXPECT_EQ(run.status, 1) << testing::PrintToString(arguments);
    // The whole of the error output is compared here, so a second message would fail the test as
    // well.
    EXPECT_EQ(run.err, "kzhost: cannot write to standard output\n") << testing::PrintToString(arguments);
    EXPECT_EQ(Files(), before) << testing::PrintToString(arguments);
  }
}

}  // namespace
}  // namespace kz
