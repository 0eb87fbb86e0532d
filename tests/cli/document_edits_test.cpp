/*
 * Checks the doc text, find and save commands by writing small RTF files, running kzhost on them
 * and reading the result back, mostly through doc text. One save can carry several edits, and
 * --undo takes them back before the output is written. Failures must name the file at fault and
 * leave an existing output as it was.
 */
#include "tests/cli/support/command_fixture.h"

namespace kz {
namespace {

using DocumentEditsTest = CommandTest;
using testing::ElementsAre;
using testing::HasSubstr;

// Two paragraphs, the second with a word that changes format half-way.
constexpr std::string_view kLetter = R"({\rtf1\ansi Dear [na{\b me]},\par Thanks.})";

TEST_F(DocumentEditsTest, PrintsOneParagraphALine) {
  WriteFile("a.rtf", kLetter);
  EXPECT_EQ(Output({"doc", "text", "a.rtf"}), "Dear [name],\nThanks.\n");
}

TEST_F(DocumentEditsTest, FindsFromPositionOneWithOrWithoutCaseAndWholeWords) {
  // Positions count characters and the paragraph mark: Été is 1 to 3, etes starts at 6, ETE at 11,
  // the mark is 14 and the next ete starts at 15. Ignoring case ignores accents too, and whole
  // words drop the match inside etes.
  WriteFile("a.rtf", R"({\rtf1\ansi\ansicpg1252 \'c9t\'e9, etes ET{\b E}\par ete\tab x})");
  EXPECT_EQ(Output({"doc", "find", "a.rtf", "ete"}), "6\t8\tete\n15\t17\tete\n");
  EXPECT_EQ(Output({"doc", "find", "a.rtf", "ete", "--ignore-case"}),
            "1\t3\t\xC3\x89t\xC3\xA9\n6\t8\tete\n11\t13\tETE\n15\t17\tete\n");
  EXPECT_EQ(Output({"doc", "find", "a.rtf", "ete", "--ignore-case", "--whole-word"}),
            "1\t3\t\xC3\x89t\xC3\xA9\n11\t13\tETE\n15\t17\tete\n");
  // The brackets are plain text here, not a set of characters, so nothing matches.
  EXPECT_EQ(Output({"doc", "find", "a.rtf", "[ete]"}), "");
}

TEST_F(DocumentEditsTest, ReplacementsFindTextAcrossFormatsAndUndoRestoresIt) {
  WriteFile("a.rtf", kLetter);
  // [name] spans the change to bold. The text put in for Thanks contains Thanks, so a search that
  // went over its own replacements would wrap it again.
  Output({"doc", "save", "a.rtf", "-o", "a.docx", "--replace", "[name]", "Ada", "--replace", "Thanks", "[Thanks]"});
  EXPECT_EQ(Output({"doc", "text", "a.docx"}), "Dear Ada,\n[Thanks].\n");

  // The output may be the input.
  Output({"doc", "save", "a.docx", "-o", "a.docx", "--replace", "Ada", "Grace"});
  EXPECT_EQ(Output({"doc", "text", "a.docx"}), "Dear Grace,\n[Thanks].\n");

  Output({"doc", "save", "a.docx", "-o", "b.docx", "--replace", "Grace", "X", "--append", "a.rtf", "--undo"});
  EXPECT_EQ(Output({"doc", "text", "b.docx"}), "Dear Grace,\n[Thanks].\n");
}

TEST_F(DocumentEditsTest, UndoingTheBoldGivesBackTheSameFile) {
  WriteFile("a.rtf", kLetter);
  Output({"doc", "save", "a.rtf", "-o", "plain.docx"});
  Output({"doc", "save", "a.rtf", "-o", "bold.docx", "--bold", "a", "--bold", "me"});
  // The word part "me" is bold in kLetter already, so undo has to restore the former formats; just
  // clearing bold would lose that one. Comparing bytes also needs two saves of the same content to
  // give the same file.
  Output({"doc", "save", "a.rtf", "-o", "undone.docx", "--bold", "a", "--bold", "me", "--undo"});
  EXPECT_NE(ReadFile("bold.docx"), ReadFile("plain.docx"));
  EXPECT_EQ(ReadFile("undone.docx"), ReadFile("plain.docx"));
}

TEST_F(DocumentEditsTest, AppendedDocumentsStartParagraphsOfTheirOwn) {
  WriteFile("a.rtf", kLetter);
  WriteFile("b.rtf", R"({\rtf1 P.S.\par See you.})");
  Output({"doc", "save", "a.rtf", "-o", "a.docx", "--append", "b.rtf", "--append", "b.rtf"});
  EXPECT_EQ(Output({"doc", "text", "a.docx"}), "Dear [name],\nThanks.\nP.S.\nSee you.\nP.S.\nSee you.\n");
}

TEST_F(DocumentEditsTest, AFailureNamesTheFileAndLeavesTheOutputAlone) {
  WriteFile("a.rtf", kLetter);
  WriteFile("notes.txt", "not a document");
  WriteFile("kept.docx", "old bytes");
  EXPECT_THAT(FailureOf({"doc", "text", "missing.docx"}), HasSubstr("missing.docx: "));
  EXPECT_THAT(FailureOf({"doc", "text", "notes.txt"}), HasSubstr("notes.txt: "));
  EXPECT_THAT(FailureOf({"doc", "save", "notes.txt", "-o", "kept.docx"}), HasSubstr("notes.txt: "));
  EXPECT_THAT(FailureOf({"doc", "save", "a.rtf", "-o", "kept.docx", "--append", "notes.txt"}),
              HasSubstr("notes.txt: "));
  EXPECT_THAT(FailureOf({"doc", "save", "a.rtf", "-o", "no/a.docx"}), HasSubstr("no/a.docx: "));
  EXPECT_EQ(ReadFile("kept.docx"), "old bytes");
  // The exact list shows that no failed save leaves a partial or temporary file behind.
  EXPECT_THAT(Files(), ElementsAre("a.rtf", "kept.docx", "notes.txt"));

  // --replace takes two values and save needs -o; both are wrong usage, status 2 instead of 1.
  FailureOf({"doc", "save", "a.rtf", "-o", "b.docx", "--replace", "only-one"}, 2);
  FailureOf({"doc", "save", "a.rtf"}, 2);
}

}  // namespace
}  // namespace kz
