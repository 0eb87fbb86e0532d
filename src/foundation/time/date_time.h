#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <span>

#include "foundation/platform/clock.h"
#include "foundation/text/text_view.h"

namespace kz {

class CXBufferBinaire;
class CXChaine;
class CXTexte;

inline constexpr int kMillisecondsPerSecond = 1000;
inline constexpr int kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;
inline constexpr int kMillisecondsPerHour = 60 * kMillisecondsPerMinute;
inline constexpr int kMillisecondsPerDay = 24 * kMillisecondsPerHour;

// The failure codes of the operations that answer an int.
inline constexpr int kBadDate = 110;
inline constexpr int kBadTime = 111;

// A calendar date and a time of day in milliseconds, with no time zone.
//
// The calendar is Gregorian from 15 October 1582 and Julian before; 5 to 14 October 1582 count as the 15th. Day number
// 1 is 1 January 1800. An operation that answers false has changed nothing.
class CXDateHeure {
 public:
  static constexpr int kMinYear = 1;
  static constexpr int kMaxYear = 9999;
  // "YYYYMMDD", and "YYYYMMDDhhmmssmmm".
  static constexpr int kDateTextLength = 8;
  static constexpr int kTextLength = 17;

  // The empty date.
  constexpr CXDateHeure() = default;
  // Checks nothing.
  constexpr CXDateHeure(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0)
      : date_(Pack(year, month, day)), time_(TimeOf(hour, minute, second, millisecond)) {}

  constexpr int Year() const { return static_cast<int>(date_ >> 16); }
  constexpr int Month() const { return static_cast<int>(date_ >> 8 & 0xFF); }
  constexpr int Day() const { return static_cast<int>(date_ & 0xFF); }
  constexpr int Hour() const { return static_cast<int>(time_ / kMillisecondsPerHour); }
  constexpr int Minute() const { return static_cast<int>(time_ / kMillisecondsPerMinute % 60); }
  constexpr int Second() const { return static_cast<int>(time_ / kMillisecondsPerSecond % 60); }
  constexpr int Millisecond() const { return static_cast<int>(time_ % kMillisecondsPerSecond); }

  // Day + month * 256 + year * 65536, so that the words order as the dates do; 0 when there is no date.
  constexpr uint32_t PackedDate() const { return date_; }
  constexpr void SetPackedDate(uint32_t date) { date_ = date; }
  // Milliseconds since midnight.
  constexpr uint32_t TimeOfDay() const { return time_; }
  constexpr void SetTimeOfDay(uint32_t milliseconds) { time_ = milliseconds; }

  // Whether the date is a day of years 1 to 9999.
  bool IsValid() const;

  // Checks nothing.
  constexpr void Initialise(int year, int month, int day, int hour) { *this = {year, month, day, hour}; }
  constexpr void Vide() { *this = {}; }
  // Takes the local date and time now.
  bool bMaintenant();
  // Runs every setter below, from the year down, and answers what the last one does.
  bool bAffecteSystemTime(const SystemTime& time);

  // The date setters cut the day to the length of the month.
  bool bFixeAnnee(int year);
  bool bFixeMois(int month);
  bool bFixeJour(int day);
  bool bFixeHeure(int hour);
  bool bFixeMinute(int minute);
  bool bFixeSeconde(int second);
  bool bFixeMilliseconde(int millisecond);

  // Both cut the day to the length of the month, and refuse to leave years 1 to 9999.
  bool bAjouteAnnees(int years);
  bool bAjouteMois(int months);
  // Both leave a missing date missing, and may reach year 0 and 1 January 10000, which serve as open bounds.
  bool bAjouteJours(int64_t days);
  bool bAjouteMillisecondes(int64_t milliseconds);

  // The day number. Answers 0, or kBadDate when the date is not valid.
  int nJourNumero(int& day_number) const;
  // 0 is Sunday.
  int nJourSemaine() const;
  // The ISO 8601 week date; weekday 1 is Monday.
  void SemaineISO(int& year, int& week, int& weekday) const;
  // The Julian Day Number.
  int nJourJulien() const;

  // Reads "YYYYMMDD" and ignores what follows. Year 0 is accepted.
  bool bLitDate(AnsiView text);
  // Reads "", "hh", "hhmm" or "hhmmss" with up to three digits of a fraction.
  bool bLitHeure(AnsiView text);
  // Reads a date, then a time if one follows. Answers 0, kBadDate or kBadTime, and always clears the time first.
  int nDepuisTexte(AnsiView text);

  // The 17 digits and a terminator.
  std::array<char16_t, kTextLength + 1> Formate17() const;
  int nVersChaine(CXChaine& text) const;
  void VersTexte(CXTexte& text) const;
  void VersTampon(std::span<char16_t, kTextLength + 1> buffer) const;

  // The stored form: the packed date, then the time, each a 32-bit word.
  void Ecrit(CXBufferBinaire& buffer) const;
  void Lit(CXBufferBinaire& buffer);

  friend constexpr auto operator<=>(const CXDateHeure&, const CXDateHeure&) = default;

 private:
  static constexpr uint32_t Pack(int year, int month, int day) {
    return uint32_t{static_cast<uint16_t>(year)} << 16 | uint32_t{static_cast<uint8_t>(month)} << 8 |
           static_cast<uint8_t>(day);
  }
  static constexpr uint32_t TimeOf(int64_t hour, int minute, int second, int millisecond) {
    return static_cast<uint32_t>(((hour * 60 + minute) * 60 + second) * kMillisecondsPerSecond + millisecond);
  }

  void SetDateCuttingDay(int year, int month, int day);
  bool SetTimePart(int value, int limit, int old_value, int unit);

  uint32_t date_ = 0;
  uint32_t time_ = 0;
};

// The day number of a date, 0 when it is not valid.
int nNumeroJour(int day, int month, int year);
// Gives `date` the day of that number and keeps its time. Refuses a day before year 0 or after 1 January 10000.
bool bDateDepuisNumero(int64_t day_number, CXDateHeure& date);
// With Julian leap years before 1583; 0 for a month outside 1 to 12.
int nJoursDansMois(int month, int year);
// The Gregorian leap rule, whatever the year.
constexpr bool bAnneeBissextile(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Both answer -1, 0 or 1; the second ignores the times.
constexpr int nCompareDateHeure(const CXDateHeure& a, const CXDateHeure& b) { return (a > b) - (a < b); }
constexpr int nCompareDate(const CXDateHeure& a, const CXDateHeure& b) {
  return (a.PackedDate() > b.PackedDate()) - (a.PackedDate() < b.PackedDate());
}

// a - b. Answers 0, or kBadDate when either date is not valid.
int nEcartMillisecondes(const CXDateHeure& a, const CXDateHeure& b, int64_t& milliseconds);

}  // namespace kz
