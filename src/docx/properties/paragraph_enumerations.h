#pragma once

#include <cstdint>
#include <string_view>

#include "docx/codecs/name_list.h"

// The enumerated values of paragraph formatting.
namespace kz {

// What callers see of a justification.
enum class ParagraphAlignment : uint32_t { kLeft = 0, kRight = 1, kCenter = 2, kJustified = 3 };

// How the line spacing is meant: as a length, as a least length, or as a number of lines.
enum class LineRule : uint32_t { kExact = 0, kAtLeast, kAuto };
inline constexpr std::string_view kLineRuleNames[] = {"exact", "atLeast", "auto"};
inline constexpr NameListCodec<LineRule> kLineRuleCodec{LineRule::kExact, kLineRuleNames};

enum class TabKind : uint32_t { kClear = 0, kLeft, kCenter, kRight, kDecimal, kBar, kNum, kUnset = 0xFFFFFFFF };
inline constexpr std::string_view kTabKindNames[] = {"clear", "left", "center", "right", "decimal", "bar", "num"};
inline constexpr SidedNameListCodec<TabKind> kTabKindCodec{TabKind::kClear, kTabKindNames};

enum class TabLeader : uint32_t { kNone = 0, kDot, kHyphen, kUnderscore, kHeavy, kMiddleDot, kUnset = 0xFFFFFFFF };
inline constexpr std::string_view kTabLeaderNames[] = {"none", "dot", "hyphen", "underscore", "heavy", "middleDot"};
inline constexpr NameListCodec<TabLeader> kTabLeaderCodec{TabLeader::kNone, kTabLeaderNames};

// A tab that goes to a place of its own, whatever the stops of its paragraph: the left edge, the middle or the right
// edge of the margins or of the indents.
struct SPositionTabulation {
  TabKind alignment = TabKind::kLeft;
  bool from_indents = false;
  TabLeader leader = TabLeader::kNone;

  bool operator==(const SPositionTabulation&) const = default;
};

}  // namespace kz
