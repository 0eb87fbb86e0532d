#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "component/types/frame.h"
#include "docx/text/paragraph.h"

// The borders of a paragraph, in the terms of a frame.
namespace kz {

// A side without a border reads as these defaults.
struct FrameLine {
  int32_t style = ITraitHote::kStyleNone;
  Color color = kAutomaticColor;
  double millimetres = 0;

  bool operator==(const FrameLine&) const = default;
};

// In the order of a frame's sides. A side for which the frame has no line holds nothing.
using BorderLines = std::array<std::optional<FrameLine>, CCadre::kSideCount>;

BorderLines BorderLinesOf(const CCadre& frame);
BorderLines BorderLinesOf(const CElementDocxP& paragraph);

// The lines may tell their frame that they have changed.
void SetBorderLines(CCadre& frame, const BorderLines& lines);
// Writes only what reads differently, since a frame cannot express every border. The paragraph has properties of its
// own.
void SetBorderLines(CElementDocxP& paragraph, const BorderLines& lines);

}  // namespace kz
