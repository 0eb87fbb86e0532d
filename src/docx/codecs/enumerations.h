#pragma once

#include <cstdint>
#include <string_view>

#include "docx/codecs/name_list.h"

// The enumerated values that paragraphs, frames and tables share.
namespace kz {

enum class Justification : uint32_t {
  kUnset = 0,
  kLeft,
  kCenter,
  kRight,
  kBoth,
  kMediumKashida,
  kDistribute,
  kNumTab,
  kHighKashida,
  kLowKashida,
  kThaiDistribute
};
inline constexpr std::string_view kJustificationNames[] = {"left",          "center",        "right",  "both",
                                                           "mediumKashida", "distribute",    "numTab", "highKashida",
                                                           "lowKashida",    "thaiDistribute"};
inline constexpr SidedNameListCodec<Justification> kJustificationCodec{Justification::kLeft, kJustificationNames,
                                                                       "left"};

// The longer names that files also use read as unset, and are saved as they are.
enum class TextDirection : uint32_t { kUnset = 0, kTb, kRl, kLr, kLrV, kRlV, kTbV };
inline constexpr std::string_view kTextDirectionNames[] = {"tb", "rl", "lr", "lrV", "rlV", "tbV"};
inline constexpr NameListCodec<TextDirection> kTextDirectionCodec{TextDirection::kTb, kTextDirectionNames, "tb"};

// How characters of different sizes line up.
enum class TextAlignment : uint32_t { kTop = 0, kCenter, kBaseline, kBottom, kAuto };
inline constexpr std::string_view kTextAlignmentNames[] = {"top", "center", "baseline", "bottom", "auto"};
inline constexpr NameListCodec<TextAlignment> kTextAlignmentCodec{TextAlignment::kTop, kTextAlignmentNames, "top"};

enum class TextboxTightWrap : uint32_t { kNone = 0, kAllLines, kFirstAndLastLine, kFirstLineOnly, kLastLineOnly };
inline constexpr std::string_view kTextboxTightWrapNames[] = {"none", "allLines", "firstAndLastLine", "firstLineOnly",
                                                              "lastLineOnly"};
inline constexpr NameListCodec<TextboxTightWrap> kTextboxTightWrapCodec{TextboxTightWrap::kNone, kTextboxTightWrapNames,
                                                                        "none"};

// What a frame or a floating table is placed against, and where.
enum class FrameAnchor : uint32_t { kUnset = 0, kText, kMargin, kPage };
inline constexpr std::string_view kFrameAnchorNames[] = {"text", "margin", "page"};
inline constexpr NameListCodec<FrameAnchor> kFrameAnchorCodec{FrameAnchor::kText, kFrameAnchorNames};

enum class FrameAlignmentX : uint32_t { kUnset = 0, kLeft, kCenter, kRight, kInside, kOutside };
inline constexpr std::string_view kFrameAlignmentXNames[] = {"left", "center", "right", "inside", "outside"};
inline constexpr NameListCodec<FrameAlignmentX> kFrameAlignmentXCodec{FrameAlignmentX::kLeft, kFrameAlignmentXNames};

enum class FrameAlignmentY : uint32_t { kUnset = 0, kInline, kTop, kCenter, kBottom, kInside, kOutside };
inline constexpr std::string_view kFrameAlignmentYNames[] = {"inline", "top", "center", "bottom", "inside", "outside"};
inline constexpr NameListCodec<FrameAlignmentY> kFrameAlignmentYCodec{FrameAlignmentY::kInline, kFrameAlignmentYNames};

// Of a frame or a table row.
enum class HeightRule : uint32_t { kUnset = 0, kAuto, kAtLeast, kExact };
inline constexpr std::string_view kHeightRuleNames[] = {"auto", "atLeast", "exact"};
inline constexpr NameListCodec<HeightRule> kHeightRuleCodec{HeightRule::kAuto, kHeightRuleNames};

enum class TableOverlap : uint32_t { kNever = 0, kOverlap };
inline constexpr std::string_view kTableOverlapNames[] = {"never", "overlap"};
inline constexpr NameListCodec<TableOverlap> kTableOverlapCodec{TableOverlap::kNever, kTableOverlapNames};

enum class TableLayout : uint32_t { kFixed = 0, kAutofit };
inline constexpr std::string_view kTableLayoutNames[] = {"fixed", "autofit"};
inline constexpr NameListCodec<TableLayout> kTableLayoutCodec{TableLayout::kFixed, kTableLayoutNames};

// Dxa is twips; pct is fiftieths of a percent.
enum class TableWidthType : uint32_t { kUnset = 0, kAuto, kDxa, kPct, kNil };
inline constexpr std::string_view kTableWidthTypeNames[] = {"auto", "dxa", "pct", "nil"};
inline constexpr NameListCodec<TableWidthType> kTableWidthTypeCodec{TableWidthType::kAuto, kTableWidthTypeNames};

enum class CellMerge : uint32_t { kUnset = 0, kContinue, kRestart };
inline constexpr std::string_view kCellMergeNames[] = {"continue", "restart"};
inline constexpr NameListCodec<CellMerge> kCellMergeCodec{CellMerge::kContinue, kCellMergeNames};

// Vertical.
enum class CellAlignment : uint32_t { kUnset = 0, kTop, kCenter, kBottom, kBoth };
inline constexpr std::string_view kCellAlignmentNames[] = {"top", "center", "bottom", "both"};
inline constexpr NameListCodec<CellAlignment> kCellAlignmentCodec{CellAlignment::kTop, kCellAlignmentNames, "top"};

}  // namespace kz
