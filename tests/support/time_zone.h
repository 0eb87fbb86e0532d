#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace kz {

// Central European time, spelled out so that it needs no zone database.
inline constexpr char kCentralEurope[] = "CET-1CEST,M3.5.0,M10.5.0/3";

// The process's time zone, for as long as this lives.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* current = std::getenv("TZ")) replaced_ = current;
    Apply(zone);
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
  ~ScopedTimeZone() { Apply(replaced_ ? replaced_->c_str() : nullptr); }

 private:
  static void Apply(const char* zone) {
    zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
    tzset();
  }

  std::optional<std::string> replaced_;
};

}  // namespace kz
