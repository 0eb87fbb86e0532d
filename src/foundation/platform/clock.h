#pragma once

#include <cstdint>
#include <ctime>

namespace kz {

// A moment as the calendar and the wall clock show it.
struct SystemTime {
  uint16_t year = 0;
  uint16_t month = 0;        // 1 to 12
  uint16_t day_of_week = 0;  // 0 is Sunday
  uint16_t day = 0;
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;
  uint16_t millisecond = 0;

  bool operator==(const SystemTime&) const = default;
};

// The year from which std::tm counts.
inline constexpr int kTmBaseYear = 1900;

SystemTime ToSystemTime(const std::tm& time, int millisecond);

// Now, in the process's time zone.
SystemTime LocalTimeNow();
// Milliseconds from an arbitrary origin; never goes back.
uint64_t TickCount();
// A sleep of 0 only lets other threads run.
void SleepMilliseconds(uint32_t milliseconds);

// Both carry out-of-range fields over (32 January becomes 1 February) and fill in the day of the week and of the year.
// They answer 0, or a system error number and leave `time` alone.
int NormalizeLocalTime(std::tm& time);
int NormalizeUtcTime(std::tm& time);

// What LocalTimeNow and TickCount read in place of the system's clocks. Any thread may call it.
class ClockSource {
 public:
  virtual SystemTime LocalTime() = 0;
  virtual uint64_t Ticks() = 0;

 protected:
  ~ClockSource() = default;
};

// Null goes back to the system's clocks. Answers the source that was in place.
ClockSource* SetClockSource(ClockSource* source);

}  // namespace kz
