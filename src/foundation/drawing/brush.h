#pragma once

#include <cstdint>

#include "foundation/drawing/color.h"

namespace kz {

enum class BrushType : uint32_t { kSolid = 0, kPatterned = 1, kNone = 3 };

enum class BrushPattern : uint32_t {
  kDiagonal = 0,
  kReverseDiagonal = 1,
  kCross = 2,
  kDiagonalCross = 3,
  kHorizontal = 4,
  kVertical = 5,
  kPlain = 6,
};

// A brush, as the host's drawing surface takes it.
struct CXPinceau {
  static constexpr uint32_t kRecordSize = 24;

  CXPinceau() = default;
  explicit CXPinceau(Color brush_color) : color(brush_color) {}

  // A brush without a colour paints nothing, whatever its type.
  BrushType nGetType() const { return bCouleurAucune(color) ? BrushType::kNone : type; }

  uint32_t record_size = kRecordSize;  // tells the host which fields are present
  BrushType type = BrushType::kSolid;
  BrushPattern pattern = BrushPattern::kPlain;
  Color color = kBlack;
  uint8_t alpha = kOpaque;
};

}  // namespace kz
