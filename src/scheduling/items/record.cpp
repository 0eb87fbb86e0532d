/*
 * Computes when an entry takes place, from its dates, duration and recurrence rule, and makes the
 * occurrences of a recurring entry. CalculeEtendue is the centre: the effective start and end, the
 * overlap test and the search for the next occurrence build on it. Stored records own their rule,
 * while display copies share a snapshot of it until one asks for a rule it may change. Two atomic
 * counters serve all records, one for identifiers and one for changes to watched UIDs.
 */
#include "scheduling/items/record.h"

#include <algorithm>
#include <atomic>

#include "foundation/text/leading_integer.h"
#include "foundation/text/text_service.h"
#include "scheduling/items/marked_text.h"

namespace kz {
namespace {

// Incremented before use, so the first record gets 1. Display copies draw a number too, then take
// over their source's.
std::atomic<int32_t> last_identifier = 0;
std::atomic<uint64_t> watched_uid_changes = 0;

}  // namespace

uint64_t WatchedUIDChanges() { return watched_uid_changes; }

EntryRecord::EntryRecord() { identifier_ = ++last_identifier; }

// The result is a plain stored record, even when this one is an occurrence or a portion.
Ref<IDonneesRendezVous> EntryRecord::pclClone() const {
  Ref<IDonneesRendezVous> clone = MakeRef<CDonneesRendezVous>();
  clone->Copie(*this);
  return clone;
}

void CDonneesRendezVous::Copie(const IDonneesRendezVous& source) {
  if (&source == this) return;
  // A copy and not a reference, as the old UID must outlive ShareContent to be compared.
  const CXChaine uid = UID();
  ShareContent(source);
  if (uid_watched_ && UID() != uid) ++watched_uid_changes;
  rule_->Copie(source.RuleView());
}

Ref<CRegleRepetition> CDonneesRendezVous::RuleSnapshot() const {
  if (!snapshot_ || !snapshot_->SameContent(*rule_)) {
    // Makes a new snapshot and does not refill the old one, because display copies may still hold
    // that one and must keep the rule they were made with.
    snapshot_ = MakeRef<CRegleRepetition>();
    snapshot_->Copie(*rule_);
  }
  return snapshot_;
}

void CDonneesRendezVous::SetUID(const CXChaine& uid) {
  if (uid == UID()) return;
  if (uid_watched_) ++watched_uid_changes;
  EditFields().uid = uid;
}

// Only ever moves the floor later: with a floor of 10:00, a call with 9:00 changes nothing.
void CDonneesRendezVous::RepousseFinMinimale(const CXHorodatage& moment) { end_floor_ = std::max(end_floor_, moment); }

// Works in steps that build on each other. A milestone is its start alone. Otherwise the end is
// the stored one, raised to the start if it lies before it, or is computed from the duration. A
// recurring entry then moves to the first match of its rule, and an all-day entry is finally
// widened to whole days, which must come last to cover the moved dates.
void EntryRecord::CalculeEtendue(CXHorodatage& span_start, CXHorodatage& span_end,
                                 ICalculateurTempsTravail* calculator) const {
  span_start = span_end = start;
  if (Fields().milestone) return;
  span_end = Fields().duration_unit == DurationUnit::kNone ? std::max(start, end) : EndFromDuration(calculator);

  CXHorodatage first_match;
  // Occurrences carry the rule as well, but already stand on their date, so they are not moved
  // again.
  if (RuleView().IsActivePattern() && !bGetOccurrenceDe(nullptr) &&
      RuleView().bOccurrenceSuivante(start, start, 0, first_match)) {
    span_start = span_end = first_match;
    if (end > start) AjouteDureeA(span_end);
  }
  if (Fields().all_day) {
    span_start.EffaceHeure();
    span_end.EffaceHeure();
    span_end.FixeFinDeJour();
  }
}

CXHorodatage EntryRecord::EndFromDuration(ICalculateurTempsTravail* calculator) const {
  CXHorodatage computed = start;
  // Without a calculator the number is added as milliseconds, whatever its unit. From 8:00, a
  // duration of 3600000 gives 9:00, and a floor of 9:30 then raises that to 9:30.
  if (!calculator || Fields().duration_unit == DurationUnit::kMilliseconds || bGetPortionDe(nullptr)) {
    computed.bAjouteMillisecondes(Fields().duration);
  } else {
    calculator->vCalculeFin(start, Fields().duration, Fields().duration_unit, nGetRessourceNumero(), computed);
  }
  return std::max(computed, EndFloor());
}

CXHorodatage EntryRecord::pGetDebutEffectif() const {
  CXHorodatage span_start, span_end;
  // No calculator is needed, because it affects only the end.
  CalculeEtendue(span_start, span_end, nullptr);
  return span_start;
}

CXHorodatage EntryRecord::pGetFinEffective(ICalculateurTempsTravail* calculator) const {
  CXHorodatage span_start, span_end;
  CalculeEtendue(span_start, span_end, calculator);
  return span_end;
}

// Both ends count: an entry from 9:00 to 10:00 overlaps a range that starts at 10:00. An empty
// bound overlaps nothing. The shortcut through the stored dates is taken only if the start fits
// the rule, since otherwise the entry is shown on another date.
bool EntryRecord::bChevauche(const CXHorodatage& from, const CXHorodatage& to, uint32_t options,
                             ICalculateurTempsTravail* calculator) const {
  if (from.bEstVide() || to.bEstVide()) return false;
  if ((options & listing::kStoredDates) && !bDebutHorsRegle()) {
    return start <= to && from <= (options & listing::kComputedEnd ? pGetFinEffective(calculator) : EndOrStart());
  }
  CXHorodatage span_start, span_end;
  CalculeEtendue(span_start, span_end, calculator);
  return span_start <= to && from <= span_end;
}

bool EntryRecord::bSurPlusieursJours(ICalculateurTempsTravail* calculator) const {
  CXHorodatage span_start, span_end;
  CalculeEtendue(span_start, span_end, calculator);
  const bool same_day = Fields().all_day ? span_start.bMemeJour(span_end) : span_start.bFinitLeMemeJour(span_end);
  // An entry without length never counts as spanning several days.
  return !same_day && span_end > span_start;
}

// Also true when the rule has no match at all. Occurrences and portions answer false, as their
// dates are already worked out.
bool EntryRecord::bDebutHorsRegle() const {
  if (!RuleView().IsActivePattern() || bGetOccurrenceDe(nullptr) || bGetPortionDe(nullptr)) return false;
  CXHorodatage first_match;
  return !RuleView().bOccurrenceSuivante(start, start, 0, first_match) || first_match != start;
}

Ref<IDonneesRendezVous> EntryRecord::pclOccurrenceSuivante(const IDonneesRendezVous* previous,
                                                           const CXHorodatage& after, const CXHorodatage& limit,
                                                           int32_t index) {
  CXHorodatage next;
  // Without a previous occurrence, the search starts from this entry's own effective start.
  if (!NextStart((previous ? previous : this)->pGetDebutEffectif(), after, limit, index, next)) return nullptr;
  Ref<IDonneesRendezVous> occurrence = MakeRef<COccurrenceRendezVous>(*this);
  MoveTo(*occurrence, next);
  return occurrence;
}

// Moves an existing occurrence and so spares making a new one. When there is no next one, it is
// left where it was.
bool EntryRecord::AdvanceOccurrence(IDonneesRendezVous& occurrence, const CXHorodatage& after,
                                    const CXHorodatage& limit, int32_t index) const {
  CXHorodatage next;
  if (!NextStart(occurrence.pGetDebutEffectif(), after, limit, index, next)) return false;
  MoveTo(occurrence, next);
  return true;
}

// The limit is exclusive: a match exactly at it is refused. `next` may have been written even when
// the answer is false, so callers must check the answer first.
bool EntryRecord::NextStart(const CXHorodatage& previous_start, const CXHorodatage& after, const CXHorodatage& limit,
                            int32_t index, CXHorodatage& next) const {
  return !start.bEstVide() && previous_start < limit &&
         RuleView().bOccurrenceSuivante(previous_start, after, index, next) && next < limit;
}

void EntryRecord::MoveTo(IDonneesRendezVous& occurrence, const CXHorodatage& new_start) const {
  // Both dates are set to the new start, then the end is extended by this entry's duration, not by
  // the occurrence's.
  occurrence.SetDates(new_start, new_start);
  AjouteDureeA(occurrence.end);
}

bool EntryRecord::bAOccurrenceEntre(const CXHorodatage& from, const CXHorodatage& to) const {
  return RuleView().active && RuleView().bOccurrenceEntre(pGetDebutEffectif(), from, to);
}

int32_t EntryRecord::nGetRessourceNumero() const {
  // Testing for empty first keeps [0] from being read on an empty text. "Salle 12" gives -1, as it
  // does not begin with a digit.
  return Fields().resource.empty() || ascii::IsDigit(Fields().resource[0]) ? LeadingInteger(Fields().resource) : -1;
}

// A hidden key, on either side, replaces the whole text in the comparison: a resource whose marked
// key is "r1" matches a plain "R1".
bool EntryRecord::bMemeRessource(TextView other) const {
  CXChaine own_key, other_key;
  return nCompareTexteSansCasse(bLitTexteMarque(other, other_key) ? TextView(other_key) : other,
                                bLitTexteMarque(Fields().resource, own_key) ? own_key : Fields().resource) == 0;
}

DerivedEntry::DerivedEntry(IDonneesRendezVous& parent) : parent_(&parent) { Copie(parent); }

void DerivedEntry::Copie(const IDonneesRendezVous& source) {
  if (&source == this) return;
  ShareContent(source);
  // A rule of its own is refilled in place, as a caller may hold the reference that Rule() gave
  // out. Otherwise the source's snapshot is shared.
  if (own_rule_) {
    rule_->Copie(source.RuleView());
  } else {
    rule_ = source.RuleSnapshot();
  }
  identifier_ = source.Identifier();
}

void DerivedEntry::SetUID(const CXChaine& uid) {
  if (uid != UID()) EditFields().uid = uid;
}

// Asking is enough to separate the copy from the shared rule, even if nothing is then changed. Use
// RuleView to read.
CRegleRepetition& DerivedEntry::Rule() const {
  if (!own_rule_) {
    Ref<CRegleRepetition> rule = MakeRef<CRegleRepetition>();
    rule->Copie(*rule_);
    rule_ = std::move(rule);
    own_rule_ = true;
  }
  return *rule_;
}

// The shared rule can be passed on as it is, since nobody changes it. A rule of its own can still
// change, so a new copy is made for each call.
Ref<CRegleRepetition> DerivedEntry::RuleSnapshot() const {
  if (!own_rule_) return rule_;
  Ref<CRegleRepetition> snapshot = MakeRef<CRegleRepetition>();
  snapshot->Copie(*rule_);
  return snapshot;
}

bool DerivedEntry::LendParent(IDonneesRendezVous** parent) const {
  // Lent: the parent lives at least as long as this copy, which holds a reference to it.
  if (parent) *parent = parent_.get();
  return true;
}

}  // namespace kz
