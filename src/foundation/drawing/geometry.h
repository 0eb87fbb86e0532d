#pragma once

#include <cstdint>

namespace kz {

// A point and a size, in whole pixels or in real numbers.
template <typename Number>
struct BasicPoint {
  Number x = 0;
  Number y = 0;
  bool operator==(const BasicPoint&) const = default;
};

template <typename Number>
struct BasicSize {
  Number width = 0;
  Number height = 0;
  bool operator==(const BasicSize&) const = default;
};

using Point = BasicPoint<int32_t>;
using Size = BasicSize<int32_t>;
using RealPoint = BasicPoint<double>;
using RealSize = BasicSize<double>;

// The four sides of a rectangle, or four margins.
struct Edges {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool operator==(const Edges&) const = default;
};

struct RealRectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool operator==(const RealRectangle&) const = default;
};

// An integer rectangle. Sums that leave 32 bits stop at the limit.
struct CXRectangle {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;

  CXRectangle() = default;
  CXRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) { FixeBords(left, top, right, bottom); }
  static CXRectangle At(Point origin, Size size);

  void FixeBords(int32_t left, int32_t top, int32_t right, int32_t bottom);
  Edges VersBords() const;
  void FixeX(int32_t value) { x = value; }
  void FixeY(int32_t value) { y = value; }

  // Only the rectangle of four zeros is empty.
  bool bEstVide() const { return *this == CXRectangle(); }
  // The smallest rectangle that holds both; an empty one counts as the point (0, 0).
  static CXRectangle Union(const CXRectangle& a, const CXRectangle& b);

  bool operator==(const CXRectangle&) const = default;
};

}  // namespace kz
