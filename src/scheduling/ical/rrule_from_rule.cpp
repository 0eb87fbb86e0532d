#include <bit>

#include "foundation/text/numbers.h"
#include "scheduling/ical/rrule.h"

namespace kz {
namespace {

// By kind of rule. A pattern goes out as a daily rule with lists.
constexpr std::u16string_view kFrequencies[] = {u"DAILY", u"WEEKLY", u"MONTHLY", u"YEARLY", u"DAILY"};
constexpr int kSunday = 7;

// The numbers of the bits that are set, of which bit 0 has `first_number`.
std::u16string NumberList(uint64_t mask, int first_number = 0) {
  std::u16string list;
  for (; mask != 0; mask &= mask - 1) {
    list += (list.empty() ? u"" : u",") + EntierVersTexte(std::countr_zero(mask) + first_number);
  }
  return list;
}

bool AllowsEveryDay(const CMotifHoraire& pattern) {
  return pattern.EitherDay() &&
         (pattern.MonthDays() == CMotifHoraire::kAllMonthDays || pattern.Weekdays() == CMotifHoraire::kAllWeekdays);
}

// The lists of an RRULE must all be met, so none can say "the 13th, or a Friday".
bool HasRRule(const CMotifHoraire* pattern) {
  if (!pattern || pattern->IsEmpty()) return false;
  return !pattern->EitherDay() || pattern->MonthDays() == 0 || pattern->Weekdays() == 0 || AllowsEveryDay(*pattern);
}

void ListPattern(const CMotifHoraire& pattern, CICalTableRegle& parts) {
  if (pattern.Months() != CMotifHoraire::kAllMonths) parts.by_month = NumberList(pattern.Months(), 1);
  // Even every hour must be listed, since a daily rule without BYHOUR keeps the hour of its start.
  if (!pattern.IsDateOnly()) {
    parts.by_hour = NumberList(pattern.Hours());
    parts.by_minute = NumberList(pattern.Minutes());
  }
  if (AllowsEveryDay(pattern)) return;
  if (pattern.MonthDays() != CMotifHoraire::kAllMonthDays) parts.by_month_day = NumberList(pattern.MonthDays());
  if (pattern.Weekdays() == CMotifHoraire::kAllWeekdays) return;
  for (int weekday = 1; weekday <= kSunday; ++weekday) {
    if (pattern.Weekdays() >> weekday % kSunday & 1) parts.by_day.push_back({.weekday = weekday});
  }
}

// A month or a year on, a day that the month lacks is cut to the month's last, and the series keeps the cut day, where
// an RRULE skips the month or keeps the day. Such a series has an RRULE only when it ends before its first cut.
bool KeepsItsDay(const CRegleRepetition& rule, RecurrenceEnd end, const CXHorodatage& start) {
  if (rule.kind != RecurrenceKind::kMonthly && rule.kind != RecurrenceKind::kYearly) return true;
  // Twelve steps meet every length of month, and a leap day's first step is cut.
  constexpr int32_t kStepsToEveryMonth = 12;
  CXHorodatage occurrence = start;
  for (int32_t number = 2; number <= kStepsToEveryMonth + 1; ++number) {
    if (!rule.bPasSuivant(occurrence)) return true;
    if (occurrence.Day() == start.Day()) continue;
    if (end == RecurrenceEnd::kByCount) return rule.count < number;
    return end == RecurrenceEnd::kByDate && occurrence > rule.until;
  }
  return true;
}

}  // namespace

void CICalTableRegle::ICalMotifVersRegle(const CRegleRepetition& rule, const CXHorodatage& start) {
  Efface();
  const RecurrenceEnd end = rule.ResolvedEnd();
  // A series that ends by a date which it lacks never repeats, nor does one without a start.
  if ((end == RecurrenceEnd::kByDate && rule.until.bEstVide()) || !start.IsValid()) return;
  if (rule.kind == RecurrenceKind::kPattern ? !HasRRule(rule.Pattern()) : !KeepsItsDay(rule, end, start)) return;

  frequency = kFrequencies[static_cast<size_t>(rule.kind)];
  end_mode = end;
  count = rule.count;
  until = CDateHeureICal(rule.until);
  // The other kinds step by whole days, weeks, months or years from the start, whatever texts they still hold.
  if (rule.kind == RecurrenceKind::kPattern) ListPattern(*rule.Pattern(), *this);
}

}  // namespace kz
