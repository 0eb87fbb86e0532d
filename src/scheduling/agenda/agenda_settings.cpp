/*
 * Holds the setters and questions for working hours, visible hours, time steps, view mode, periods
 * and options. A setter generally checks or rounds its input, stores it and only then notifies the
 * listeners, so that one who asks the model back finds the new state. Working hours live in their
 * own table, with a default day and a lookup by date; the other values sit in the shared settings.
 * The questions about permitted dates and day lengths are answered from that table.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "foundation/errors/error.h"
#include "scheduling/agenda/agenda_model.h"

namespace kz {
namespace {

constexpr int32_t kMinutesPerHour = 60;
constexpr int32_t kMinutesPerDay = 24 * kMinutesPerHour;

// Besides kNoPeriodValue, the value that removes a period.
constexpr int32_t kDefaultPeriodValue = -3;

// Reads a text, when one is given, into `hour`. False for one that is no time.
bool ReadGivenHour(const char16_t* text, CXHorodatage& hour) {
  // No text means that the hour is kept: `hour` stays as the caller filled it, and the answer is
  // true.
  if (!text) return true;
  const std::optional<CXHorodatage> parsed = ParseTimeText(text);
  if (parsed) hour = *parsed;
  return parsed.has_value();
}

uint32_t GivenHours(const char16_t* first, const char16_t* last) {
  return (first ? kFirstHourGiven : 0) | (last ? kLastHourGiven : 0);
}

}  // namespace

bool CModeleAgenda::vbDefinitHorairesTravail(const char16_t* start, const char16_t* end) {
  // The texts are read into copies that start from the present hours. A bad text or a refused
  // range therefore leaves the table as it was, and a null text passes the present hour on.
  CXHorodatage opening = vpDebutTravail();
  CXHorodatage closing = vpFinTravail();
  if (!ReadGivenHour(start, opening) || !ReadGivenHour(end, closing)) return false;
  if (!working_hours_.Default().bDefinitPlage(opening, closing)) return false;
  listeners_.Notify(&IEcouteurAgenda::vSurHorairesTravail, opening, closing, GivenHours(start, end));
  return true;
}

void CModeleAgenda::vDefinitHorairesTravailJour(TextView start, TextView end, TextView second_start,
                                                TextView second_end, int32_t weekday) {
  if (!working_hours_.bDefinitJour(weekday, start, end, second_start, second_end)) return;
  // The event carries no weekday. Whichever day was changed, listeners get the default hours with
  // both flags set, and must ask for a particular day themselves.
  listeners_.Notify(&IEcouteurAgenda::vSurHorairesTravail, vpDebutTravail(), vpFinTravail(),
                    kFirstHourGiven | kLastHourGiven);
}

// The resource plays no part here: conversions between days and hours use the default day for all.
// If that day has 8 hours, 2 days make 16 hours and 4 hours make half a day.
const CHorairesJour& CModeleAgenda::vpHorairesRessource(int32_t) const { return working_hours_.Default(); }

const CHorairesJour& CModeleAgenda::vpHorairesJour(int32_t, const CXHorodatage& day) const {
  return *working_hours_.pPourDate(day);
}

bool CModeleAgenda::IsInWorkingHours(const CXHorodatage& moment, MomentKind kind, int32_t resource) const {
  // With working hours off, or on a half-day scale, every moment counts as inside.
  return !vbHorairesTravailActifs() || vbPasDemiJournee() ||
         vpHorairesJour(resource, moment).bEnHeuresTravail(moment, kind);
}

bool CModeleAgenda::vbEnTempsDeTravail(const CXHorodatage& moment, int32_t resource) const {
  return IsInWorkingHours(moment, MomentKind::kStart, resource);
}

bool CModeleAgenda::vbDateAutorisee(const CXHorodatage& moment, MomentKind kind, int32_t resource) const {
  // The day must be allowed for the resource in any case; kAnyHour only drops the check of the
  // hour.
  return vbDateAutoriseeRessource(moment, resource) &&
         (kind == MomentKind::kAnyHour || IsInWorkingHours(moment, kind, resource));
}

double CModeleAgenda::vdJoursVersHeures(double days, int32_t resource) const {
  return days * vpHorairesRessource(resource).dHeuresParJour();
}

double CModeleAgenda::vdHeuresVersJours(double hours, int32_t resource) const {
  return hours / vpHorairesRessource(resource).dHeuresParJour();
}

bool CModeleAgenda::vbDefinitHeuresAffichees(const char16_t* first, const char16_t* last) {
  constexpr int kLatestFirstHour = 22;
  CXHorodatage& first_hour = settings_.first_visible_hour;
  CXHorodatage& last_hour = settings_.last_visible_hour;
  if (!ReadGivenHour(first, first_hour) || !ReadGivenHour(last, last_hour)) return false;
  if (last_hour <= first_hour) {
    // The last hour becomes the first plus one hour, which must not pass midnight. A first hour of
    // 23:30 is therefore brought back to 22:00, giving 22:00 to 23:00, while 22:30 stays and gives
    // 22:30 to 23:30.
    if (first_hour.Hour() > kLatestFirstHour) first_hour = CXHorodatage(0, 0, 0, kLatestFirstHour);
    last_hour = first_hour;
    last_hour.bAjouteMillisecondes(kMillisecondsPerHour);
    return false;
  }
  listeners_.Notify(&IEcouteurAgenda::vSurHeuresAffichees, first_hour, last_hour, GivenHours(first, last));
  return true;
}

// Needs at least 1 minute, since the loop divides by the step; it ends at 1 at the latest. Above
// an hour the step is cut to whole hours and to one day: 90 gives 60, 150 gives 120, 2000 gives
// 1440. Up to an hour it goes down to a divisor of 60: 45 gives 30.
int32_t CModeleAgenda::RoundStep(int32_t minutes) const {
  if (minutes > kMinutesPerHour) return std::min(minutes, kMinutesPerDay) / kMinutesPerHour * kMinutesPerHour;
  while (kMinutesPerHour % minutes != 0) --minutes;
  return minutes;
}

void CModeleAgenda::vDefinitPas(int32_t minutes, uint32_t which) {
  // This has to come before RoundStep, which cannot take zero. Whole-number positions are not
  // minutes of an hour, so there the step is stored unrounded.
  minutes = std::max(minutes, 1);
  if (!vbPositionsEntieres()) minutes = RoundStep(minutes);
  if (which & kSecondTimeStep) settings_.second_step = minutes;
  if (which & kFirstTimeStep) settings_.first_step = minutes;
  listeners_.Notify(&IEcouteurAgenda::vSurPas, settings_.second_step, settings_.first_step);
}

int32_t CModeleAgenda::vnPas(uint32_t which) const {
  // With both flags given, the second step is the one answered; with neither, the default.
  if (which & kSecondTimeStep) return settings_.second_step;
  return which & kFirstTimeStep ? settings_.first_step : AgendaSettings::kDefaultStep;
}

void CModeleAgenda::vnDureePas(CXDuree& duration, TimeStepKind kind) const {
  const auto answer = [&duration](int64_t minutes) { duration.milliseconds = minutes * kMillisecondsPerMinute; };
  // Outside the day and week views a step is one day whatever the kind: 1440 minutes, or
  // 86,400,000 milliseconds.
  if (settings_.mode != AgendaMode::kDay && settings_.mode != AgendaMode::kWeek) return answer(kMinutesPerDay);
  switch (kind) {
    case TimeStepKind::kFirst:
    case TimeStepKind::kFirstAgain: return answer(settings_.first_step);
    case TimeStepKind::kSecond:
      // On a whole-day scale the second step counts as at least one day, even if a shorter one is
      // stored.
      return answer(vbPasJourEntier() ? std::max(settings_.second_step, kMinutesPerDay) : settings_.second_step);
    case TimeStepKind::kSmaller: return answer(std::min(settings_.first_step, settings_.second_step));
  }
}

void CModeleAgenda::vDefinitNombreJours(int32_t days) {
  if (days != settings_.week_days) ChangeView(settings_.mode, days);
}

void CModeleAgenda::vDefinitModeEtJours(AgendaMode mode, int32_t days) {
  if (mode != settings_.mode || days != settings_.week_days) ChangeView(mode, days == -1 ? settings_.week_days : days);
}

void CModeleAgenda::ChangeView(AgendaMode mode, int32_t days) {
  // The new values are stored before the call, and the old ones travel as arguments because the
  // model no longer has them.
  const AgendaMode old_mode = std::exchange(settings_.mode, mode);
  const int32_t old_days = std::exchange(settings_.week_days, days);
  listeners_.Notify(&IEcouteurAgenda::vSurModeAffichage, old_mode, old_days, mode, days);
}

void CModeleAgenda::vDefinitPremierJourSemaine(int32_t weekday) {
  const int32_t old_weekday = std::exchange(settings_.first_weekday, weekday);
  listeners_.Notify(&IEcouteurAgenda::vSurPremierJourSemaine, old_weekday, weekday);
}

bool CModeleAgenda::vbDefinitValeurPeriode(TextView from, TextView to, TextView resource, int32_t value,
                                           CXError* error) {
  // Texts of the form YYYYMMDDhhmmss have a fixed width, so comparing them as text orders them by
  // time. The check also applies to a removal, although only the start and the resource find the
  // period.
  if (from.compare(to) >= 0) return RaiseError(error, ErrorId::kEmptyPeriod);
  if (value == kNoPeriodValue || value == kDefaultPeriodValue) {
    if (!periods_.bSupprimePeriode(from, resource)) return false;
  } else if (const int index = periods_.nTrouvePeriode(from, resource); index >= 0) {
    // A period with the same start and resource is changed in place and takes the new end as well
    // as the new value; no second one is added.
    periods_.DefinitValeur(index, to, value);
  } else {
    periods_.AjoutePeriode(from, to, resource, value);
  }
  listeners_.Notify(&IEcouteurAgenda::vSurOptions);
  return true;
}

void CModeleAgenda::vDefinitOption1(int32_t value) {
  settings_.option1 = value;
  listeners_.Notify(&IEcouteurAgenda::vSurOptions);
}

void CModeleAgenda::vDefinitOption2(int32_t value) {
  settings_.option2 = value;
  listeners_.Notify(&IEcouteurAgenda::vSurOptions);
}

void CModeleAgenda::vDefinitTexteOption(TextView text) {
  settings_.option_text = text;
  listeners_.Notify(&IEcouteurAgenda::vSurOptions);
}

// Unlike the setters above, this notifies nobody. The option text and the periods stay as they
// are.
bool CModeleAgenda::vbReinitialiseOptions() {
  settings_.option1 = 0;
  settings_.option2 = 1;
  settings_.option3 = 1;
  return true;
}

}  // namespace kz
