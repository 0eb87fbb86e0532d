#include "foundation/drawing/geometry.h"

#include <algorithm>

namespace kz {
namespace {

int32_t Saturated(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

CXRectangle CXRectangle::At(Point origin, Size size) {
  CXRectangle rectangle;
  rectangle.x = origin.x;
  rectangle.y = origin.y;
  rectangle.width = size.width;
  rectangle.height = size.height;
  return rectangle;
}

void CXRectangle::FixeBords(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  *this = At({left, top}, {Saturated(int64_t{right} - left), Saturated(int64_t{bottom} - top)});
}

Edges CXRectangle::VersBords() const { return {x, y, Saturated(int64_t{x} + width), Saturated(int64_t{y} + height)}; }

CXRectangle CXRectangle::Union(const CXRectangle& a, const CXRectangle& b) {
  const Edges first = a.VersBords();
  const Edges second = b.VersBords();
  return {std::min(first.left, second.left), std::min(first.top, second.top), std::max(first.right, second.right),
          std::max(first.bottom, second.bottom)};
}

}  // namespace kz
