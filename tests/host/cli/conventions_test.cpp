/*
 * Pins down the text forms and file handling of the command line. TSV lines and date-times are
 * compared as plain strings and values, while the file test works in a real temporary folder that
 * it removes at its end. There, a failing call must throw a Failure whose message says which file
 * it was about.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "host/cli/conventions/date_times.h"
#include "host/cli/conventions/files.h"
#include "host/cli/conventions/tsv.h"

namespace kz::host {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Tsv, EscapesWhatWouldBreakALine) {
  // The backslash is doubled so that a literal c\n stays distinct from an escaped line break. CR
  // LF counts as one break, so d\r\ne gives a single \n, and a lone CR gives one too.
  EXPECT_EQ(TsvLine({"", "a\tb", "c\\n", "d\r\ne\nf\rg\n\n"}), "\ta\\tb\tc\\\\n\td\\ne\\nf\\ng\\n\\n\n");
}

TEST(DateTimes, ReadsOnlyMomentsThatExist) {
  // The year is padded to four digits, and the 999 milliseconds are dropped, not rounded up to
  // second 7.
  EXPECT_EQ(FormatDateTime(CXDateHeure(987, 3, 4, 9, 5, 6, 999)), "0987-03-04T09:05:06");
  EXPECT_EQ(ParseDateTime("2024-02-29T23:59:58"), CXDateHeure(2024, 2, 29, 23, 59, 58));
  EXPECT_EQ(ParseDateTime("2024-02-29T08:30"), CXDateHeure(2024, 2, 29, 8, 30));
  EXPECT_EQ(ParseDateTime("2024-02-29"), CXDateHeure(2024, 2, 29));
  for (const char* text : {"", "2023-02-29", "2024-13-01", "2024-3-4", "2024-03-04T24:00:00", "2024-03-04T09:60:00",
                           "2024-03-04 09:00:00", "2024-03-04T09:00:00Z", "-024-03-04"}) {
    EXPECT_EQ(ParseDateTime(text), std::nullopt) << text;
  }
}

TEST(Files, AnOutputAppearsOnlyWhenCommittedAndFailuresNameTheFile) {
  // mkdtemp overwrites the X's in place, so this has to be a writable string, and it holds the
  // real name afterwards.
  std::string folder = std::filesystem::temp_directory_path() / "kz-files-XXXXXX";
  ASSERT_TRUE(mkdtemp(folder.data()));
  const std::string path = folder + "/out.txt";
  const std::string content(200'000, 'x');

  WriteOutputFile(path, content);
  // The temporary dies at the end of this statement without a commit: the earlier content must
  // survive, and no second entry may stay in the folder.
  OutputFile(path).Write("abandoned");
  EXPECT_EQ(ReadInputFile(path), content);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

  EXPECT_THAT([&] { ReadInputFile(folder + "/none"); }, ThrowsMessage<Failure>(HasSubstr("/none: cannot open: ")));
  EXPECT_THAT([&] { RequireInputFile(folder); }, ThrowsMessage<Failure>(HasSubstr("cannot open")));
  EXPECT_THAT([&] { WriteOutputFile(folder + "/no/out", ""); }, ThrowsMessage<Failure>(HasSubstr("out: cannot write")));

  CXError error;
  error.SetErreur(ErrorId::kInvalidValue, 5);
  EXPECT_THAT([&] { AboutFile("a.docx", [&] { ThrowIfRaised(error); }); },
              ThrowsMessage<Failure>(testing::StartsWith("a.docx: error 700001: ")));
  // The detail says why, on the same line.
  error.AjouteLigne(u"Not a zip archive");
  error.AjouteLigne(u"at the end");
  EXPECT_THAT([&] { ThrowIfRaised(error); },
              ThrowsMessage<Failure>(testing::EndsWith(" (Not a zip archive at the end)")));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kz::host
