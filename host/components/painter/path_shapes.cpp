/*
 * Unpacks a path, stored as commands and one flat run of numbers, into lists of points, and finds
 * the whole-number bounds of those points under a matrix.
 */
#include "host/components/painter/path_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kz::host {
namespace {

// Converting a double outside the int32_t range is undefined, so it is clamped first.
int32_t Saturated(double whole) {
  using Limits = std::numeric_limits<int32_t>;
  return static_cast<int32_t>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

// With the rows (2, 0), (0, 2) and (10, 20), the point (3, 4) becomes (16, 28).
RealPoint Transformed(RealPoint point, const CXMatrice& matrix) {
  const auto column = [&](int i) {
    return point.x * matrix.pLigne(0)[i] + point.y * matrix.pLigne(1)[i] + matrix.pLigne(2)[i];
  };
  return {column(0), column(1)};
}

}  // namespace

std::vector<Shape> ShapesOf(const CXChemin& path) {
  std::vector<Shape> shapes;
  const double* number = path.numbers().data();
  for (const PathCommand command : path.commands()) {
    Shape& shape = shapes.emplace_back();
    shape.closed = command == PathCommand::kPolygon;
    // A polygon begins with its point count, a segment has none: a triangle takes 1 + 6 numbers, a
    // segment 4.
    shape.points.resize(shape.closed ? static_cast<size_t>(*number++) : 2);
    for (RealPoint& point : shape.points) {
      point = {number[0], number[1]};
      number += 2;
    }
  }
  return shapes;
}

CXRectangle BoundsOf(const CXChemin& path, const CXMatrice& transform) {
  if (path.empty()) return {};
  // Inside-out bounds, which the first point replaces on both sides.
  RealPoint low{HUGE_VAL, HUGE_VAL};
  RealPoint high{-HUGE_VAL, -HUGE_VAL};
  for (const Shape& shape : ShapesOf(path)) {
    for (const RealPoint corner : shape.points) {
      const RealPoint point = Transformed(corner, transform);
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
  }
  // Rounds outwards: 1.2 to 3.5 becomes 1 to 4.
  return {Saturated(std::floor(low.x)), Saturated(std::floor(low.y)), Saturated(std::ceil(high.x)),
          Saturated(std::ceil(high.y))};
}

}  // namespace kz::host
