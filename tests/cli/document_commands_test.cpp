#include "tests/cli/support/command_fixture.h"

namespace kz {
namespace {

using DocumentCommandsTest = CommandTest;
using testing::HasSubstr;

TEST_F(DocumentCommandsTest, ListsEachParagraphWithItsPlaceAndAlignment) {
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

}  // namespace
}  // namespace kz
