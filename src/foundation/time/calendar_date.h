#pragma once

#include <ctime>

#include "foundation/platform/clock.h"
#include "foundation/time/date_time.h"

namespace kz {

// A moment as the C library's broken-down time, with milliseconds. Its calendar is always Gregorian.
class CXDateCalendrier {
 public:
  CXDateCalendrier() { Reinitialise(); }

  // Midnight on 1 January of year 0, the days of the week and of the year unknown (-1). Keeps the daylight flag.
  void Reinitialise();
  void AffecteTm(const std::tm& time);
  // A missing month or day becomes the first. Answers 0.
  int nAffecteDateHeure(const CXDateHeure& date);

  // Both carry out-of-range fields over and fill in the days of the week and of the year, here and in `normalized`.
  // They answer 0, or a system error number.
  int nNormaliseLocal(std::tm& normalized);
  int nNormaliseUTC(std::tm& normalized);

  std::tm* ptm() { return &time_; }
  const std::tm* ptm() const { return &time_; }
  int Millisecond() const { return millisecond_; }

  bool VersSystemTime(SystemTime& time) const;
  void VersDateHeure(CXDateHeure& date) const;

  // -1 for a month outside 1 to 12.
  static int nJoursDansMois(int year, int month);

 private:
  // A negative daylight flag leaves it to the time zone, so normalising does not shift the hour.
  std::tm time_{.tm_isdst = -1};
  int millisecond_ = 0;
};

}  // namespace kz
