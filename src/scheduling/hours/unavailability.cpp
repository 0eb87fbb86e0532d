/*
 * Stores absences and tells whether a day is wholly taken or where an absence begins or ends
 * within it. The two bound queries go through PeriodAt, so where periods overlap, the one added
 * first decides.
 */
#include "scheduling/hours/unavailability.h"

#include <algorithm>

namespace kz {
namespace {

bool IsTimedOn(const CXHorodatage& bound, const CXHorodatage& day) {
  return bound.bMemeJour(day) && bound.TimeOfDay() >= kMillisecondsPerHour;
}

}  // namespace

void CListeIndisponibilites::AjouteIndisponibilite(const CXHorodatage& from, const CXHorodatage& to) {
  Period& added = periods_.emplace_back(from, to);
  if (to.TimeOfDay() < kMillisecondsPerSecond) added.to.FixeFinDeJour();
}

bool CListeIndisponibilites::bJourEntierIndisponible(const CXHorodatage& day) const {
  return std::ranges::any_of(periods_, [&day](const Period& period) {
    // For a period from Monday 14:00 to Wednesday 10:00, only Tuesday is whole: Monday has a timed
    // start and Wednesday ends early.
    const bool ends_early = IsTimedOn(period.to, day) && period.to.TimeOfDay() < CXHorodatage::kEndOfDay;
    return day.bJourApresOuEgal(period.from) && period.to.bJourApresOuEgal(day) && !IsTimedOn(period.from, day) &&
           !ends_early;
  });
}

bool CListeIndisponibilites::bDebutIndisponibiliteDuJour(const CXHorodatage& moment, CXHorodatage& start) const {
  const Period* const period = PeriodAt(moment);
  // No later period is tried when this one began on another day, and `start` is then left
  // untouched.
  if (!period || !IsTimedOn(period->from, moment)) return false;
  start = period->from;
  return true;
}

bool CListeIndisponibilites::bFinIndisponibiliteDuJour(const CXHorodatage& moment, CXHorodatage& end) const {
  const Period* const period = PeriodAt(moment);
  if (!period || !IsTimedOn(period->to, moment)) return false;
  end = period->to;
  return true;
}

const CListeIndisponibilites::Period* CListeIndisponibilites::PeriodAt(const CXHorodatage& moment) const {
  const auto found = std::ranges::find_if(
      periods_, [&moment](const Period& period) { return period.from <= moment && moment <= period.to; });
  // The pointer leads into the vector, so it holds only until the next period is added.
  return found == periods_.end() ? nullptr : &*found;
}

}  // namespace kz
