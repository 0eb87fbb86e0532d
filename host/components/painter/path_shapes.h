#pragma once

#include <vector>

#include "foundation/drawing/matrix.h"
#include "foundation/drawing/path.h"

namespace kz::host {

// One command of a path: a segment, or a polygon.
struct Shape {
  std::vector<RealPoint> points;
  bool closed = false;
};

std::vector<Shape> ShapesOf(const CXChemin& path);

// The smallest whole rectangle around the points, each taken as the row (x, y, 1) times the matrix.
CXRectangle BoundsOf(const CXChemin& path, const CXMatrice& transform);

}  // namespace kz::host
