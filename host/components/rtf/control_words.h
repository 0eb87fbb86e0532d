#pragma once

#include <string_view>

namespace kz::host {

// What a control word or symbol asks of the reader.
enum class RtfAction {
  kIgnore,
  // Groups.
  kSkipGroup,
  kOptionalGroup,
  kTwoVersions,
  kFontTable,
  kColorTable,
  // Text.
  kCharacter,
  kUnicodeCharacter,
  kFallbackLength,
  kCodePage,
  kPageBreak,
  kColumnBreak,
  kEndParagraph,
  kEndOpenParagraph,
  kEndCell,
  // Character format.
  kPlain,
  kDefaultFont,
  kFont,
  kSize,
  kColor,
  kBold,
  kItalic,
  kUnderline,
  kStrike,
  kPosition,
  kHidden,
  kDeleted,
  // Paragraph format.
  kPlainParagraph,
  kAlignment,
  kLeftIndent,
  kFirstLineIndent,
  kRightIndent,
};

struct RtfControl {
  RtfAction action = RtfAction::kIgnore;
  // What it means without a parameter: a character, a code page, an enumerator, or 1 for "on".
  int value = 1;
  // Whether a parameter takes the place of that value.
  bool takes_parameter = true;
};

// One that is not known is ignored.
RtfControl FindRtfControl(std::string_view name);

}  // namespace kz::host
