/*
 * Converts micrometres to whole pixels and does the rectangle arithmetic of the layout, where a
 * rectangle counts as empty only if both its sizes are 0.
 */
#include "wordproc/layout/boxes/pixels.h"

#include <algorithm>
#include <cmath>

#include "docx/codecs/units.h"

namespace kz {
namespace {

// 96 pixels divided by the 25400 micrometres of an inch.
constexpr double kPixelsPerMicrometre = 0.003779527559055118;
constexpr double kTolerance = 0.0001;

}  // namespace

double MicrometreVersPixel(int64_t micrometres) {
  // Halves go up, for negative values too: 1000 micrometres are 3.78 pixels and give 4, while -2.5
  // pixels would give -2.
  return std::floor(static_cast<double>(micrometres) * kPixelsPerMicrometre + 0.5);
}

SRectangleReel UnionRectangles(const SRectangleReel& a, const SRectangleReel& b) {
  // An empty rectangle is left out, or its corner would stretch the union towards it.
  if (bRectangleVide(a)) return bRectangleVide(b) ? SRectangleReel() : b;
  if (bRectangleVide(b)) return a;
  const double x = std::min(a.x, b.x);
  const double y = std::min(a.y, b.y);
  return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

SRectangleReel IntersectionRectangles(const SRectangleReel& a, const SRectangleReel& b) {
  if (bRectangleVide(a) || bRectangleVide(b)) return {};
  if (a.x >= b.right() || b.x >= a.right() || a.y >= b.bottom() || b.y >= a.bottom()) return {};
  const double x = std::max(a.x, b.x);
  const double y = std::max(a.y, b.y);
  return {x, y, std::min(a.right(), b.right()) - x, std::min(a.bottom(), b.bottom()) - y};
}

bool bRectanglesEgaux(const SRectangleReel& a, const SRectangleReel& b) {
  const auto near = [](double first, double second) { return std::abs(second - first) < kTolerance; };
  return near(a.x, b.x) && near(a.y, b.y) && near(a.width, b.width) && near(a.height, b.height);
}

// Rounds the edges, not the size: x 1.6 with width 1 covers 1 to 3, two pixels wide.
CXRectangle RectangleEntier(const SRectangleReel& rectangle) {
  return {TruncateToInt32(std::floor(rectangle.x)), TruncateToInt32(std::floor(rectangle.y)),
          TruncateToInt32(std::ceil(rectangle.right())), TruncateToInt32(std::ceil(rectangle.bottom()))};
}

}  // namespace kz
