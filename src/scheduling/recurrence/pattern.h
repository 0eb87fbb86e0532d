#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/text/text_view.h"
#include "foundation/time/calendar_date.h"

namespace kz {

// The five fields of a pattern. Each is a list of values, names, ranges and steps: "1,15", "monday-friday", "*/10".
struct PatternTexts {
  TextView months;
  TextView month_days;
  TextView weekdays;
  TextView hours;
  TextView minutes;
};

struct PatternError {
  enum class Code { kUnknownName = 1, kOutOfRange = 2, kUnexpectedCharacter = 3 };

  Code code = Code::kUnknownName;
  // The failing field, from where the reading stopped.
  std::u16string_view rest;
};

// A parsed pattern: the minutes of the Gregorian calendar at which an entry repeats.
class CMotifHoraire {
 public:
  static constexpr int kYearsSearched = 100;

  // The bits that can match: months from 0, days of the month from 1, weekdays from Sunday.
  static constexpr uint64_t kAllMonths = (1ULL << 12) - 1;
  static constexpr uint64_t kAllMonthDays = (1ULL << 32) - 2;
  static constexpr uint64_t kAllWeekdays = (1ULL << 7) - 1;

  // With `either_day`, a day matches by its day of the month or by its weekday; without, it needs both. A failure
  // changes nothing.
  bool AnalyseMotifHoraire(const PatternTexts& texts, bool either_day, PatternError& error);

  // A pattern without hours and minutes matches at any time of its days.
  bool bCorrespondA(const CXDateCalendrier& moment) const;
  // The first match at or after `from`, whose seconds it keeps. A pattern without hours and minutes is found at 00:00.
  bool ProchaineEcheance(const CXDateCalendrier& from, CXDateCalendrier& match) const;

  bool IsDateOnly() const { return hours_ == 0 && minutes_ == 0; }
  bool operator==(const CMotifHoraire&) const = default;
  // Whether a field that is needed selects nothing.
  bool IsEmpty() const;

  uint64_t Months() const { return months_; }
  uint64_t MonthDays() const { return month_days_; }
  uint64_t Weekdays() const { return weekdays_; }
  uint64_t Hours() const { return hours_; }
  // Hours without minutes mean minute 0.
  uint64_t Minutes() const { return minutes_ != 0 ? minutes_ : 1; }
  bool EitherDay() const { return either_day_; }

 private:
  // Bit d is set when day d matches. The month counts from 0.
  uint64_t MatchingDays(int year, int month) const;
  // The first matching minute of a day, from that one on.
  std::optional<int> FirstMinuteFrom(int minute_of_day) const;

  uint64_t months_ = 0;
  uint64_t month_days_ = 0;
  uint64_t weekdays_ = 0;
  uint64_t hours_ = 0;
  uint64_t minutes_ = 0;
  bool either_day_ = true;
};

}  // namespace kz
