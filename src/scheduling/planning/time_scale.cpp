#include <algorithm>
#include <limits>
#include <utility>

#include "scheduling/planning/planning_model.h"

namespace kz {
namespace {

constexpr int32_t kWorkingWeekDays = 5;
constexpr int32_t kWeekDays = CHorairesSemaine::kWeekdays;
constexpr int32_t kHalfMonthDays = 15;
constexpr int32_t kLongestMonthDays = 31;
constexpr int32_t kYearDays = 365;
constexpr int32_t kLastPosition = std::numeric_limits<int32_t>::max();
constexpr int64_t kMicrosecondsPerDay = int64_t{kMillisecondsPerDay} * kMicrosecondsPerMillisecond;

bool IsWeek(DisplayUnit unit) { return unit == DisplayUnit::kWorkingWeek || unit == DisplayUnit::kWeek; }

// The microseconds from one position of an integer axis to the next; 0 for a unit of dates.
int64_t PositionLength(DisplayUnit unit) {
  switch (unit) {
    case DisplayUnit::kSeconds: return kMillisecondsPerSecond * kMicrosecondsPerMillisecond;
    case DisplayUnit::kMilliseconds: return kMicrosecondsPerMillisecond;
    case DisplayUnit::kMicroseconds: return 1;
    default: return 0;
  }
}

}  // namespace

CModelePlanning::Scale CModelePlanning::EffectiveScale() const {
  ZoomReport zoom;
  if (scale_.follows_zoom && provider_->vnGenre() >= IFournisseurSelectionPlanning::kVersionWithZoom &&
      provider_->vbZoom(zoom)) {
    return ZoomedScale(zoom);
  }
  return {UnzoomedUnit(), DaysOf(UnzoomedUnit())};
}

// The zoom only ever widens the scale, to the longest of these that fits.
CModelePlanning::Scale CModelePlanning::ZoomedScale(const ZoomReport& zoom) const {
  constexpr Scale kWiderScales[] = {{DisplayUnit::kSomeDays, 2 * kWeekDays},
                                    {DisplayUnit::kWeek, kWeekDays},
                                    {DisplayUnit::kWorkingWeek, kWorkingWeekDays},
                                    {DisplayUnit::kSomeDays, 3},
                                    {DisplayUnit::kSomeDays, 2}};
  const Scale chosen{scale_.unit, DaysOf(scale_.unit)};
  const double fitting = zoom.day_width > 0 ? zoom.width / zoom.day_width : 0;
  if (fitting < chosen.days + 1.0) return chosen;
  if (fitting >= kLongestMonthDays) return {DisplayUnit::kMonth, DaysOf(DisplayUnit::kMonth)};
  for (const Scale& wider : kWiderScales) {
    if (wider.days <= fitting) return wider;
  }
  return chosen;
}

DisplayUnit CModelePlanning::UnzoomedUnit() const {
  return vbPasAuMoinsSemaine() && scale_.unit != DisplayUnit::kCustomRange ? DisplayUnit::kSomeDays : scale_.unit;
}

int32_t CModelePlanning::DaysOf(DisplayUnit unit) const {
  switch (unit) {
    case DisplayUnit::kWorkingWeek: return kWorkingWeekDays;
    case DisplayUnit::kWeek: return kWeekDays;
    case DisplayUnit::kMonth: {
      const CXHorodatage& month = vpMoisAffiche();
      return month.IsValid() ? nJoursDansMois(month.Month(), month.Year()) : kLongestMonthDays;
    }
    case DisplayUnit::kCustomRange: return entries_.empty() ? 1 : RangeDays();
    case DisplayUnit::kSomeDays: {
      const bool long_step = vbPasSemaine() || vbPasQuinzaine() || vbPasMois();
      return std::max(scale_.some_days, long_step ? settings_.first_step / kDayStep : 1);
    }
    default: return 1;
  }
}

int32_t CModelePlanning::RangeDays() const {
  const int32_t days = 1 + range_end_.nNumeroJour() - range_start_.nNumeroJour() + (vbPlageAvecJourFinal() ? 1 : 0);
  return days < 0 ? 1 : days;
}

void CModelePlanning::vDefinitUnite(DisplayUnit unit, const CXHorodatage& date, uint32_t flags) {
  if (unit == scale_.unit) return;
  const DisplayUnit old_unit = vnUniteEffective();
  scale_.unit = unit;
  if (unit == DisplayUnit::kCustomRange) {
    vbAjustePlage();
  } else {
    anchor_ = date;
    anchor_.EffaceHeure();
  }
  AlignAnchor(0);
  UpdateDisplayedMonth();
  planning_listeners_.Notify(&IEcouteurPlanning::vSurUnite, old_unit, vnUniteEffective(), date, flags);
}

void CModelePlanning::vDefinitJoursUniteN(int32_t days) {
  const int32_t old_days = std::exchange(scale_.some_days, days);
  planning_listeners_.Notify(&IEcouteurPlanning::vSurJoursUniteN, old_days, days);
}

void CModelePlanning::AlignAnchor(uint32_t origin) {
  const DisplayUnit unit = vnUniteEffective();
  const bool exact = origin & kOriginExactDate;
  if (unit == DisplayUnit::kMonth && !exact && anchor_.Day() == 0) return;
  if (unit == DisplayUnit::kCustomRange && !(exact && (origin & kOriginLanguage))) {
    anchor_ = range_start_;
    anchor_.EffaceHeure();
    if (vbPlageAvecJourFinal()) anchor_.bAjouteJours(-1);
  } else if (IsWeek(unit) || (unit == DisplayUnit::kMonth && !exact)) {
    anchor_ = AlignedToUnit(anchor_);
  }
  listeners_.Notify(&IEcouteurAgenda::vSurDateAffichee, kOriginAlignment);
}

CXHorodatage CModelePlanning::AlignedToUnit(CXHorodatage anchor) const {
  const DisplayUnit unit = vnUniteEffective();
  if (IsWeek(unit)) {
    const int weekday = anchor.nJourSemaine();
    const bool closes_week = weekday == 0 && settings_.first_weekday != 0;
    anchor.bAjouteJours(int64_t{settings_.first_weekday} - (closes_week ? kWeekDays : weekday));
  } else if (unit == DisplayUnit::kMonth && anchor.Day() != 0) {
    anchor = CXHorodatage(anchor.Year(), anchor.Month(), 1);
  }
  return anchor;
}

bool CModelePlanning::vbDefinitDateAffichee(const CXHorodatage& date, uint32_t origin) {
  anchor_ = date;
  AlignAnchor(origin);
  UpdateDisplayedMonth();
  listeners_.Notify(&IEcouteurAgenda::vSurDateAffichee, origin);
  if (origin & kOriginLanguage) listeners_.Notify(&IEcouteurAgenda::vSurDateAfficheeLangage, date);
  return true;
}

bool CModelePlanning::vbAjustePlage() {
  IDonneesRendezVous* first = nullptr;
  IDonneesRendezVous* last = nullptr;
  if (vbExtremes(first, last)) {
    const CXHorodatage end = last->bADuree() ? last->pGetFinEffective(vpiContexteDates()) : last->EndOrStart();
    if (first->start == range_start_ && end == range_end_) return false;
    range_start_ = first->start;
    range_end_ = end;
  } else {
    range_start_.Efface();
    range_start_.bMaintenant();
    range_end_ = range_start_;
  }
  AlignAnchor(0);
  return true;
}

void CModelePlanning::vAujourdhui() {
  vbAjustePlage();
  anchor_.bMaintenant();
  anchor_.AffecteHeure(settings_.first_visible_hour);
  AlignAnchor(0);
  UpdateDisplayedMonth();
}

CXHorodatage CModelePlanning::AnchorAtOpening(const CXHorodatage& anchor) const {
  CXHorodatage opening = anchor;
  opening.AffecteHeure(settings_.first_visible_hour);
  if (ShowsWholeDays()) opening.EffaceHeure();
  return opening;
}

void CModelePlanning::vPlageAffichee(CXHorodatage& start, CXHorodatage& end) const { RangeFrom(anchor_, start, end); }

void CModelePlanning::RangeFrom(const CXHorodatage& anchor, CXHorodatage& start, CXHorodatage& end) const {
  if (vbPositionsEntieres()) {
    vEntierVersDate(visible_axis_start_, start);
    vEntierVersDate(scale_.visible_axis_end, end);
    return;
  }
  start = anchor;
  if (vbPlageDepuisHeureVisible()) {
    start = AnchorAtOpening(anchor);
  } else if (start.TimeOfDay() < settings_.first_visible_hour.TimeOfDay()) {
    start.AffecteHeure(settings_.first_visible_hour);
  }
  if (vbPasAuMoinsSemaine()) vAligneSurPas(start, nullptr);
  end = start;
  end.AffecteHeure(settings_.last_visible_hour);

  const auto [unit, days] = EffectiveScale();
  const int64_t to_week_start = IsWeek(unit) ? DaysToWeekStart(anchor) : 0;
  start.bAjouteJours(to_week_start);
  if (vbPasAuMoinsSemaine() && (days == kYearDays || days == kYearDays + 1)) {
    end.bAjouteAnnees(1);
  } else {
    end.bAjouteJours(to_week_start + days - 1);
  }
  if (ShowsWholeDays() && end.TimeOfDay() > 0) end.FixeFinDeJour();
}

void CModelePlanning::vPremiereDateAffichee(CXHorodatage& date) const {
  CXHorodatage start, end;
  vPlageAffichee(start, end);
  if (anchor_ <= start) {
    date = start;
  } else if (anchor_ >= end) {
    date = end;
  } else {
    date = vbPlageDepuisHeureVisible() ? AnchorAtOpening(anchor_) : anchor_;
  }
}

CXHorodatage CModelePlanning::AdjacentPeriod(int direction) const {
  CXHorodatage date;
  vPremiereDateAffichee(date);
  switch (vnUniteEffective()) {
    case DisplayUnit::kDay: date.bAjouteJours(direction); break;
    case DisplayUnit::kWorkingWeek:
    case DisplayUnit::kWeek: date.bAjouteJours(direction * kWeekDays); break;
    case DisplayUnit::kMonth: date.bAjouteMois(direction); break;
    case DisplayUnit::kCustomRange: date.bAjouteJours(direction * RangeDays()); break;
    // A long time step shows more days than the unit's, and the next period follows the last of them. A month, or
    // half of one, starts on its first day whatever the length of the one before.
    case DisplayUnit::kSomeDays:
      if (vbPasMois() || vbPasQuinzaine()) {
        CXHorodatage end;
        vPlageAffichee(date, end);
        date.bAjouteJours(direction > 0 ? (vbPasMois() ? kLongestMonthDays : kHalfMonthDays) + 1 : -1);
        vAligneSurPas(date, nullptr);
      } else {
        date.bAjouteJours(direction * int64_t{EffectiveScale().days});
      }
      break;
    default: break;
  }
  return date;
}

// What the scale shows from the next period's date, aligned as the anchor would be; a month has the days of its own
// month, and a custom range moves on by its length.
void CModelePlanning::vPlagePeriodeSuivante(CXHorodatage& start, CXHorodatage& end) const {
  const CXHorodatage next = AlignedToUnit(AdjacentPeriod(1));
  RangeFrom(next, start, end);
  if (vnUniteEffective() == DisplayUnit::kMonth && next.IsValid() && !vbPositionsEntieres()) {
    end.bAjouteJours(int64_t{nJoursDansMois(next.Month(), next.Year())} - DaysOf(DisplayUnit::kMonth));
  }
}

void CModelePlanning::vDefinitModeHeuresVisibles(int32_t mode) {
  const int32_t old_mode = std::exchange(scale_.visible_hours_mode, mode);
  if (mode != old_mode) planning_listeners_.Notify(&IEcouteurPlanning::vSurModeHeuresVisibles, old_mode, mode);
}

bool CModelePlanning::vbDecoupeSurHeuresVisibles() const {
  return scale_.visible_hours_mode == PlanningSettings::kCutToVisibleHours;
}

bool CModelePlanning::vbJourneeEntiereVisible() const {
  return vbPasJourEntier() || vbPasDemiJournee() ||
         (settings_.first_visible_hour.TimeOfDay() == 0 &&
          settings_.last_visible_hour.TimeOfDay() >= kMillisecondsPerDay - kMillisecondsPerMinute);
}

int32_t CModelePlanning::RoundStep(int32_t minutes) const {
  if (minutes == kMonthStep || minutes == kHalfMonthStep) return minutes;
  return minutes > kDayStep ? std::min(minutes, kWeekStep) / kDayStep * kDayStep : CModeleAgenda::RoundStep(minutes);
}

void CModelePlanning::vnDureePas(CXDuree& duration, TimeStepKind kind) const {
  const int64_t position_length = PositionLength(vnUniteEffective());
  if (position_length == 0) return CModeleAgenda::vnDureePas(duration, kind);
  int32_t positions = 1;
  switch (kind) {
    case TimeStepKind::kFirst:
    case TimeStepKind::kFirstAgain: positions = settings_.first_step; break;
    case TimeStepKind::kSecond: positions = settings_.second_step; break;
    case TimeStepKind::kSmaller: positions = std::min(settings_.first_step, settings_.second_step); break;
  }
  duration = position_length == 1 ? CXDuree::FromMicroseconds(positions)
                                  : CXDuree{positions * position_length / kMicrosecondsPerMillisecond};
}

void CModelePlanning::vAligneSurPas(CXHorodatage& moment, bool* moved) const {
  moment.bFinDeJourVersLendemain();
  moment.EffaceHeure();
  int days_back = 0;
  if (vbPasMois()) days_back = moment.Day() - 1;
  if (vbPasQuinzaine()) days_back = moment.Day() - 1 - (moment.Day() > kHalfMonthDays ? kHalfMonthDays : 0);
  if (vbPasSemaine()) days_back = (moment.nJourSemaine() + kWeekDays - 1) % kWeekDays;
  moment.bAjouteJours(-days_back);
  if (moved) *moved = days_back > 0;
}

// The zoom has no say in what a position means.
bool CModelePlanning::vbPositionsEntieres() const { return PositionLength(UnzoomedUnit()) != 0; }

void CModelePlanning::vEntierVersDate(int32_t position, CXHorodatage& date) const {
  date = axis_origin_;
  date.AffecteMicrosecondes(std::clamp<int64_t>(position * PositionLength(UnzoomedUnit()), 0, kMicrosecondsPerDay - 1));
}

int32_t CModelePlanning::vnDateVersEntier(const CXHorodatage& date) const {
  const int64_t length = PositionLength(UnzoomedUnit());
  return length == 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(date.nMicrosecondes() / length, kLastPosition));
}

void CModelePlanning::vDefinitDebutAxeVisible(int32_t position) { visible_axis_start_ = std::max(position, 0); }

void CModelePlanning::vDefinitFinAxeVisible(int32_t position) {
  scale_.visible_axis_end = std::max(position, std::min(visible_axis_start_, kLastPosition - 1) + 1);
}

void CModelePlanning::vDefinitAxeComplet(int32_t start, int32_t end) {
  whole_axis_start_ = start;
  scale_.whole_axis_end = end;
}

void CModelePlanning::vAxeComplet(int32_t& start, int32_t& end) const {
  start = whole_axis_start_;
  end = scale_.whole_axis_end;
}

}  // namespace kz
