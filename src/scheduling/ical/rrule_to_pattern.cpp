#include <algorithm>
#include <optional>

#include "foundation/text/numbers.h"
#include "scheduling/ical/rrule.h"
#include "scheduling/ical/syntax.h"

namespace kz {
namespace {

using ical::IsKeyword;

// kNone is accepted because older versions of this module wrote patterns without FREQ.
enum class Frequency { kNone, kMinutely, kHourly, kDaily, kWeekly, kMonthly, kYearly };
constexpr std::u16string_view kFrequencyNames[] = {u"",       u"MINUTELY", u"HOURLY", u"DAILY",
                                                   u"WEEKLY", u"MONTHLY",  u"YEARLY"};

constexpr char16_t kEvery[] = u"*";
constexpr int kWeek = 7;
constexpr int kLongestMonth = 31;
constexpr int kLargestOrdinal = 5;

// The values of a pattern field, which come round.
struct Cycle {
  int first;
  int length;
};

constexpr Cycle kMonths{1, 12};
constexpr Cycle kHours{0, 24};
constexpr Cycle kMinutes{0, 60};

std::u16string Sequence(int first, int last, int step) {
  std::u16string list = EntierVersTexte(first);
  for (int value = first + step; value <= last; value += step) list += u',' + EntierVersTexte(value);
  return list;
}

// Writes the five texts of a pattern from the parts of an RRULE. Each step answers false when no pattern is exact.
class PatternBuilder {
 public:
  PatternBuilder(const CICalTableRegle& parts, Frequency frequency, const CDateHeureICal& start, CRegleRepetition& rule)
      : parts_(parts), frequency_(frequency), start_(start), rule_(rule) {}

  bool Build() {
    std::u16string month_days = parts_.by_month_day;
    std::erase(month_days, u'+');
    rule_.month_days = month_days;
    rule_.months = parts_.by_month;
    // The time parts mean nothing for an event without time.
    if (!start_.bDateSeule) {
      rule_.hours = parts_.by_hour;
      rule_.minutes = parts_.by_minute;
    }
    if (!TakeWeekdays() || !TakeInterval() || !CompleteDays() || !CompleteTime()) return false;
    rule_.either_day = rule_.month_days.empty() || rule_.weekdays.empty();
    return true;
  }

 private:
  bool TakeWeekdays() {
    std::u16string list;
    for (const CICalTableRegle::Day& day : parts_.by_day) {
      if (day.weekday == 0 || (day.ordinal != 0 && !TakeOrdinal(day.ordinal))) return false;
      list += (list.empty() ? u"" : u",") + EntierVersTexte(day.weekday);
    }
    rule_.weekdays = list;
    return true;
  }

  // The n-th Monday of a month is the Monday among its n-th seven days.
  bool TakeOrdinal(int32_t ordinal) {
    const bool counts_in_month =
        frequency_ == Frequency::kMonthly || (frequency_ == Frequency::kYearly && !rule_.months.empty());
    if (!counts_in_month || parts_.by_day.size() != 1 || !rule_.month_days.empty()) return false;
    if (ordinal < 1 || ordinal > kLargestOrdinal) return false;
    rule_.month_days = Format(u"%d-%d", (ordinal - 1) * kWeek + 1, std::min(ordinal * kWeek, kLongestMonth));
    return true;
  }

  bool TakeInterval() {
    if (parts_.interval == 0 || parts_.interval == 1) return true;
    switch (frequency_) {
      case Frequency::kMinutely: return StepThrough(kMinutes, start_.Minute(), rule_.minutes);
      case Frequency::kHourly: return StepThrough(kHours, start_.Hour(), rule_.hours);
      case Frequency::kMonthly: return StepThrough(kMonths, start_.Month(), rule_.months);
      default: return false;
    }
  }

  // An interval counts from the start, so it meets the same values in each cycle only when it divides the cycle.
  bool StepThrough(Cycle cycle, int start, CXChaine& field) const {
    const int32_t step = parts_.interval;
    if (step < 0 || cycle.length % step != 0 || !field.empty()) return false;
    const int offset = (start - cycle.first) % step;
    field = offset == 0 && step < cycle.length ? Format(u"*/%d", step)
                                               : Sequence(cycle.first + offset, cycle.first + cycle.length - 1, step);
    return true;
  }

  bool CompleteDays() {
    if (!rule_.weekdays.empty()) return true;
    // Calendar programs disagree on whether a yearly day of the month falls in every month or in the start's only.
    if (!rule_.month_days.empty()) return frequency_ != Frequency::kYearly || !rule_.months.empty();
    switch (frequency_) {
      case Frequency::kNone: return false;
      case Frequency::kYearly:
        if (rule_.months.empty()) rule_.months.SetEntier(start_.Month());
        [[fallthrough]];
      case Frequency::kMonthly: rule_.month_days.SetEntier(start_.Day()); break;
      case Frequency::kWeekly: rule_.weekdays.SetEntier(start_.nJourSemaine()); break;
      default: rule_.weekdays = kEvery; break;
    }
    return true;
  }

  bool CompleteTime() {
    if (frequency_ == Frequency::kMinutely || frequency_ == Frequency::kHourly) {
      if (start_.bDateSeule) return false;
      if (rule_.hours.empty()) rule_.hours = kEvery;
      if (rule_.minutes.empty() && frequency_ == Frequency::kMinutely) rule_.minutes = kEvery;
    }
    // A pattern with neither keeps the time of the start by itself.
    if (rule_.hours.empty() && rule_.minutes.empty()) return true;
    if (rule_.hours.empty()) rule_.hours.SetEntier(start_.Hour());
    if (rule_.minutes.empty()) rule_.minutes.SetEntier(start_.Minute());
    return true;
  }

  const CICalTableRegle& parts_;
  const Frequency frequency_;
  const CDateHeureICal& start_;
  CRegleRepetition& rule_;
};

std::optional<Frequency> FrequencyNamed(std::u16string_view name) {
  const auto* const found =
      std::ranges::find_if(kFrequencyNames, [name](auto known) { return IsKeyword(name, known); });
  if (found == std::end(kFrequencyNames)) return std::nullopt;
  return static_cast<Frequency>(found - kFrequencyNames);
}

bool HasPartWithoutField(const CICalTableRegle& parts) {
  return !parts.by_week_number.empty() || !parts.by_set_position.empty() || !parts.by_second.empty() ||
         !parts.by_year_day.empty() ||
         !(parts.calendar_scale.empty() || IsKeyword(parts.calendar_scale, u"GREGORIAN")) ||
         !(parts.skip.empty() || IsKeyword(parts.skip, u"OMIT"));
}

}  // namespace

Ref<CRepetition> CICalTableRegle::ICalRRuleVersMotif(const CDateHeureICal& start) const {
  const std::optional<Frequency> known_frequency = FrequencyNamed(frequency);
  if (!known_frequency || HasPartWithoutField(*this) || !start.IsValid()) return nullptr;

  Ref<CRepetition> repetition = CRepetition::pclNouveau();
  CRegleRepetition& rule = repetition->Rule();
  if (!PatternBuilder(*this, *known_frequency, start, rule).Build()) return nullptr;
  if (!rule.bDefinitMotif(nullptr) || rule.Pattern()->IsEmpty()) return nullptr;
  rule.end_mode = end_mode;
  if (end_mode == RecurrenceEnd::kByCount) rule.count = count;
  if (end_mode == RecurrenceEnd::kByDate) rule.until.AffecteDateHeure(until);
  return repetition;
}

}  // namespace kz
