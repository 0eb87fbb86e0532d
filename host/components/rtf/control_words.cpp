/*
 * Translates the name of a control word into the action and value that the interpreter carries
 * out. The table kRows is the single place where words are defined; ControlsByName splits its rows
 * into one map entry per name, and FindRtfControl searches that map. To support another word with
 * an existing action, a row is enough, while a new action also needs a case in the interpreter.
 */
#include "host/components/rtf/control_words.h"

#include <unordered_map>

#include "wordproc/api/rtf_parser.h"

namespace kz::host {
namespace {

using enum RtfAction;
using Alignment = ImportedParagraphFormat::Alignment;
using Position = ImportedCharacterFormat::Position;

template <class Value>
constexpr RtfControl Fixed(RtfAction action, Value value) {
  return {action, static_cast<int>(value), false};
}

struct Row {
  // Separated by spaces.
  std::string_view names;
  // Fields that a row leaves out keep the defaults of RtfControl, value 1 and a parameter
  // accepted. That makes {kBold} enough for both \b, which gives 1, and \b0, which gives 0.
  RtfControl control;
};

// Put exactly one space between names. Two in a row would register the empty name, which the
// interpreter looks up when it tests a brace as a possible fallback.
constexpr Row kRows[] = {
    {"stylesheet info pict objdata shp shpgrp do nonshppict listtable listoverridetable revtbl filetbl", {kSkipGroup}},
    {"header headerl headerr headerf footer footerl footerr footerf footnote annotation", {kSkipGroup}},
    {"ftnsep ftnsepc ftncn aftnsep aftnsepc aftncn fldinst xe tc txe rxe pn pntxta pntxtb", {kSkipGroup}},
    {"*", {kOptionalGroup}},
    {"upr", {kTwoVersions}},
    {"fonttbl", {kFontTable}},
    {"colortbl", {kColorTable}},

    {"u", {kUnicodeCharacter, 0}},
    {"uc", {kFallbackLength}},
    {"ansi ansicpg", {kCodePage, 1252}},
    {"mac", Fixed(kCodePage, 10000)},
    {"pc", Fixed(kCodePage, 437)},
    {"pca", Fixed(kCodePage, 850)},
    {"tab", Fixed(kCharacter, u'\t')},
    {"line", Fixed(kCharacter, u'\n')},
    {"~", Fixed(kCharacter, u'\u00A0')},
    {"-", Fixed(kCharacter, u'\u00AD')},
    {"enspace", Fixed(kCharacter, u'\u2002')},
    {"emspace", Fixed(kCharacter, u'\u2003')},
    {"qmspace", Fixed(kCharacter, u'\u2005')},
    {"zwnj", Fixed(kCharacter, u'\u200C')},
    {"zwj", Fixed(kCharacter, u'\u200D')},
    {"ltrmark", Fixed(kCharacter, 0x200E)},
    {"rtlmark", Fixed(kCharacter, 0x200F)},
    {"_", Fixed(kCharacter, u'\u2011')},
    {"endash", Fixed(kCharacter, u'–')},
    {"emdash", Fixed(kCharacter, u'—')},
    {"lquote", Fixed(kCharacter, u'‘')},
    {"rquote", Fixed(kCharacter, u'’')},
    {"ldblquote", Fixed(kCharacter, u'“')},
    {"rdblquote", Fixed(kCharacter, u'”')},
    {"bullet", Fixed(kCharacter, u'•')},
    {"page", {kPageBreak}},
    {"column", {kColumnBreak}},
    {"par", {kEndParagraph}},
    {"sect row", {kEndOpenParagraph}},
    {"cell nestcell", {kEndCell}},

    {"plain", {kPlain}},
    {"deff", {kDefaultFont, 0}},
    {"f", {kFont, 0}},
    {"fs", {kSize, 0}},
    {"cf", {kColor, 0}},
    {"b", {kBold}},
    {"i", {kItalic}},
    {"ul uld uldash uldashd uldashdd uldb ulhwave ulldash ulw ulwave ululdbwave", {kUnderline}},
    {"ulth ulthd ulthdash ulthdashd ulthdashdd ulthldash", {kUnderline}},
    {"ulnone", Fixed(kUnderline, false)},
    {"strike striked", {kStrike}},
    {"super", Fixed(kPosition, Position::kSuperscript)},
    {"sub", Fixed(kPosition, Position::kSubscript)},
    {"nosupersub", Fixed(kPosition, Position::kBaseline)},
    {"v", {kHidden}},
    {"deleted", {kDeleted}},

    {"pard", {kPlainParagraph}},
    {"ql", Fixed(kAlignment, Alignment::kLeft)},
    {"qc", Fixed(kAlignment, Alignment::kCenter)},
    {"qr", Fixed(kAlignment, Alignment::kRight)},
    {"qj qd", Fixed(kAlignment, Alignment::kJustified)},
    {"li", {kLeftIndent, 0}},
    {"fi", {kFirstLineIndent, 0}},
    {"ri", {kRightIndent, 0}},
};

std::unordered_map<std::string_view, RtfControl> ControlsByName() {
  // The keys are views into the string literals of kRows, which live as long as the program.
  std::unordered_map<std::string_view, RtfControl> controls;
  for (const Row& row : kRows) {
    for (size_t start = 0; start < row.names.size();) {
      // In "sect row" the first pass takes 4 characters and moves on to 5. No space follows there,
      // so the length is computed from npos, and substr cuts it down to the remaining "row".
      const std::string_view name = row.names.substr(start, row.names.find(' ', start) - start);
      // If a name stood in two rows, the later one would win.
      controls[name] = row.control;
      start += name.size() + 1;
    }
  }
  return controls;
}

}  // namespace

RtfControl FindRtfControl(std::string_view name) {
  // Built once, on the first call. Names are compared with their case, so \PAR does not match
  // \par.
  static const auto kControls = ControlsByName();
  const auto found = kControls.find(name);
  return found == kControls.end() ? RtfControl() : found->second;
}

}  // namespace kz::host
