#include "scheduling/agenda/agenda_model.h"

namespace kz {
namespace {

constexpr int kWeek = CHorairesSemaine::kWeekdays;
constexpr int kSunday = 0;
constexpr int kSaturday = 6;
// The month view is a grid of whole weeks.
constexpr int kWeeksInMonthView = 6;

bool ShowsMonths(AgendaMode mode) { return mode == AgendaMode::kMonth || mode == AgendaMode::kYear; }

bool IsWeekend(const CXHorodatage& day) { return day.nJourSemaine() == kSaturday || day.nJourSemaine() == kSunday; }

}  // namespace

int64_t CModeleAgenda::DaysToWeekStart(const CXHorodatage& date) const {
  const int64_t days = int64_t{settings_.first_weekday} - date.nJourSemaine();
  return days > 0 ? days - kWeek : days;
}

void CModeleAgenda::UpdateDisplayedMonth() {
  CXHorodatage day = anchor_;
  // The anchor may be the start of a week that begins in the month before.
  if (ShowsMonths(settings_.mode)) day.bAjouteJours(kWeek);
  displayed_month_ = day.PackedDate() == 0 ? CXHorodatage() : CXHorodatage(day.Year(), day.Month(), 1);
  listeners_.Notify(&IEcouteurAgenda::vSurMoisAffiche, displayed_month_);
}

bool CModeleAgenda::vbDefinitDateAffichee(const CXHorodatage& date, uint32_t origin) {
  if (date == anchor_) return false;
  anchor_ = date;
  if (settings_.mode != AgendaMode::kDay) anchor_.bAjouteJours(DaysToWeekStart(anchor_));
  anchor_.EffaceHeure();
  UpdateDisplayedMonth();
  listeners_.Notify(&IEcouteurAgenda::vSurDateAffichee, origin);
  return true;
}

// Goes to a Monday in every mode, whatever the first day of the week.
void CModeleAgenda::vAujourdhui() {
  anchor_.bMaintenant();
  if (ShowsMonths(settings_.mode)) anchor_.bFixeJour(1);
  if (settings_.mode == AgendaMode::kYear) anchor_.bFixeMois(1);
  anchor_.bAjouteJours(-((anchor_.nJourSemaine() + kWeek - 1) % kWeek));
  anchor_.EffaceHeure();
  UpdateDisplayedMonth();
}

void CModeleAgenda::vPremiereDateAffichee(CXHorodatage& date) const {
  if (!ShowsMonths(settings_.mode)) {
    date = anchor_;
    return;
  }
  date = displayed_month_;
  // The grid always opens with days of the month before, a whole week of them if need be.
  const int64_t days = DaysToWeekStart(date) % kWeek;
  date.bAjouteJours(days < 0 ? days : days - kWeek);
}

void CModeleAgenda::vDerniereDateAffichee(CXHorodatage& date) const {
  CXHorodatage start;
  vPlageAffichee(start, date);
}

void CModeleAgenda::vPlageAffichee(CXHorodatage& start, CXHorodatage& end) const {
  vPlagePourMode(start, end, settings_.mode, settings_.week_days);
}

void CModeleAgenda::vPlagePourMode(CXHorodatage& start, CXHorodatage& end, AgendaMode mode, int32_t days) const {
  vPremiereDateAffichee(start);
  end = start;
  start.AffecteHeure(settings_.first_visible_hour);
  end.AffecteHeure(settings_.last_visible_hour);
  switch (mode) {
    case AgendaMode::kDay: break;
    case AgendaMode::kWeek:
      start.bAjouteJours(DaysToWeekStart(anchor_));
      end.bAjouteJours(DaysToWeekStart(anchor_) + days - 1);
      break;
    case AgendaMode::kMonth:
      start.EffaceHeure();
      end = start;
      end.bAjouteJours(kWeeksInMonthView * kWeek - 1);
      break;
    case AgendaMode::kYear: end.bAjouteAnnees(1); break;
  }
}

CXHorodatage CModeleAgenda::AdjacentPeriod(int direction) const {
  CXHorodatage date;
  vPremiereDateAffichee(date);
  if (ShowsMonths(settings_.mode)) date.SetPackedDate(displayed_month_.PackedDate());
  switch (settings_.mode) {
    case AgendaMode::kDay:
      // A view of less than the whole week hides the weekend.
      while (date.IsValid() && date.bAjouteJours(direction) && settings_.week_days != kWeek && IsWeekend(date)) {
      }
      break;
    case AgendaMode::kWeek: date.bAjouteJours(kWeek * direction); break;
    case AgendaMode::kMonth: date.bAjouteMois(direction); break;
    case AgendaMode::kYear: date.bAjouteAnnees(direction); break;
  }
  return date;
}

void CModeleAgenda::vPlagePeriodeSuivante(CXHorodatage& start, CXHorodatage& end) const {
  vPlageAffichee(start, end);
  const int64_t length = (end - start).milliseconds;
  vPeriodeSuivante(start);
  end = start;
  end.bAjouteMillisecondes(length);
}

}  // namespace kz
