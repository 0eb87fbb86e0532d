#pragma once

#include <cstdint>
#include <limits>

// The model hands lengths over in micrometres. These are the conversions to and from the units of the file. Their
// constants have single precision, so a length in micrometres does not always round-trip; stored files and callers
// depend on the numbers they give. A value of the file read and written again keeps its number, except for EMU, which
// are finer than a micrometre. A result beyond 32 bits saturates.
namespace kz {

// Toward zero. What is not a number gives 0.
int64_t TruncateToInt64(double value);
int32_t TruncateToInt32(double value);
// The low bits of the 64-bit value, so a negative number wraps.
uint32_t TruncateToUint32(double value);
// Half up, saturated like the above.
int32_t RoundToInt32(double value);

// 25.4 / 72 in single precision, which shows in the lengths that callers get.
inline constexpr double kMillimetresPerPoint = 0.35277777910232544;

// A number of twips that stands for none.
inline constexpr int32_t kUnsetTwips = std::numeric_limits<int32_t>::max();

// Rounded. It takes signed and unsigned twips alike; kUnsetTwips gives 0.
int32_t TwipsToMicrometres(int64_t twips);
int32_t MicrometresToTwips(int64_t micrometres);

// The rest truncate, unless said otherwise.
int32_t EmuToMicrometres(int64_t emu);
int64_t MicrometresToEmu(int32_t micrometres);

int32_t PointsToMicrometres(uint32_t points);
// The inverse of how a measure in points is read, so that a length read and written again to hundredths of a point
// keeps its number.
double MicrometresToPoints(int64_t micrometres);
uint32_t MillimetresToMicrometres(double millimetres);

int32_t EighthPointsToMicrometres(uint32_t eighths);
// Truncated, yet a width read and written again keeps its number of eighths.
uint32_t MillimetresToEighthPoints(double millimetres);

// At 96 dots per inch.
int32_t PixelsToMicrometres(int32_t pixels);

// In points: the size of text that nothing gives a size.
inline constexpr double kDefaultFontSize = 10.0;

// The nearest half point, at most 1638 points. A size below one point stands for the default.
uint32_t FontSizeToHalfPoints(double points);
double RoundFontSize(double points);

}  // namespace kz
