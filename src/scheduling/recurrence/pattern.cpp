#include "scheduling/recurrence/pattern.h"

#include <algorithm>
#include <bit>
#include <span>

#include "foundation/text/ascii.h"
#include "foundation/text/leading_integer.h"

namespace kz {
namespace {

constexpr int kMonths = 12;
constexpr int kWeekdays = 7;
constexpr int kMinutesPerHour = 60;

struct Name {
  std::u16string_view english;
  std::u16string_view french;
};

constexpr Name kMonthNames[] = {
    {u"january", u"janvier"}, {u"february", u"février"},  {u"march", u"mars"},
    {u"april", u"avril"},     {u"may", u"mai"},           {u"june", u"juin"},
    {u"july", u"juillet"},    {u"august", u"août"},       {u"september", u"septembre"},
    {u"october", u"octobre"}, {u"november", u"novembre"}, {u"december", u"décembre"},
};
constexpr Name kWeekdayNames[] = {
    {u"sunday", u"dimanche"}, {u"monday", u"lundi"},    {u"tuesday", u"mardi"},   {u"wednesday", u"mercredi"},
    {u"thursday", u"jeudi"},  {u"friday", u"vendredi"}, {u"saturday", u"samedi"},
};

struct FieldSyntax {
  int largest_number;
  int largest_step;
  std::span<const Name> names = {};
  // The number that selects bit 0.
  int first_number = 0;

  constexpr int Top() const { return largest_number - first_number; }
};

constexpr FieldSyntax kMonthField{12, 6, kMonthNames, 1};
constexpr FieldSyntax kMonthDayField{31, 31};
constexpr FieldSyntax kWeekdayField{7, 7, kWeekdayNames};
constexpr FieldSyntax kHourField{23, 23};
constexpr FieldSyntax kMinuteField{59, 59};

constexpr bool IsSeparator(char16_t c) { return c == u',' || c == u' ' || c == u'\t'; }
// Beyond Latin-1, whatever is not a digit of ours is taken for a letter: either way it is an error.
constexpr bool IsLetter(char16_t c) { return ascii::IsLetter(c) || (c >= u'À' && c != u'×' && c != u'÷'); }

// Reads the text of one field into a mask.
class FieldReader {
 public:
  FieldReader(std::u16string_view text, const FieldSyntax& syntax, PatternError& error)
      : rest_(text), syntax_(syntax), error_(error) {}

  bool Read(uint64_t& mask) {
    while (!rest_.empty()) {
      if (IsSeparator(rest_.front())) {
        rest_.remove_prefix(1);
      } else if (!ReadItem()) {
        return false;
      }
    }
    mask = mask_;
    return true;
  }

 private:
  bool ReadItem() {
    int first = 0;
    int last = syntax_.Top();
    if (!Skip(u'*')) {
      if (!ReadValue(syntax_.largest_number, syntax_.first_number, first)) return false;
      if (rest_.empty() || IsSeparator(rest_.front())) {
        Select(first);
        return true;
      }
      if (!Skip(u'-')) return Fail(PatternError::Code::kUnexpectedCharacter, rest_);
      if (!ReadValue(syntax_.largest_number, syntax_.first_number, last)) return false;
    }
    int step = 1;
    if (Skip(u'/')) {
      const std::u16string_view at_step = rest_;
      if (!ReadValue(syntax_.largest_step, 0, step)) return false;
      if (step < 1) return Fail(PatternError::Code::kOutOfRange, at_step);
    }
    SelectRange(first, last, step);
    return true;
  }

  bool ReadValue(int largest, int first_number, int& value) {
    if (!rest_.empty() && IsLetter(rest_.front())) return ReadName(value);
    // Read as the C library reads a number: white space, a sign and digits, none of them required. A negative
    // number is out of range, so that a day counted from the end is refused rather than dropped.
    const int number = LeadingInteger(rest_);
    if (number < 0 || number > largest) return Fail(PatternError::Code::kOutOfRange, rest_);
    SkipWhile(ascii::IsSpace<char16_t>);
    if (!rest_.empty() && (rest_.front() == u'+' || rest_.front() == u'-')) rest_.remove_prefix(1);
    SkipWhile(ascii::IsDigit<char16_t>);
    value = number - first_number;
    return true;
  }

  bool ReadName(int& value) {
    const auto found = std::ranges::find_if(
        syntax_.names, [this](const Name& name) { return SkipName(name.english) || SkipName(name.french); });
    if (found == syntax_.names.end()) return Fail(PatternError::Code::kUnknownName, rest_);
    value = static_cast<int>(found - syntax_.names.begin());
    return true;
  }

  // A range that does not ascend goes round the cycle, so one with equal ends selects all of it.
  void SelectRange(int first, int last, int step) {
    int value = first;
    if (first >= last) {
      for (; value <= syntax_.Top(); value += step) Select(value);
      value -= syntax_.Top() + 1;
    }
    for (; value <= last; value += step) Select(value);
  }

  void Select(int value) {
    if (value >= 0) mask_ |= 1ULL << value;
  }

  template <class Predicate>
  void SkipWhile(Predicate predicate) {
    while (!rest_.empty() && predicate(rest_.front())) rest_.remove_prefix(1);
  }

  bool Skip(char16_t character) { return SkipName({&character, 1}); }

  bool SkipName(std::u16string_view name) {
    if (!ascii::EqualIgnoringCase(rest_.substr(0, name.size()), name)) return false;
    rest_.remove_prefix(name.size());
    return true;
  }

  bool Fail(PatternError::Code code, std::u16string_view rest) {
    error_ = {code, rest};
    return false;
  }

  std::u16string_view rest_;
  const FieldSyntax& syntax_;
  PatternError& error_;
  uint64_t mask_ = 0;
};

constexpr bool HasBit(uint64_t mask, int bit) { return bit >= 0 && bit < 64 && (mask >> bit & 1) != 0; }

constexpr std::optional<int> FirstBitFrom(uint64_t mask, int bit) {
  if (bit >= 64 || mask >> bit == 0) return std::nullopt;
  return bit + std::countr_zero(mask >> bit);
}

// The Gregorian weekday of the first day of a month, which counts from 0.
constexpr int WeekdayOfFirstDay(int year, int month) {
  constexpr int kMonthOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // The year starts in March, after the leap day; a whole 400-year cycle keeps it positive.
  const int y = year + 400 - (month < 2);
  return (y + y / 4 - y / 100 + y / 400 + kMonthOffsets[month] + 1) % kWeekdays;
}

}  // namespace

bool CMotifHoraire::AnalyseMotifHoraire(const PatternTexts& texts, bool either_day, PatternError& error) {
  const bool names_days = !texts.month_days.empty() || !texts.weekdays.empty();
  const auto read = [&error](TextView text, const FieldSyntax& syntax, uint64_t& mask) {
    return FieldReader(text, syntax, error).Read(mask);
  };
  CMotifHoraire parsed;
  if (!read(texts.months.empty() && names_days ? u"*" : texts.months, kMonthField, parsed.months_) ||
      !read(texts.month_days, kMonthDayField, parsed.month_days_) ||
      !read(texts.weekdays, kWeekdayField, parsed.weekdays_) || !read(texts.hours, kHourField, parsed.hours_) ||
      !read(texts.minutes, kMinuteField, parsed.minutes_)) {
    return false;
  }
  // There is no day 0, and weekday 7 is Sunday again.
  parsed.month_days_ &= kAllMonthDays;
  parsed.weekdays_ = (parsed.weekdays_ | parsed.weekdays_ >> kWeekdays) & kAllWeekdays;
  parsed.either_day_ = either_day;
  *this = parsed;
  return true;
}

bool CMotifHoraire::IsEmpty() const {
  const bool no_day = either_day_ ? month_days_ == 0 && weekdays_ == 0 : month_days_ == 0 || weekdays_ == 0;
  return months_ == 0 || no_day || (hours_ == 0 && minutes_ != 0);
}

bool CMotifHoraire::bCorrespondA(const CXDateCalendrier& moment) const {
  const std::tm& time = *moment.ptm();
  return HasBit(MatchingDays(time.tm_year + kTmBaseYear, time.tm_mon), time.tm_mday) &&
         (IsDateOnly() || (HasBit(hours_, time.tm_hour) && HasBit(Minutes(), time.tm_min)));
}

bool CMotifHoraire::ProchaineEcheance(const CXDateCalendrier& from, CXDateCalendrier& match) const {
  if (IsEmpty()) return false;
  std::tm time = *from.ptm();
  int first_day = time.tm_mday;
  std::optional<int> minute = FirstMinuteFrom(time.tm_hour * kMinutesPerHour + time.tm_min);
  if (!minute) ++first_day;

  const int first_month = (time.tm_year + kTmBaseYear) * kMonths + time.tm_mon;
  const int last_year = std::min(first_month / kMonths + kYearsSearched, CXDateHeure::kMaxYear);
  for (int month = first_month; month / kMonths <= last_year; ++month, first_day = 1) {
    const std::optional<int> day = FirstBitFrom(MatchingDays(month / kMonths, month % kMonths), first_day);
    if (!day) continue;
    if (month != first_month || *day != time.tm_mday) minute = FirstMinuteFrom(0);
    time.tm_year = month / kMonths - kTmBaseYear;
    time.tm_mon = month % kMonths;
    time.tm_mday = *day;
    time.tm_wday = (WeekdayOfFirstDay(month / kMonths, time.tm_mon) + *day - 1) % kWeekdays;
    time.tm_hour = *minute / kMinutesPerHour;
    time.tm_min = *minute % kMinutesPerHour;
    match.AffecteTm(time);
    return true;
  }
  return false;
}

uint64_t CMotifHoraire::MatchingDays(int year, int month) const {
  if (!HasBit(months_, month)) return 0;
  // Six weeks of the weekday mask, shifted so that bit 1 is the weekday of day 1.
  uint64_t weeks = 0;
  for (int week = 0; week < 6; ++week) weeks = weeks << kWeekdays | weekdays_;
  const uint64_t by_weekday = weeks >> WeekdayOfFirstDay(year, month) << 1;
  const uint64_t existing = (2ULL << CXDateCalendrier::nJoursDansMois(year, month + 1)) - 2;
  return existing & (either_day_ ? month_days_ | by_weekday : month_days_ & by_weekday);
}

std::optional<int> CMotifHoraire::FirstMinuteFrom(int minute_of_day) const {
  const uint64_t hours = IsDateOnly() ? 1 : hours_;
  const int hour = minute_of_day / kMinutesPerHour;
  const std::optional<int> minute = FirstBitFrom(Minutes(), minute_of_day % kMinutesPerHour);
  if (HasBit(hours, hour) && minute) return hour * kMinutesPerHour + *minute;
  const std::optional<int> later_hour = FirstBitFrom(hours, hour + 1);
  if (!later_hour) return std::nullopt;
  return *later_hour * kMinutesPerHour + std::countr_zero(Minutes());
}

}  // namespace kz
