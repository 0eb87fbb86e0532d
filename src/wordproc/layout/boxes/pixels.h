#pragma once

#include <cstdint>

#include "foundation/drawing/geometry.h"

// The layout's unit is the pixel, 96 to the inch, held as a double.
namespace kz {

using SRectangleReel = RealRectangle;

// The nearest whole pixel.
double MicrometreVersPixel(int64_t micrometres);

inline bool bRectangleNul(const SRectangleReel& rectangle) { return rectangle == SRectangleReel(); }
// Without width and without height: a line is not empty.
inline bool bRectangleVide(const SRectangleReel& rectangle) { return rectangle.width == 0 && rectangle.height == 0; }
// The smallest rectangle that holds those of the two that are not empty.
SRectangleReel UnionRectangles(const SRectangleReel& a, const SRectangleReel& b);
// All zeros when either is empty, or when they only touch.
SRectangleReel IntersectionRectangles(const SRectangleReel& a, const SRectangleReel& b);
// Whether each of the four numbers differs by less than 0.0001.
bool bRectanglesEgaux(const SRectangleReel& a, const SRectangleReel& b);
// The smallest whole rectangle that holds it.
CXRectangle RectangleEntier(const SRectangleReel& rectangle);

inline SRectangleReel Moved(const SRectangleReel& rectangle, double x, double y) {
  return {rectangle.x + x, rectangle.y + y, rectangle.width, rectangle.height};
}

}  // namespace kz
