#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kz {

enum class FieldCase { kNone = 0, kCaps = 2, kFirstCap = 3, kLower = 4, kUpper = 5 };

enum class NumberStyle {
  kNone = 0,
  kArabic = 6,
  kLowerLetters = 7,
  kUpperLetters = 8,
  kLowerRoman = 9,
  kUpperRoman = 10,
  kOrdinal = 11,
  kCardinalText = 12,
  kOrdinalText = 13,
};

struct FieldSwitches {
  // The arguments of \@ and \#.
  std::u16string date_picture;
  std::u16string numeric_picture;
  // What the \* switches ask for.
  FieldCase letter_case = FieldCase::kNone;
  NumberStyle number_style = NumberStyle::kNone;
  bool merge_format = false;

  bool operator==(const FieldSwitches&) const = default;
};

struct FieldInstruction {
  std::u16string keyword;
  FieldSwitches switches;
};

// Reads an instruction such as `DATE \@ "d MMMM" \* Upper`. Names are case-sensitive, and a later switch replaces an
// earlier one of its kind. Answers nothing when anything but known switches follows the keyword.
std::optional<FieldInstruction> ParseFieldInstruction(std::u16string_view text);

}  // namespace kz
