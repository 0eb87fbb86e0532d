/*
 * Computes the occurrences of a series from its start and its rule. Calendar kinds advance by a
 * fixed step, while a pattern rule searches for the next moment that its parsed texts match. Both
 * public queries settle first what ends the series, then walk forward through bPasSuivant or, for
 * patterns with a time, search from the requested moment. The pattern must have been parsed
 * beforehand, because the queries do not read the texts.
 */
#include "scheduling/recurrence/rule.h"

#include "foundation/errors/error.h"

namespace kz {
namespace {

// How far into a series bOccurrenceEntre looks.
constexpr int32_t kMostOccurrencesSearched = 100'000;

CXDateCalendrier BrokenDown(const CXDateHeure& moment) {
  CXDateCalendrier broken_down;
  broken_down.nAffecteDateHeure(moment);
  return broken_down;
}

}  // namespace

bool CRegleRepetition::SameContent(const CRegleRepetition& other) const {
  return active == other.active && kind == other.kind && number == other.number && end_mode == other.end_mode &&
         static_cast<const CXHorodatage&>(until) == other.until && count == other.count &&
         month_days == other.month_days && weekdays == other.weekdays && months == other.months &&
         hours == other.hours && minutes == other.minutes && either_day == other.either_day &&
         pattern_ == other.pattern_;
}

bool CRegleRepetition::bAnalyseMotif(CXError* error) {
  // Parsed into a local, so a failure leaves the former pattern in use.
  CMotifHoraire pattern;
  PatternError failure;
  if (!pattern.AnalyseMotifHoraire({months, month_days, weekdays, hours, minutes}, either_day, failure)) {
    return RaiseError(error, ErrorId::kBadRecurrenceField, failure.rest);
  }
  pattern_ = pattern;
  return true;
}

bool CRegleRepetition::bDefinitMotif(CXError* error) {
  if (!bAnalyseMotif(error)) return false;
  kind = RecurrenceKind::kPattern;
  return true;
}

RecurrenceEnd CRegleRepetition::ResolvedEnd() const {
  if (end_mode != RecurrenceEnd::kFromData) return end_mode;
  // The date wins over the count: with both a date and a count of 5, the series ends by date.
  if (!until.bEstVide()) return RecurrenceEnd::kByDate;
  return count > 0 ? RecurrenceEnd::kByCount : RecurrenceEnd::kFromData;
}

bool CRegleRepetition::bEcheanceMotifSuivante(CXHorodatage& moment) const {
  if (!pattern_ || !moment.IsValid()) return false;
  CXHorodatage next = moment;
  if (pattern_->IsDateOnly()) {
    // The search includes its starting point, so it begins at the next day. From 5 March 14:30 it
    // looks from 6 March 00:00, and the day found gets 14:30 back.
    next.EffaceHeure();
    if (!next.bAjouteJours(1) || !FindMatch(next)) return false;
    next.AffecteHeure(moment);
  } else if (!next.bAjouteMillisecondes(kMillisecondsPerMinute) || !FindMatch(next)) {
    return false;
  }
  // Only success reaches this, so a failed search leaves the caller's moment as it was.
  moment = next;
  return true;
}

bool CRegleRepetition::bPasSuivant(CXHorodatage& moment) const {
  // A missing date would stay missing, and the caller's loop would never end.
  if (!moment.IsValid()) return false;
  switch (kind) {
    case RecurrenceKind::kDaily: return moment.bAjouteJours(1);
    case RecurrenceKind::kWeekly: return moment.bAjouteJours(7);
    case RecurrenceKind::kMonthly: return moment.bAjouteMois(1);
    case RecurrenceKind::kYearly: return moment.bAjouteAnnees(1);
    case RecurrenceKind::kPattern: return bEcheanceMotifSuivante(moment);
  }
  // An unknown kind takes no step, which ends the callers' loops.
  return false;
}

bool CRegleRepetition::bOccurrenceSuivante(const CXHorodatage& series_start, const CXHorodatage& after, int32_t index,
                                           CXHorodatage& occurrence) const {
  const RecurrenceEnd end = ResolvedEnd();
  if (!active || !series_start.IsValid() || series_start > after) return false;
  if (end == RecurrenceEnd::kByDate && until.bEstVide()) return false;

  // A timed pattern is tested at `after` itself; the other rules count from the start of the
  // series.
  occurrence = HasTimedPattern() ? after : series_start;
  if (index == 0 && Matches(occurrence)) return true;
  if (!StepPast(series_start, after, occurrence)) return false;
  // `index` counts from 0, so a count of 3 allows the indices 0, 1 and 2.
  if (end == RecurrenceEnd::kByCount) return index < count;
  return end != RecurrenceEnd::kByDate || occurrence <= until;
}

bool CRegleRepetition::bOccurrenceEntre(const CXHorodatage& series_start, const CXHorodatage& from,
                                        const CXHorodatage& to) const {
  const RecurrenceEnd end = ResolvedEnd();
  if (!active || from.bEstVide() || (end == RecurrenceEnd::kByDate && until.bEstVide())) return false;

  CXHorodatage occurrence = series_start;
  // The start is occurrence 1, so the first step leads to number 2. With a count of 3, two steps
  // are allowed and a third answers false.
  for (int32_t number = 2; occurrence < from; ++number) {
    if (number > kMostOccurrencesSearched || (end == RecurrenceEnd::kByCount && number > count)) return false;
    if (!bPasSuivant(occurrence)) return false;
  }
  return occurrence < to && (end != RecurrenceEnd::kByDate || occurrence <= until);
}

bool CRegleRepetition::Matches(const CXHorodatage& moment) const {
  return pattern_ && pattern_->bCorrespondA(BrokenDown(moment));
}

bool CRegleRepetition::FindMatch(CXHorodatage& moment) const {
  CXDateCalendrier match;
  // Needs a parsed pattern, which the callers check. `moment` is cleared only once a match is
  // known.
  if (!pattern_->ProchaineEcheance(BrokenDown(moment), match)) return false;
  moment.Efface();
  match.VersDateHeure(moment);
  return true;
}

bool CRegleRepetition::StepPast(const CXHorodatage& series_start, const CXHorodatage& after,
                                CXHorodatage& occurrence) const {
  if (!HasTimedPattern()) {
    occurrence = series_start;
    // Steps at least once, so the result is later than the start even when `after` equals it.
    do {
      if (!bPasSuivant(occurrence)) return false;
    } while (occurrence < after);
    return true;
  }
  // Every minute in between would have to be stepped over, so the search starts at `after`. It takes the seconds of the
  // series, which an end such as 09:59:59 must not shift.
  occurrence =
      CXHorodatage(after.Year(), after.Month(), after.Day(), after.Hour(), after.Minute(), series_start.Second());
  if (!occurrence.IsValid()) return false;
  // The condition covers both comparisons. With series seconds of 0, an `after` of 09:59:59 gives
  // 09:59:00, which is too early, so the search starts at 10:00:00. An `after` of 10:00:00 may
  // match itself, unless the series starts there.
  return occurrence < after || occurrence <= series_start ? bEcheanceMotifSuivante(occurrence) : FindMatch(occurrence);
}

}  // namespace kz
