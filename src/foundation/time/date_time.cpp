#include "foundation/time/date_time.h"

#include <algorithm>
#include <utility>

#include "foundation/text/plain_text.h"
#include "foundation/text/string.h"
#include "foundation/time/digit_text.h"

namespace kz {
namespace {

constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerWeek = 7;
constexpr int kLongestMonth = 31;
constexpr int kFebruary = 2;
constexpr int kFirstGregorianLeapRuleYear = 1583;

// Julian Day Numbers.
constexpr int kDayNumberOrigin = 2'378'496;    // 31 December 1799
constexpr int kFirstGregorianDay = 2'299'161;  // 15 October 1582
constexpr int kFirstDay = 1'721'058;           // 1 January of year 0
constexpr int kLastDay = 5'373'485;            // 1 January 10000

// The conversions count from 1 March 4801 BC, so that the leap day ends the year and no quotient is negative. Month
// lengths then repeat every five months.
constexpr int kYearShift = 4800;
constexpr int kJulianShift = 32'082;
constexpr int kGregorianShift = 32'044;
constexpr int kDaysPer5Months = 153;
constexpr int kDaysPer4Years = 1461;
constexpr int kDaysPer400Years = 146'097;

int JulianDayOf(int year, int month, int day) {
  const bool before_march = month <= kFebruary;
  const int years = year + kYearShift - before_march;
  const int months = month - 3 + kMonthsPerYear * before_march;
  const int days = kDaysPer4Years * years / 4 + (kDaysPer5Months * months + 2) / 5 + day - 1;
  const int julian = days - kJulianShift;
  if (julian < kFirstGregorianDay) return julian;
  // The ten days that the reform dropped all count as the day that followed them.
  return std::max(days - years / 100 + years / 400 - kGregorianShift, kFirstGregorianDay);
}

CXDateHeure DateOf(int julian_day) {
  int centuries = 0;
  int days = julian_day + kJulianShift;
  if (julian_day >= kFirstGregorianDay) {
    days = julian_day + kGregorianShift;
    centuries = (4 * days + 3) / kDaysPer400Years;
    days -= kDaysPer400Years * centuries / 4;
  }
  const int years = (4 * days + 3) / kDaysPer4Years;
  days -= kDaysPer4Years * years / 4;
  const int months = (5 * days + 2) / kDaysPer5Months;
  days -= (kDaysPer5Months * months + 2) / 5;
  const bool before_march = months >= 10;
  return {100 * centuries + years - kYearShift + before_march, months + 3 - kMonthsPerYear * before_march, days + 1};
}

// Julian Day 0 was a Monday.
int DaysSinceMonday(int julian_day) { return julian_day % kDaysPerWeek; }

int MondayOfWeekOne(int year) {
  const int fourth_of_january = JulianDayOf(year, 1, 4);
  return fourth_of_january - DaysSinceMonday(fourth_of_january);
}

bool IsYear(int64_t year) { return year >= CXDateHeure::kMinYear && year <= CXDateHeure::kMaxYear; }
bool IsMonth(int month) { return month >= 1 && month <= kMonthsPerYear; }

}  // namespace

bool CXDateHeure::IsValid() const { return IsYear(Year()) && Day() >= 1 && Day() <= nJoursDansMois(Month(), Year()); }

bool CXDateHeure::bMaintenant() { return bAffecteSystemTime(LocalTimeNow()); }

bool CXDateHeure::bAffecteSystemTime(const SystemTime& time) {
  bFixeAnnee(time.year);
  bFixeMois(time.month);
  bFixeJour(time.day);
  bFixeHeure(time.hour);
  bFixeMinute(time.minute);
  bFixeSeconde(time.second);
  return bFixeMilliseconde(time.millisecond);
}

void CXDateHeure::SetDateCuttingDay(int year, int month, int day) {
  date_ = Pack(year, month, IsMonth(month) ? std::min(day, nJoursDansMois(month, year)) : day);
}

bool CXDateHeure::bFixeAnnee(int year) {
  if (!IsYear(year)) return false;
  SetDateCuttingDay(year, Month(), Day());
  return true;
}

bool CXDateHeure::bFixeMois(int month) {
  if (!IsMonth(month)) return false;
  SetDateCuttingDay(Year(), month, Day());
  return true;
}

bool CXDateHeure::bFixeJour(int day) {
  if (day < 1 || day > kLongestMonth) return false;
  if (Year() == 0) {
    date_ = Pack(0, Month(), day);
  } else {
    SetDateCuttingDay(Year(), Month(), day);
  }
  return true;
}

bool CXDateHeure::SetTimePart(int value, int limit, int old_value, int unit) {
  if (value < 0 || value >= limit) return false;
  time_ += static_cast<uint32_t>(int64_t{value - old_value} * unit);
  return true;
}

bool CXDateHeure::bFixeHeure(int hour) { return SetTimePart(hour, 24, Hour(), kMillisecondsPerHour); }
bool CXDateHeure::bFixeMinute(int minute) { return SetTimePart(minute, 60, Minute(), kMillisecondsPerMinute); }
bool CXDateHeure::bFixeSeconde(int second) { return SetTimePart(second, 60, Second(), kMillisecondsPerSecond); }
bool CXDateHeure::bFixeMilliseconde(int millisecond) {
  return SetTimePart(millisecond, kMillisecondsPerSecond, Millisecond(), 1);
}

bool CXDateHeure::bAjouteAnnees(int years) {
  return IsYear(Year()) && IsYear(int64_t{Year()} + years) && bFixeAnnee(Year() + years);
}

bool CXDateHeure::bAjouteMois(int months) {
  const int64_t total = int64_t{Year()} * kMonthsPerYear + Month() - 1 + months;
  if (!IsMonth(Month()) || !IsYear(Year()) || !IsYear(total / kMonthsPerYear)) return false;
  SetDateCuttingDay(static_cast<int>(total / kMonthsPerYear), static_cast<int>(total % kMonthsPerYear) + 1, Day());
  return true;
}

bool CXDateHeure::bAjouteJours(int64_t days) {
  if (date_ == 0) return true;
  int day_number = 0;
  // The clamp only keeps the sum from overflowing: a clamped count still leaves the calendar.
  return nJourNumero(day_number) == 0 &&
         bDateDepuisNumero(day_number + std::clamp<int64_t>(days, -kLastDay, kLastDay), *this);
}

bool CXDateHeure::bAjouteMillisecondes(int64_t milliseconds) {
  // A day is borrowed first, so that the time is never negative.
  const int64_t time = time_ + milliseconds % kMillisecondsPerDay + kMillisecondsPerDay;
  const int64_t days = milliseconds / kMillisecondsPerDay + time / kMillisecondsPerDay - 1;
  if (days != 0 && !bAjouteJours(days)) return false;
  time_ = static_cast<uint32_t>(time % kMillisecondsPerDay);
  return true;
}

int CXDateHeure::nJourNumero(int& day_number) const {
  if (!IsValid()) return kBadDate;
  day_number = nJourJulien() - kDayNumberOrigin;
  return 0;
}

int CXDateHeure::nJourSemaine() const { return (DaysSinceMonday(nJourJulien()) + 1) % kDaysPerWeek; }

void CXDateHeure::SemaineISO(int& year, int& week, int& weekday) const {
  const int today = nJourJulien();
  year = Year() + 1;
  while (today < MondayOfWeekOne(year)) --year;
  week = (today - MondayOfWeekOne(year)) / kDaysPerWeek + 1;
  weekday = DaysSinceMonday(today) + 1;
}

int CXDateHeure::nJourJulien() const { return JulianDayOf(Year(), Month(), Day()); }

bool CXDateHeure::bLitDate(AnsiView text) { return digit_text::ReadDate(text, *this); }
bool CXDateHeure::bLitHeure(AnsiView text) { return digit_text::ReadTime(text, *this); }
int CXDateHeure::nDepuisTexte(AnsiView text) { return digit_text::ReadDateAndTime(text, *this); }

std::array<char16_t, CXDateHeure::kTextLength + 1> CXDateHeure::Formate17() const {
  const std::pair<int, int> fields[] = {{Year(), 4},   {Month(), 2},  {Day(), 2},        {Hour(), 2},
                                        {Minute(), 2}, {Second(), 2}, {Millisecond(), 3}};
  std::array<char16_t, kTextLength + 1> text{};
  char16_t* field = text.data();
  for (auto [value, width] : fields) {
    for (int i = width - 1; i >= 0; --i, value /= 10) field[i] = static_cast<char16_t>(u'0' + value % 10);
    field += width;
  }
  return text;
}

int CXDateHeure::nVersChaine(CXChaine& text) const { return text.nAffecte(Formate17().data(), kTextLength); }

void CXDateHeure::VersTexte(CXTexte& text) const { text.Affecte(Formate17().data()); }

void CXDateHeure::VersTampon(std::span<char16_t, kTextLength + 1> buffer) const {
  std::copy_n(Formate17().data(), buffer.size(), buffer.data());
}

int nNumeroJour(int day, int month, int year) {
  if (!IsYear(year) || day < 1 || day > nJoursDansMois(month, year)) return 0;
  return JulianDayOf(year, month, day) - kDayNumberOrigin;
}

bool bDateDepuisNumero(int64_t day_number, CXDateHeure& date) {
  if (day_number < kFirstDay - kDayNumberOrigin || day_number > kLastDay - kDayNumberOrigin) return false;
  date.SetPackedDate(DateOf(static_cast<int>(day_number) + kDayNumberOrigin).PackedDate());
  return true;
}

int nJoursDansMois(int month, int year) {
  static constexpr int kLengths[kMonthsPerYear] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (!IsMonth(month)) return 0;
  const bool leap = year < kFirstGregorianLeapRuleYear ? year % 4 == 0 : bAnneeBissextile(year);
  return kLengths[month - 1] + (month == kFebruary && leap);
}

int nEcartMillisecondes(const CXDateHeure& a, const CXDateHeure& b, int64_t& milliseconds) {
  if (!a.IsValid() || !b.IsValid()) return kBadDate;
  milliseconds = int64_t{a.nJourJulien() - b.nJourJulien()} * kMillisecondsPerDay + a.TimeOfDay() - b.TimeOfDay();
  return 0;
}

}  // namespace kz
