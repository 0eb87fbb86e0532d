/*
 * Converts lengths and font sizes between the model and the file. Conversions to 32 bits compute
 * in double or 64 bits and narrow last, so a signed result saturates, while one from
 * TruncateToUint32 wraps.
 */
#include "docx/codecs/units.h"

#include <algorithm>
#include <cmath>

namespace kz {
namespace {

constexpr double kTwipsPerMicrometre = 0.0567f;
constexpr double kPointsPerMicrometre = 0.002835f;
constexpr double kEighthPointsPerMicrometre = 0.02268f;
constexpr double kEighthPointsPerMillimetre = 22.68f;
constexpr double kMillimetresPerInch = 25.4f;
constexpr double kMicrometresPerMillimetre = 1000;
constexpr double kPixelsPerInch = 96;
constexpr int64_t kEmuPerMicrometre = 36;

constexpr double kSmallestFontSize = 1;
constexpr double kLargestFontSize = 1638;

int32_t Saturate(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

int64_t TruncateToInt64(double value) {
  // 2^63 is exact as a double and INT64_MAX is not. Casting a value beyond these bounds would be
  // undefined.
  constexpr double kLimit = 0x1p63;
  if (std::isnan(value)) return 0;
  if (value >= kLimit) return INT64_MAX;
  if (value <= -kLimit) return INT64_MIN;
  return static_cast<int64_t>(value);
}

int32_t TruncateToInt32(double value) { return Saturate(TruncateToInt64(value)); }

uint32_t TruncateToUint32(double value) { return static_cast<uint32_t>(TruncateToInt64(value)); }

// 2.5 gives 3, and -2.5 gives -2.
int32_t RoundToInt32(double value) { return TruncateToInt32(std::floor(value + 0.5)); }

// 1440 twips are about 25396.8 micrometres and give 25397, which MicrometresToTwips turns back
// into 1440.
int32_t TwipsToMicrometres(int64_t twips) {
  return twips == kUnsetTwips ? 0 : RoundToInt32(static_cast<double>(twips) / kTwipsPerMicrometre);
}

int32_t MicrometresToTwips(int64_t micrometres) {
  return RoundToInt32(static_cast<double>(micrometres) * kTwipsPerMicrometre);
}

int32_t EmuToMicrometres(int64_t emu) { return Saturate(emu / kEmuPerMicrometre); }

// The constant is 64 bits wide, so the product cannot overflow.
int64_t MicrometresToEmu(int32_t micrometres) { return micrometres * kEmuPerMicrometre; }

int32_t PointsToMicrometres(uint32_t points) { return TruncateToInt32(points / kPointsPerMicrometre); }

double MicrometresToPoints(int64_t micrometres) {
  return static_cast<double>(micrometres) / kMicrometresPerMillimetre / kMillimetresPerPoint;
}

uint32_t MillimetresToMicrometres(double millimetres) {
  return TruncateToUint32(millimetres * kMicrometresPerMillimetre);
}

int32_t EighthPointsToMicrometres(uint32_t eighths) { return TruncateToInt32(eighths / kEighthPointsPerMicrometre); }

// 4 eighths read as 176 micrometres; 0.176 mm then gives 3.992 + 0.023, which truncates to 4.
// Negative widths give 0.
uint32_t MillimetresToEighthPoints(double millimetres) {
  // Reading a width may drop up to a micrometre, which is given back here.
  return std::max(0, TruncateToInt32(millimetres * kEighthPointsPerMillimetre + kEighthPointsPerMicrometre));
}

int32_t PixelsToMicrometres(int32_t pixels) {
  // 25.4 in single precision is slightly low, so 96 pixels give 25399.
  return TruncateToInt32(pixels * kMillimetresPerInch * kMicrometresPerMillimetre / kPixelsPerInch);
}

uint32_t FontSizeToHalfPoints(double points) {
  // 0.5 and NaN both fail the comparison and give 20 half points; 10.3 gives 21, and 2000 gives
  // 3276.
  return RoundToInt32(2 * (points >= kSmallestFontSize ? std::min(points, kLargestFontSize) : kDefaultFontSize));
}

double RoundFontSize(double points) { return FontSizeToHalfPoints(points) * 0.5; }

}  // namespace kz
