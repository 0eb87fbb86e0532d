#pragma once

#include <cstdint>

namespace kz {

inline constexpr int kMicrosecondsPerMillisecond = 1000;
inline constexpr int kNanosecondsPerMicrosecond = 1000;
inline constexpr int kNanosecondsPerMillisecond = 1'000'000;

// A length of time: the sum of its two fields, either of which may be negative. Subtracting two CXHorodatage gives one.
struct CXDuree {
  int64_t milliseconds = 0;
  int32_t nanoseconds = 0;

  // Up to a whole millisecond is held as nanoseconds alone.
  static constexpr CXDuree FromMicroseconds(int64_t count) {
    const int64_t whole = count == kMicrosecondsPerMillisecond ? 0 : count / kMicrosecondsPerMillisecond;
    return {whole, static_cast<int32_t>((count - whole * kMicrosecondsPerMillisecond) * kNanosecondsPerMicrosecond)};
  }

  constexpr void Efface() { *this = {}; }

  bool operator==(const CXDuree&) const = default;
};

}  // namespace kz
