/*
 * Turns the hour texts of a day into one or two ranges, then answers how many hours they hold and
 * whether a moment falls within them. Both setters check their input before they store it, and the
 * queries read what was stored, taking a day that was never set as 24 working hours.
 */
#include "scheduling/hours/day_hours.h"

#include <algorithm>

namespace kz {
namespace {

constexpr double kHoursPerDay = 24;

}  // namespace

std::optional<CXHorodatage> ParseTimeText(TextView text) {
  constexpr size_t kLengths[] = {2, 4, 6, 8, 9};
  constexpr size_t kDigitsRead = 8;
  CXHorodatage time;
  if (std::ranges::count(kLengths, text.size()) == 0 || !time.bLitHeureTexte(text.substr(0, kDigitsRead))) {
    return std::nullopt;
  }
  return time;
}

double dLongueurPlage(const CXHorodatage& start, const CXHorodatage& end) {
  // The end is judged by its hour and minute alone, so 08:00 to 23:59:30 gives 24 - 8 = 16 hours.
  return (end.Hour() == 23 && end.Minute() == 59 ? kHoursPerDay : end.dHeures()) - start.dHeures();
}

bool bDansPlage(const CXHorodatage& moment, const CXHorodatage& start, const CXHorodatage& end, MomentKind kind) {
  const uint32_t time = moment.TimeOfDay();
  // With a range of 08:00 to 12:00, a moment of 12:00 is inside as an end but not otherwise; for
  // 08:00 it is the reverse.
  if (kind == MomentKind::kEnd) return start.TimeOfDay() < time && time <= end.TimeOfDay();
  return start.TimeOfDay() <= time && time < end.TimeOfDay();
}

bool CHorairesJour::bDefinit(TextView start, TextView end, TextView second_start, TextView second_end) {
  const std::optional<CXHorodatage> opening = ParseTimeText(start);
  const std::optional<CXHorodatage> closing = ParseTimeText(end);
  if (!opening || !closing) return false;
  // Without a second start, the second end is ignored, whatever it holds.
  if (second_start.empty()) return bDefinitPlage(*opening, *closing);

  const std::optional<CXHorodatage> reopening = ParseTimeText(second_start);
  const std::optional<CXHorodatage> last_closing = ParseTimeText(second_end);
  // Tested ahead of bDefinitPlage, which stores the first range as soon as it accepts it.
  if (!reopening || !last_closing || *reopening <= *closing || *last_closing <= *reopening) return false;
  if (!bDefinitPlage(*opening, *closing)) return false;
  // Has to come after bDefinitPlage, which clears this flag.
  has_second_range_ = true;
  second_start_ = *reopening;
  second_end_ = *last_closing;
  return true;
}

bool CHorairesJour::bDefinitPlage(const CXHorodatage& start, const CXHorodatage& end) {
  if (end <= start) return false;
  set_ = true;
  first_start_ = start;
  first_end_ = end;
  has_second_range_ = false;
  return true;
}

double CHorairesJour::dHeuresParJour() const {
  if (!set_) return kHoursPerDay;
  const double second = has_second_range_ ? dLongueurPlage(second_start_, second_end_) : 0;
  return std::min(dLongueurPlage(first_start_, first_end_) + second, kHoursPerDay);
}

bool CHorairesJour::bEnHeuresTravail(const CXHorodatage& moment, MomentKind kind) const {
  return !set_ || bDansPlage(moment, first_start_, first_end_, kind) ||
         (has_second_range_ && bDansPlage(moment, second_start_, second_end_, kind));
}

bool CHorairesJour::bPause(CXHorodatage& first_end, CXHorodatage& second_start) const {
  if (!has_second_range_) return false;
  first_end = first_end_;
  second_start = second_start_;
  return true;
}

}  // namespace kz
