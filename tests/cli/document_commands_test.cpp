/*
 * Runs kzhost's doc paragraphs and doc render commands on small RTF texts and checks the printed
 * lines, the files written and the failure messages.
 */
#include "tests/cli/support/command_fixture.h"

namespace kz {
namespace {

using DocumentCommandsTest = CommandTest;
using testing::HasSubstr;

TEST_F(DocumentCommandsTest, ListsEachParagraphWithItsPlaceAndAlignment) {
  // The first two columns are a paragraph's first and last positions, its end mark included:
  // Hello, a tab and x make 7 characters, so the mark is 8 and the empty paragraph is 9 alone. The
  // third column is 1 for \qc and 2 for \qr.
  WriteFile("a.rtf", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\pard\qc Hello\tab x\par\pard\par\pard\qr World\par})");
  EXPECT_EQ(Output({"doc", "paragraphs", "a.rtf"}),
            "1\t8\t1\t0\tHello\\tx\n"
            "9\t9\t0\t0\t\n"
            "10\t15\t2\t0\tWorld\n");
}

TEST_F(DocumentCommandsTest, AFileThatDoesNotOpenIsAFailure) {
  EXPECT_THAT(FailureOf({"doc", "paragraphs", "missing.docx"}), HasSubstr("missing.docx"));
  WriteFile("a.docx", "plain text");
  EXPECT_THAT(FailureOf({"doc", "paragraphs", "a.docx"}), HasSubstr("a.docx: error"));
}

TEST_F(DocumentCommandsTest, RendersEachPageToAPdfOrToPngs) {
  WriteFile("a.rtf", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\pard One\par\pard\page Two\par})");
  EXPECT_EQ(Output({"doc", "render", "a.rtf", "-o", "a.pdf"}), "2\n");
  EXPECT_EQ(ReadFile("a.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(Output({"doc", "render", "a.rtf", "-o", "a.png"}), "2\n");
  // A PNG holds one page, so each gets a number in its name. The signature has one byte before the
  // letters PNG.
  for (const std::string page : {"a-1.png", "a-2.png"}) EXPECT_EQ(ReadFile(page).substr(1, 3), "PNG") << page;

  EXPECT_THAT(FailureOf({"doc", "render", "missing.docx", "-o", "a.pdf"}), HasSubstr("missing.docx"));
  EXPECT_THAT(FailureOf({"doc", "render", "a.rtf", "-o", "a.svg"}, 2), HasSubstr("OUT"));
}

}  // namespace
}  // namespace kz
