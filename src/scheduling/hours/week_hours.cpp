/*
 * Picks the hours that apply to a date: the weekday's own entry where one exists, otherwise the
 * default once it is set.
 */
#include "scheduling/hours/week_hours.h"

namespace kz {
namespace {

constexpr bool IsWeekday(int weekday) { return weekday >= 0 && weekday < CHorairesSemaine::kWeekdays; }

}  // namespace

const CHorairesJour* CHorairesSemaine::pGetJour(int weekday) const {
  return IsWeekday(weekday) ? weekdays_[weekday].get() : nullptr;
}

CHorairesJour& CHorairesSemaine::pDonneJour(int weekday) {
  // The weekday is not checked here, so callers must pass 0 to 6.
  std::unique_ptr<CHorairesJour>& entry = weekdays_[weekday];
  if (!entry) entry = std::make_unique<CHorairesJour>();
  return *entry;
}

bool CHorairesSemaine::bDefinitJour(int weekday, TextView start, TextView end, TextView second_start,
                                    TextView second_end) {
  if (weekday == kDefaultWeekday) return default_.bDefinit(start, end, second_start, second_end);
  // An entry left unset would hide the default one, so it is made only for hours that are accepted.
  CHorairesJour hours;
  if (!IsWeekday(weekday) || !hours.bDefinit(start, end, second_start, second_end)) return false;
  // An existing entry is overwritten in place, so pointers from pGetJour stay valid and show the
  // new hours.
  pDonneJour(weekday) = hours;
  return true;
}

const CHorairesJour* CHorairesSemaine::pPourDate(const CXDateHeure& date) const {
  const CHorairesJour* const own = pGetJour(date.nJourSemaine());
  // An own entry wins even while unset, and then counts as 24 working hours.
  return own ? own : pGetDefaut();
}

}  // namespace kz
