/*
 * Turns the text of a field instruction into a keyword and its switches. The reader holds the
 * unread rest of the text as a view, and each step cuts what it accepts off the front. After the
 * keyword, switches are read one by one until nothing is left; the first thing that is not a known
 * switch ends the reading without an answer.
 */
#include "wordproc/fields/instruction.h"

#include <algorithm>

#include "foundation/platform/letters.h"
#include "foundation/text/ascii.h"

namespace kz {
namespace {

constexpr int kMergeFormatCode = 1;
constexpr int kUnknownCode = 0;

// The names of the \* switches. The code of each is its rank from 1, which FieldCase and NumberStyle follow.
constexpr std::u16string_view kSwitchNames[] = {u"MERGEFORMAT", u"Caps",       u"FirstCap",   u"Lower", u"Upper",
                                                u"Arabic",      u"alphabetic", u"ALPHABETIC", u"roman", u"ROMAN",
                                                u"Ordinal",     u"CardText",   u"OrdText"};

// Upper has index 4, so its code is 5, which is FieldCase::kUpper; roman has index 8 and code 9,
// NumberStyle::kLowerRoman.
int nCodeCommutateur(std::u16string_view name) {
  const auto* found = std::ranges::find(kSwitchNames, name);
  return found == std::end(kSwitchNames) ? kUnknownCode : static_cast<int>(found - kSwitchNames) + 1;
}

class InstructionReader {
 public:
  explicit InstructionReader(std::u16string_view text) : rest_(text) {}

  std::optional<FieldInstruction> Read() {
    FieldInstruction instruction;
    SkipSpaces();
    instruction.keyword = TakeWhile(IsLetter);
    for (SkipSpaces(); !rest_.empty(); SkipSpaces()) {
      // ReadSwitch either consumes at least two characters or fails, so the loop comes to an end.
      if (!ReadSwitch(instruction.switches)) return std::nullopt;
    }
    return instruction;
  }

 private:
  bool ReadSwitch(FieldSwitches& switches) {
    if (Take(u"\\#")) return bLitArgument(switches.numeric_picture);
    if (Take(u"\\@")) return bLitArgument(switches.date_picture);
    if (!Take(u"\\*")) return false;

    SkipSpaces();
    const int code = nCodeCommutateur(TakeWhile([](char16_t c) { return IsLetter(c) || ascii::IsDigit(c); }));
    if (code == kUnknownCode) return false;
    if (code == kMergeFormatCode) {
      switches.merge_format = true;
    } else if (code < static_cast<int>(NumberStyle::kArabic)) {
      switches.letter_case = static_cast<FieldCase>(code);
    } else {
      switches.number_style = static_cast<NumberStyle>(code);
    }
    return true;
  }

  // A quoted argument may hold spaces and backslashes but must be closed; an unquoted one stops at
  // a space or a backslash and may be empty.
  bool bLitArgument(std::u16string& argument) {
    SkipSpaces();
    if (Take(u"\"")) {
      argument = TakeWhile([](char16_t c) { return c != u'"'; });
      return Take(u"\"");
    }
    argument = TakeWhile([](char16_t c) { return c != u'\\' && !ascii::IsSpace(c); });
    return true;
  }

  void SkipSpaces() {
    TakeWhile([](char16_t c) { return c == u' '; });
  }

  bool Take(std::u16string_view prefix) {
    const bool found = rest_.starts_with(prefix);
    if (found) rest_.remove_prefix(prefix.size());
    return found;
  }

  std::u16string_view TakeWhile(bool (*accepts)(char16_t)) {
    const std::u16string_view taken(rest_.begin(), std::ranges::find_if_not(rest_, accepts));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::u16string_view rest_;
};

}  // namespace

std::optional<FieldInstruction> ParseFieldInstruction(std::u16string_view text) {
  return InstructionReader(text).Read();
}

}  // namespace kz
