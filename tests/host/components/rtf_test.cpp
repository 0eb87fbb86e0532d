/*
 * Feeds RTF to the reader and compares what it passes to a model that only records. Fill makes a
 * parser and a reader from one component and runs them; Read wraps it for input that must succeed,
 * and the refusal test calls it directly. The model flattens text, breaks and paragraph ends into
 * one string, so most expectations are a single comparison, and keeps formats in separate lists.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "foundation/errors/error.h"
#include "foundation/text/encoding.h"
#include "host/components/rtf/rtf_component.h"

namespace kz::host {
namespace {

using namespace std::string_literals;
using Characters = ImportedCharacterFormat;
using Paragraph = ImportedParagraphFormat;

// Keeps the text, with "|" for the end of a paragraph.
struct RecordingModel final : IImportedModel {
  // Notes that a package was asked for, which must not happen when the input is refused.
  bool WmlCreateNewPackage(CXError&) override { return created = true; }
  void AppendText(std::u16string_view run, const Characters& format) override {
    // Each run is converted by itself, so both halves of a surrogate pair have to arrive in the
    // same run.
    text += Utf16ToUtf8(run);
    runs.push_back(format);
  }
  // The item's value indexes this string, so the enumeration must keep the order tab, line, page,
  // column.
  void AppendItem(Item item, const Characters&) override { text += "\t\n\f\v"[static_cast<int>(item)]; }
  void EndParagraph(const Paragraph& format) override {
    text += '|';
    paragraphs.push_back(format);
  }

  bool created = false;
  std::string text;
  std::vector<Characters> runs;
  std::vector<Paragraph> paragraphs;
};

bool Fill(std::string_view bytes, RecordingModel& model, CXError& error) {
  const auto component = MakeRef<RtfComponent>();
  return component->CreateReader()->Fill(*component->CreateParser(bytes), model, error);
}

// The opening brace is added here, so the content brings its own closing one, unless the damage
// under test is that it is missing.
RecordingModel Read(const std::string& content) {
  RecordingModel model;
  CXError error;
  EXPECT_TRUE(Fill("{\\rtf1 " + content, model, error) && model.created && !error.IsRaised()) << content;
  return model;
}

TEST(RtfReader, ReadsTheBodyText) {
  const std::pair<std::string, std::string> cases[] = {
      {"}", ""},
      {"a\\par\r\nb\r\nc\\par\\par}", "a|bc||"},
      {"a\\\nb\\sect c\\par\\sect}", "a|b|c|"},
      {"a\\tab b\tc\\line d\\page e\\column f}", "a\tb\tc\nd\fe\vf|"},
      {R"(\{\\\}\~\emdash\ldblquote x\unknown-12  y})", "{\\}\u00A0—“x y|"},
      // Encodings.
      {R"(\'e9\'80})", "é€|"},
      {R"(\ansi\ansicpg1251 \'c4\'e0})", "Да|"},
      {R"(\mac \'8e})", "é|"},
      {R"(\ansicpg99999 \'e9})", "é|"},
      {R"({\fonttbl{\f0\fcharset128 A;}{\f1\fcharset161 B;}{\f2\fcharset2 C;}}\f0\'95\\\'83e{\f1\'e1}\f2\'b7})",
       "表テα\uF0B7|"},
      {R"(\u233?\u233\'e9{\uc2\u26085\'93\'fa x}\u-10179?\u-8704?\uc0\u233 y})", "éé日 x😀éy|"},
      {R"({\u233}a\u233\u233\par b\u128512?})", "éaéé|b😀|"},
      {R"({\upr{?}{\*\ud{\u1044?}}}})", "Д|"},
      // What is not body text.
      {R"({\stylesheet{\s1 Title;}}{\info{\title T}}{\*\generator G\}{x}}{\header h\par}a{\footnote n}b})", "ab|"},
      {"a{\\pict\\bin4 }\0{\\}b}"s, "ab|"},
      {R"({\field{\*\fldinst PAGE}{\fldrslt 3}}{\v hidden}{\deleted gone\par}!})", "3!|"},
      {R"({\listtext 1.\tab}a})", "1.\ta|"},
      {R"(\trowd\cellx9\intbl a\cell\cell c\cell\row\trowd d\cell\row\pard e})", "a\t\tc|d|e|"},
      // Damage.
      {"cut{\\b short\\", "cutshort|"},
      {R"(a\'zb\'}junk)", "azb|"},
      {R"(a\pict b{\*)", "ab|"},
      {R"(a\bin-5 b\bin99999999999999 c})", "ab|"},
      {R"(\f7\cf99\uc-1\u99999999999 a{\fonttbl{\f1 x)", "\uFFFDa|"},
      {std::string(100'000, '{') + "deep" + std::string(100'000, '}') + "end}", "deepend|"},
  };
  // The deep case is 200,000 braces long, so a failure prints only the start of its content.
  for (const auto& [content, text] : cases) EXPECT_EQ(Read(content).text, text) << content.substr(0, 120);
}

TEST(RtfReader, CharacterFormatsLastToTheEndOfTheirGroup) {
  // The font table carries an alternative name and panose digits that must stay out of the name,
  // and a name written in the font's own character set.
  const RecordingModel model =
      Read(R"(\deff1{\fonttbl{\f1\froman{\*\panose 0202}Serif {\*\falt Other};}\f2\fcharset204 \'d8;})"
           R"({\colortbl;\red255\green0\blue16;}a{\b\i\f2\fs21\cf1 b{\lang9 b}\b0\cf0\uldb c}\strike\super d)"
           R"(\nosupersub\strike0\ul\ulnone\ulc1 e\sub\f2\plain e\fs999999 f})");
  EXPECT_EQ(model.text, "abbcdeef|");
  // Eight letters make six runs, because neighbours of equal format are joined even across a
  // group's edge, as with the two b's. \fs counts half points, so 21 is 10.5, and 999999 is held
  // to 1638 points.
  const std::vector<Characters> expected = {
      {.font = u"Serif"},
      {.font = u"Ш", .points = 10.5, .bold = true, .italic = true, .color = Rgb(255, 0, 16)},
      {.font = u"Ш", .points = 10.5, .italic = true, .underline = true},
      {.font = u"Serif", .strike = true, .position = Characters::Position::kSuperscript},
      {.font = u"Serif"},
      {.font = u"Serif", .points = 1638}};
  EXPECT_EQ(model.runs, expected);
}

TEST(RtfReader, AParagraphTakesTheFormatInForceAtItsEnd) {
  const Paragraph indented{Paragraph::Alignment::kCenter, 720, -360, 20};
  // The second paragraph keeps the first one's format, as \par resets nothing, and \pard clears it
  // for the third. The last stays justified although its group closes before the document ends it.
  const std::vector<Paragraph> expected = {indented, indented, {}, {Paragraph::Alignment::kJustified}};
  EXPECT_EQ(Read(R"(a\qc\li720\fi-360\ri20\par b\par\pard c\par{\qj d}})").paragraphs, expected);
}

TEST(RtfReader, RefusesWhatIsNotRtf) {
  for (const char* bytes : {"", "{\\rt", "plain text"}) {
    RecordingModel model;
    CXError error;
    // Both have to be false: the reader must refuse before it creates a package.
    EXPECT_FALSE(Fill(bytes, model, error) || model.created);
    EXPECT_EQ(error.Level(), ErrorLevel::kRecoverable);
  }
}

TEST(RtfReader, AnyJumbleOfTokensEndsItsLastParagraph) {
  const char* const fragments[] = {"{",     "{",      "}",     "\\",         "\\*",        "\\'",       "\\u",
                                   "\\uc",  "\\f",    "\\cf",  "\\bin",      "\\fonttbl",  "\\upr",     "\\ud",
                                   "\\v",   "\\cell", "\\row", "\\pict",     "\\colortbl", "\\ansicpg", "\\cpg",
                                   "\\red", "932",    "-",     "1",          ";",          " ",         "a",
                                   "\x95",  "\\par",  "\\fs",  "99999999999"};
  // The seed is fixed and the generator's sequence is set by the standard, so each run tries the
  // same 2000 contents.
  std::mt19937 random(1);
  for (int round = 0; round < 2000; ++round) {
    std::string content;
    for (int count = 0; count < 40; ++count) content += fragments[random() % std::size(fragments)];
    const std::string text = Read(content).text;
    // No fragment holds a bar, so one at the end can only come from EndParagraph. Read also checks
    // that the jumble raised no error.
    EXPECT_TRUE(text.empty() || text.back() == '|') << content;
  }
}

}  // namespace
}  // namespace kz::host
