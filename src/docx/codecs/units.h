#pragma once

#include <cstdint>
#include <limits>

// The model hands lengths over in micrometres. These are the conversions to and from the units of the file. Their
// constants have single precision, so they do not round-trip; stored files and callers depend on the numbers they give.
// A result beyond 32 bits saturates.
namespace kz {

// Toward zero. What is not a number gives 0.
int64_t TruncateToInt64(double value);
int32_t TruncateToInt32(double value);
// The low bits of the 64-bit value, so a negative number wraps.
uint32_t TruncateToUint32(double value);

// A number of twips that stands for none.
inline constexpr int32_t kUnsetTwips = std::numeric_limits<int32_t>::max();

// Rounded. It takes signed and unsigned twips alike; kUnsetTwips gives 0.
int32_t TwipsToMicrometres(int64_t twips);
int32_t MicrometresToTwips(int64_t micrometres);

// The rest truncate.
int32_t EmuToMicrometres(int64_t emu);
int64_t MicrometresToEmu(int32_t micrometres);

int32_t PointsToMicrometres(uint32_t points);
double MicrometresToPoints(int64_t micrometres);
uint32_t MillimetresToMicrometres(double millimetres);

int32_t EighthPointsToMicrometres(uint32_t eighths);
uint32_t MillimetresToEighthPoints(double millimetres);

// At 96 dots per inch.
int32_t PixelsToMicrometres(int32_t pixels);

// In points: the size of text that nothing gives a size.
inline constexpr double kDefaultFontSize = 10.0;

// The nearest half point, at most 1638 points. A size below one point stands for the default.
uint32_t FontSizeToHalfPoints(double points);
double RoundFontSize(double points);

}  // namespace kz
