#pragma once

#include <cstdint>
#include <vector>

#include "foundation/drawing/color.h"
#include "foundation/drawing/matrix.h"

namespace kz {

// How the host's drawing surface fills a path.
struct CXDescriptionRemplissage {
  struct Stop {
    double position = 0;
    Color color = kBlack;
    uint8_t alpha = kOpaque;
  };

  CXDescriptionRemplissage(Color fill_color, uint8_t opacity) : color(fill_color), alpha(opacity) {}

  std::vector<Stop> stops;  // of a gradient; a plain fill has none
  Color color;
  uint8_t alpha;
  CXMatrice transform = *pclGetMatriceIdentite3();
};

}  // namespace kz
