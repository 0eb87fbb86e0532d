#include "foundation/time/calendar_date.h"

#include <algorithm>

namespace kz {

void CXDateCalendrier::Reinitialise() {
  time_ = {.tm_mday = 1, .tm_year = -kTmBaseYear, .tm_wday = -1, .tm_yday = -1, .tm_isdst = time_.tm_isdst};
  millisecond_ = 0;
}

void CXDateCalendrier::AffecteTm(const std::tm& time) {
  time_ = time;
  millisecond_ = 0;
}

int CXDateCalendrier::nAffecteDateHeure(const CXDateHeure& date) {
  Reinitialise();
  time_.tm_year = date.Year() - kTmBaseYear;
  time_.tm_mon = std::max(date.Month(), 1) - 1;
  time_.tm_mday = std::max(date.Day(), 1);
  time_.tm_hour = date.Hour();
  time_.tm_min = date.Minute();
  time_.tm_sec = date.Second();
  millisecond_ = date.Millisecond();
  return 0;
}

int CXDateCalendrier::nNormaliseLocal(std::tm& normalized) {
  const int code = NormalizeLocalTime(time_);
  if (code == 0) normalized = time_;
  return code;
}

int CXDateCalendrier::nNormaliseUTC(std::tm& normalized) {
  const int code = NormalizeUtcTime(time_);
  if (code == 0) normalized = time_;
  return code;
}

bool CXDateCalendrier::VersSystemTime(SystemTime& time) const {
  time = ToSystemTime(time_, millisecond_);
  return true;
}

void CXDateCalendrier::VersDateHeure(CXDateHeure& date) const {
  date.bAffecteSystemTime(ToSystemTime(time_, millisecond_));
}

int CXDateCalendrier::nJoursDansMois(int year, int month) {
  // Stand-ins on which the Julian and the Gregorian rule agree.
  constexpr int kLeapYear = 2000;
  constexpr int kCommonYear = 2001;
  const int days = kz::nJoursDansMois(month, bAnneeBissextile(year) ? kLeapYear : kCommonYear);
  return days == 0 ? -1 : days;
}

}  // namespace kz
