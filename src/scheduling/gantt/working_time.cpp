#include <algorithm>
#include <cmath>

#include "scheduling/gantt/gantt_model.h"

namespace kz {
namespace {

constexpr uint32_t kDayLength = kMillisecondsPerDay;
// A closing time from 23:59 on closes the day.
constexpr uint32_t kLastMinute = kDayLength - kMillisecondsPerMinute;

uint32_t ClosingTime(const CXDateHeure& time) {
  return time.TimeOfDay() >= kLastMinute ? kDayLength : time.TimeOfDay();
}

// The moment `milliseconds` after the midnight that starts the day of `day`.
CXHorodatage OnDay(const CXDateHeure& day, int64_t milliseconds) {
  CXHorodatage moment(CXDateHeure(day.Year(), day.Month(), day.Day()));
  moment.bAjouteMillisecondes(milliseconds);
  return moment;
}

CXHorodatage NextDay(const CXDateHeure& day) { return OnDay(day, kDayLength); }

}  // namespace

bool CModeleGantt::vbDateAutoriseeRessource(const CXHorodatage& day, int32_t row) const {
  IFournisseurSelectionPlanning& provider = PlanningProvider();
  if (provider.vnGenre() >= IFournisseurSelectionPlanning::kVersionWithHolidays && provider.vbJourNonOuvre(day)) {
    return false;
  }
  const int weekday = day.nJourSemaine();
  if (weekday < 0 || weekday >= static_cast<int>(working_week_.size()) || !working_week_[weekday]) return false;
  if (row < 0) return true;
  const CLigneRessource* const own = Row(row);
  return !own || !own->Absences().bJourEntierIndisponible(day);
}

void CModeleGantt::WorkingSpans(int32_t row, const CXHorodatage& day, Spans& spans) const {
  spans.clear();
  if (!vbDateAutoriseeRessource(day, row)) return;
  const CHorairesJour& hours = vpHorairesJour(row, day);
  if (!hours.IsSet()) {
    spans.push_back({0, kDayLength});
  } else {
    spans.push_back({hours.FirstStart().TimeOfDay(), ClosingTime(hours.FirstEnd())});
    if (hours.HasSecondRange()) spans.push_back({hours.SecondStart().TimeOfDay(), ClosingTime(hours.SecondEnd())});
  }

  const CLigneRessource* const own = Row(row);
  if (!own) return;
  const CXHorodatage midnight = OnDay(day, 0);
  const CXHorodatage next_midnight = NextDay(day);
  for (const CListeIndisponibilites::Period& period : own->Absences().Periods()) {
    if (period.to < midnight || !(period.from < next_midnight)) continue;
    // Both ends belong to an absence; one that reaches the last second of the day takes the rest of it.
    const uint32_t from = period.from.bMemeJour(day) ? period.from.TimeOfDay() : 0;
    const uint32_t to = period.to.bMemeJour(day) && period.to.TimeOfDay() < CXHorodatage::kEndOfDay
                            ? period.to.TimeOfDay()
                            : kDayLength;
    Spans kept;
    for (const Span& span : spans) {
      if (span.from < std::min(span.to, from)) kept.push_back({span.from, std::min(span.to, from)});
      if (std::max(span.from, to) < span.to) kept.push_back({std::max(span.from, to), span.to});
    }
    spans = std::move(kept);
  }
}

std::optional<CXHorodatage> CModeleGantt::FirstWorkingMoment(int32_t row, const CXHorodatage& moment) const {
  if (!moment.IsValid()) return std::nullopt;
  Spans spans;
  CXHorodatage day = moment;
  uint32_t time = moment.TimeOfDay();
  for (int days = 0; days < kMostDaysWithoutWork && day.IsValid(); ++days) {
    WorkingSpans(row, day, spans);
    for (const Span& span : spans) {
      if (span.to <= time) continue;
      if (span.from <= time && days == 0) return moment;
      return OnDay(day, std::max(span.from, time));
    }
    day = NextDay(day);
    time = 0;
  }
  return std::nullopt;
}

CXHorodatage CModeleGantt::WalkWorkingTime(int32_t row, const CXHorodatage& start, int64_t milliseconds) const {
  if (!start.IsValid()) return start;
  if (milliseconds <= 0) {
    // Nothing to walk: the time goes on from the first working moment.
    CXHorodatage end = FirstWorkingMoment(row, start).value_or(start);
    end.bAjouteMillisecondes(milliseconds);
    return end;
  }

  Spans spans;
  CXHorodatage day = start;
  CXHorodatage reached = start;
  uint32_t time = start.TimeOfDay();
  int64_t left = milliseconds;
  for (int idle_days = 0; idle_days < kMostDaysWithoutWork;) {
    // Work that goes past the calendar ends where the calendar does.
    if (!day.IsValid()) return reached;
    WorkingSpans(row, day, spans);
    bool worked = false;
    for (const Span& span : spans) {
      if (span.to <= time) continue;
      const uint32_t from = std::max(span.from, time);
      // An end that falls on the end of a stretch stays there.
      if (span.to - from >= left) return OnDay(day, from + left);
      left -= span.to - from;
      reached = OnDay(day, span.to);
      worked = true;
    }
    idle_days = worked ? 0 : idle_days + 1;
    day = NextDay(day);
    time = 0;
  }
  // No more working time: what is left runs on from the last that there was.
  reached.bAjouteMillisecondes(left);
  return reached;
}

int64_t CModeleGantt::WorkingTimeBetween(int32_t row, const CXHorodatage& start, const CXHorodatage& end) const {
  Spans spans;
  int64_t total = 0;
  for (CXHorodatage day = start; day.IsValid() && !(day.PackedDate() > end.PackedDate()); day = NextDay(day)) {
    const uint32_t first = day.bMemeJour(start) ? start.TimeOfDay() : 0;
    const uint32_t last = day.bMemeJour(end) ? end.TimeOfDay() : kDayLength;
    WorkingSpans(row, day, spans);
    for (const Span& span : spans) {
      const uint32_t from = std::max(span.from, first);
      const uint32_t to = std::min(span.to, last);
      if (from < to) total += to - from;
    }
  }
  return total;
}

CXHorodatage CModeleGantt::AddWorkingDays(int32_t row, const CXHorodatage& start, int64_t milliseconds) const {
  const CHorairesJour& hours = vpHorairesRessource(row);
  const double opening = hours.FirstStart().dHeures();
  const double closing = hours.EndOfDay().dHeures();
  CXHorodatage end = start;
  if (!start.bEstVide() && !end.bAjouteMillisecondes(milliseconds)) {
    // Days that go past either end of the calendar stop there.
    const bool forwards = milliseconds > 0;
    end = CXHorodatage(forwards ? CXDateHeure(CXDateHeure::kMaxYear, 12, 31) : CXDateHeure(1, 1, 1));
    end.AffecteHeures(forwards ? closing : opening);
    return end;
  }
  if (end.dHeures() == opening && milliseconds / kMillisecondsPerDay >= 1) {
    // A task of whole days that starts at the opening time ends at the closing time of its last day.
    end.bAjouteJours(-1);
    end.AffecteHeures(closing);
  } else {
    end.bMinuitVersVeille();
  }

  // Each day on which the row does not work, up to the end, pushes the end one day further.
  CXHorodatage day = start;
  for (int round = 0; round < kMostDaysWithoutWork && !start.bEstVide() && !(day.PackedDate() > end.PackedDate());
       ++round) {
    if (!vbDateAutoriseeRessource(day, row)) end.bAjouteJours(1);
    day.bAjouteJours(1);
  }
  return end;
}

void CModeleGantt::vCalculeFin(const CXHorodatage& start, int64_t milliseconds, DurationUnit unit, int32_t row,
                               CXHorodatage& end) {
  end = start;
  end.bAjouteMillisecondes(milliseconds);
  if (vbPositionsEntieres()) return;
  if (unit == DurationUnit::kWorkingHours) {
    end = WalkWorkingTime(row, start, milliseconds);
  } else if (unit == DurationUnit::kWorkingDays) {
    if (milliseconds > 0 && milliseconds % kMillisecondsPerDay != 0) {
      // A part of a day is worked as hours, at the length of the row's working day.
      const double hours = vdJoursVersHeures(static_cast<double>(milliseconds) / kMillisecondsPerDay, row);
      end = WalkWorkingTime(row, start, std::llround(hours * kMillisecondsPerHour));
    } else {
      end = AddWorkingDays(row, start, milliseconds);
    }
  }
}

void CModeleGantt::vCalculeDuree(const CXHorodatage& start, const CXHorodatage& end, DurationUnit unit, int32_t row,
                                 int64_t& milliseconds) {
  milliseconds = 0;
  nEcartMillisecondes(end, start, milliseconds);
  if (vbPositionsEntieres() || start.bEstVide() || end.bEstVide()) return;
  if (unit == DurationUnit::kWorkingHours) {
    milliseconds = end < start ? 0 : WorkingTimeBetween(row, start, end);
  } else if (unit == DurationUnit::kWorkingDays) {
    // Each whole day after the start on which the row does not work counts for nothing; a day that the end falls in
    // before the start's time of day is not whole, and the end's own midnight is no day of it.
    int64_t idle_days = 0;
    for (CXHorodatage day = start; day.bAjouteJours(1) && !(end < day);) {
      if (!vbDateAutoriseeRessource(day, row)) {
        if (day == end && end.TimeOfDay() == 0) break;
        ++idle_days;
      }
    }
    milliseconds -= idle_days * kMillisecondsPerDay;
  }
}

void CModeleGantt::vAjusteSurTempsTravail(int32_t row, CXHorodatage& moment) {
  if (const std::optional<CXHorodatage> working = FirstWorkingMoment(row, moment)) moment = *working;
}

void CModeleGantt::vDefinitIndisponibilite(int32_t row, const CXHorodatage& from, const CXHorodatage& to) {
  CLigneRessource* const own = Row(row);
  if (!own) return;
  own->AjouteIndisponibilite(from, to);
  planning_listeners_.Notify(&IEcouteurPlanning::vSurIndisponibilite);
}

bool CModeleGantt::vbIndisponible(int32_t row, const CXHorodatage& moment) const {
  const CLigneRessource* const own = Row(row);
  return own && own->Absences().bIndisponible(moment);
}

void CModeleGantt::vDefinitHorairesLigne(int32_t row, TextView start, TextView end, TextView second_start,
                                         TextView second_end) {
  CLigneRessource* const own = Row(row);
  if (own && own->bDefinitHoraires(start, end, second_start, second_end, kDefaultWeekday)) {
    planning_listeners_.Notify(&IEcouteurPlanning::vSurHorairesLigne, row);
  }
}

bool CModeleGantt::vbPauseRessource(int32_t row, CXHorodatage& first_end, CXHorodatage& second_start) const {
  const CLigneRessource* const own = Row(row);
  const CHorairesJour* const hours = own ? own->pHorairesDefaut() : nullptr;
  return hours && hours->bPause(first_end, second_start);
}

void CModeleGantt::vBornesJourRessource(int32_t row, CXHorodatage& start, CXHorodatage& end) const {
  const CHorairesJour& hours = vpHorairesRessource(row);
  start = hours.FirstStart();
  end = hours.EndOfDay();
}

void CModeleGantt::vVideIndisponibilites() {
  for (const Ref<CLigneRessource>& row : rows_) row->VideIndisponibilites();
}

void CModeleGantt::vHorairesJourFinCoupee(int32_t row, const CXHorodatage& day, CXHorodatage& start,
                                          CXHorodatage& end) const {
  const CHorairesJour& hours = vpHorairesJour(row, day);
  start = hours.FirstStart();
  end = hours.EndOfDay();
  CXHorodatage closing = day;
  closing.AffecteHeure(end);
  CXHorodatage absence;
  if (const CLigneRessource* const own = Row(row); own && own->bDebutIndisponibilite(closing, absence)) {
    end.AffecteHeure(absence);
  }
}

void CModeleGantt::vHorairesJourDebutRepousse(int32_t row, const CXHorodatage& day, CXHorodatage& start,
                                              CXHorodatage& end) const {
  const CHorairesJour& hours = vpHorairesJour(row, day);
  start = hours.FirstStart();
  end = hours.EndOfDay();
  CXHorodatage opening = day;
  opening.AffecteHeure(start);
  CXHorodatage absence;
  if (const CLigneRessource* const own = Row(row); own && own->bFinIndisponibilite(opening, absence)) {
    start.AffecteHeure(absence);
  }
}

}  // namespace kz
