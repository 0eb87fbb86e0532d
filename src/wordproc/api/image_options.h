#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "foundation/drawing/color.h"
#include "foundation/drawing/geometry.h"

namespace kz {

// How a surface is to draw an image. The engine sets the mode only; the painter reads and writes the rest as it likes.
class COptionsDessinImage {
 public:
  using Pair = std::array<int32_t, 2>;

  // The mode that stretches the image to its rectangle.
  static constexpr uint32_t kStretch = 0x200003;

  // False for the mode 1, and for any whose low half is 4.
  bool TestMode() const { return (mode & 0xFFFF) != 4 && mode != 1; }

  int32_t Quality() const { return quality_; }
  // Ignores a quality outside 0 to 6.
  void SetQuality(int32_t quality) {
    if (quality >= 0 && quality <= kBestQuality) quality_ = quality;
  }

  Pair Counts() const { return counts_; }
  // Keeps both within 1 to 65535, and takes the index back to 0.
  void SetCounts(int32_t first, int32_t second) {
    counts_ = {std::clamp(first, 1, kMaxCount), std::clamp(second, 1, kMaxCount)};
    index_ = 0;
  }

  // From 0.
  int32_t Index() const { return index_; }
  // Takes a number from 1, and answers the former one.
  int32_t ExchangeNumber(int32_t number) { return std::exchange(index_, std::max(number, 1) - 1) + 1; }

  Color GetColor() const { return color_; }
  // Ignores "no colour" and "never set".
  void SetColor(Color color) {
    if (!bCouleurAucune(color) && color != kNeverSet) color_ = color;
  }

  bool IsScaled() const { return scale != RealSize{1, 1}; }

  uint32_t mode = 1;
  RealSize scale{1, 1};
  // The painter gives these their meaning.
  Pair words4{};
  Pair pair5{};
  Pair words6{};
  Pair pair9{};
  int32_t value10 = 10;
  int32_t value11 = 1;
  Pair words12{};
  int32_t word15 = 0;

 private:
  static constexpr int32_t kBestQuality = 6;
  static constexpr int32_t kMaxCount = 65535;
  static constexpr Color kNeverSet = 0xFBADC0DE;

  int32_t quality_ = 2;
  Pair counts_{1, 1};
  int32_t index_ = 0;
  Color color_ = Rgb(0xFF, 0, 0xFF);
};

}  // namespace kz
