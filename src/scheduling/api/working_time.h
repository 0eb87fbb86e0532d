#pragma once

#include <cstdint>

#include "foundation/time/time_stamp.h"

namespace kz {

// Weekdays run from 0, Sunday, to 6, Saturday. This one stands for every day that has no hours of its own.
inline constexpr int kDefaultWeekday = -1;

enum class DurationUnit : int32_t {
  kNone = 0,  // The stored end stands.
  kMilliseconds = 1,
  kWorkingHours = 2,
  kWorkingDays = 3,
};

// Arithmetic in the working time of a row. It is a part of its model, and lives as long.
class ICalculateurTempsTravail {
 public:
  virtual void vCalculeFin(const CXHorodatage& start, int64_t milliseconds, DurationUnit unit, int32_t row,
                           CXHorodatage& end) = 0;
  virtual void vCalculeDuree(const CXHorodatage& start, const CXHorodatage& end, DurationUnit unit, int32_t row,
                             int64_t& milliseconds) = 0;
  // Moves `moment` to the first working instant at or after it.
  virtual void vAjusteSurTempsTravail(int32_t row, CXHorodatage& moment) = 0;

 protected:
  ~ICalculateurTempsTravail() = default;
};

}  // namespace kz
