#include "foundation/platform/clock.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

namespace kz {
namespace {

constexpr int kLastSecond = 59;

std::atomic<ClockSource*> installed_source{nullptr};

template <class Clock>
int64_t MillisecondsOf() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

// Both converters normalise their argument. Their answer -1 is also a real moment, so failure shows only in the day of
// the week being left alone.
int Normalize(std::tm& time, std::time_t (*convert)(std::tm*)) {
  std::tm normalized = time;
  normalized.tm_wday = -1;
  convert(&normalized);
  if (normalized.tm_wday < 0) return EOVERFLOW;
  time = normalized;
  return 0;
}

}  // namespace

SystemTime ToSystemTime(const std::tm& time, int millisecond) {
  const auto field = [](int64_t value) { return static_cast<uint16_t>(value); };
  return {.year = field(int64_t{time.tm_year} + kTmBaseYear),
          .month = field(int64_t{time.tm_mon} + 1),
          .day_of_week = field(time.tm_wday),
          .day = field(time.tm_mday),
          .hour = field(time.tm_hour),
          .minute = field(time.tm_min),
          .second = field(time.tm_sec),
          .millisecond = field(millisecond)};
}

SystemTime LocalTimeNow() {
  if (ClockSource* source = installed_source.load()) return source->LocalTime();
  const int64_t now = MillisecondsOf<std::chrono::system_clock>();
  const std::time_t seconds = now / std::milli::den;
  std::tm local{};
  tzset();
  localtime_r(&seconds, &local);
  local.tm_sec = std::min(local.tm_sec, kLastSecond);  // A leap second has no place in a date.
  return ToSystemTime(local, static_cast<int>(now % std::milli::den));
}

uint64_t TickCount() {
  if (ClockSource* source = installed_source.load()) return source->Ticks();
  return MillisecondsOf<std::chrono::steady_clock>();
}

void SleepMilliseconds(uint32_t milliseconds) {
  if (milliseconds == 0) return std::this_thread::yield();
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int NormalizeLocalTime(std::tm& time) { return Normalize(time, mktime); }

int NormalizeUtcTime(std::tm& time) { return Normalize(time, timegm); }

ClockSource* SetClockSource(ClockSource* source) { return installed_source.exchange(source); }

}  // namespace kz
