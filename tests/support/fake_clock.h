#pragma once

#include <atomic>
#include <cstdint>

#include "foundation/platform/clock.h"
#include "foundation/time/date_time.h"

namespace kz {

// While it lives, the local time and the tick count move only when told to.
class FakeClock final : private ClockSource {
 public:
  explicit FakeClock(const CXDateHeure& start) : start_(start), replaced_(SetClockSource(this)) {}
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;
  ~FakeClock() { SetClockSource(replaced_); }

  void Advance(uint64_t milliseconds) { ticks_ += milliseconds; }
  // Advances after each reading of the tick count, to make a long computation seem slow.
  void AdvanceOnEachTickCount(uint64_t milliseconds) { step_ = milliseconds; }

 private:
  SystemTime LocalTime() override {
    CXDateHeure now = start_;
    now.bAjouteMillisecondes(static_cast<int64_t>(ticks_));
    const auto field = [](int value) { return static_cast<uint16_t>(value); };
    return {field(now.Year()), field(now.Month()),  field(now.nJourSemaine()), field(now.Day()),
            field(now.Hour()), field(now.Minute()), field(now.Second()),       field(now.Millisecond())};
  }
  uint64_t Ticks() override { return ticks_.fetch_add(step_); }

  const CXDateHeure start_;
  std::atomic<uint64_t> ticks_ = 0;
  std::atomic<uint64_t> step_ = 0;
  ClockSource* const replaced_;
};

}  // namespace kz
