#pragma once

#include "wordproc/layout/boxes/inline_boxes.h"

// Which boxes the caret and the selections see.
namespace kz {

// Whether the box shows at least one position. Frames and rules show none, nor does the empty line that a section
// break leaves at the top of a page.
inline bool ShowsPositions(const CBoite& box) {
  const std::optional<TextSpan> span = box.Positions();
  return span && span->start >= 0 && span->length > 0;
}

// Whether the box stands on a laid-out line: a floating picture is placed apart from the text around it.
inline bool StandsOnALine(const CBoite& box) {
  const CBoiteEnLigne* picture = pclEnLigne(&box);
  return ShowsPositions(box) && (!picture || picture->wrap == WrapMode::kInline);
}

}  // namespace kz
