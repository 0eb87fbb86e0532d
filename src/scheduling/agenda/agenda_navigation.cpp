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

CXHorodatage CModeleAgenda::DisplayedMonthOf(CXHorodatage anchor) const {
  // The anchor may be the start of a week that begins in the month before.
  if (ShowsMonths(settings_.mode)) anchor.bAjouteJours(kWeek);
  return anchor.PackedDate() == 0 ? CXHorodatage() : CXHorodatage(anchor.Year(), anchor.Month(), 1);
}

void CModeleAgenda::UpdateDisplayedMonth() {
  displayed_month_ = DisplayedMonthOf(anchor_);
  listeners_.Notify(&IEcouteurAgenda::vSurMoisAffiche, displayed_month_);
}

CXHorodatage CModeleAgenda::AnchorFor(CXHorodatage date) const {
  if (settings_.mode != AgendaMode::kDay) date.bAjouteJours(DaysToWeekStart(date));
  date.EffaceHeure();
  return date;
}

bool CModeleAgenda::vbDefinitDateAffichee(const CXHorodatage& date, uint32_t origin) {
  if (date == anchor_) return false;
  anchor_ = AnchorFor(date);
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

void CModeleAgenda::vPremiereDateAffichee(CXHorodatage& date) const { FirstDateShown(anchor_, displayed_month_, date); }

void CModeleAgenda::FirstDateShown(const CXHorodatage& anchor, const CXHorodatage& month, CXHorodatage& date) const {
  if (!ShowsMonths(settings_.mode)) {
    date = anchor;
    return;
  }
  date = month;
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
  RangeShown(anchor_, displayed_month_, start, end, mode, days);
}

void CModeleAgenda::RangeShown(const CXHorodatage& anchor, const CXHorodatage& month, CXHorodatage& start,
                               CXHorodatage& end, AgendaMode mode, int32_t days) const {
  FirstDateShown(anchor, month, start);
  end = start;
  start.AffecteHeure(settings_.first_visible_hour);
  end.AffecteHeure(settings_.last_visible_hour);
  switch (mode) {
    case AgendaMode::kDay: break;
    case AgendaMode::kWeek:
      start.bAjouteJours(DaysToWeekStart(anchor));
      end.bAjouteJours(DaysToWeekStart(anchor) + days - 1);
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

// What the view shows once the control has moved its anchor to the next period: its visible hours, and in the month
// view the weeks of the next month, which may be a different number of days from its first date.
void CModeleAgenda::vPlagePeriodeSuivante(CXHorodatage& start, CXHorodatage& end) const {
  const CXHorodatage anchor = AnchorFor(AdjacentPeriod(1));
  RangeShown(anchor, DisplayedMonthOf(anchor), start, end, settings_.mode, settings_.week_days);
}

}  // namespace kz
