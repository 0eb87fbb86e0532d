#pragma once

#include <cstdint>

#include "foundation/drawing/color.h"

namespace kz {

enum class DashStyle : uint32_t { kSolid = 0, kDash = 1, kDot = 2, kDashDot = 3, kDashDotDot = 4 };

// A pen, as the host's drawing surface takes it.
struct CXStylo {
  static constexpr uint32_t kRecordSize = 64;

  CXStylo(int32_t pen_width, Color pen_color) : width(pen_width), color(pen_color), exact_width(pen_width) {}

  void FixeStyle4() { style = 4; }
  // Sets the exact width, and the whole width to the next whole number.
  void FixeEpaisseur(double pen_width);

  uint32_t record_size = kRecordSize;  // tells the host which fields are present
  DashStyle dash = DashStyle::kSolid;
  int32_t width;
  Color color;
  uint8_t alpha = kOpaque;
  // The host gives these three their meaning.
  uint32_t style = 0;
  uint32_t second_style = 2;
  double limit = 10.0;
  double exact_width;
};

}  // namespace kz
