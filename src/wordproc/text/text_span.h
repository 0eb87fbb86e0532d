#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kz {

// The sum of a position and a distance, stopped at the limits of an int. Callers may give any numbers.
constexpr int AddPositions(int64_t position, int64_t distance) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(position + distance, Limits::min(), Limits::max()));
}

// A stretch of positions. A negative length lies before the start.
struct TextSpan {
  int start = 0;
  int length = 0;

  constexpr int end() const { return AddPositions(start, length); }
  // The same stretch, with a length that is not negative.
  constexpr TextSpan Normalized() const {
    return length >= 0 ? *this : TextSpan{end(), AddPositions(start, -int64_t{end()})};
  }
  // Whether the other stretch overlaps this one, or begins where this one ends.
  constexpr bool Reaches(TextSpan other) const { return end() >= other.start && other.end() > start; }
  bool operator==(const TextSpan&) const = default;
};

}  // namespace kz
