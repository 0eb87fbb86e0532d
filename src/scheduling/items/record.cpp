#include "scheduling/items/record.h"

#include <algorithm>
#include <atomic>

#include "foundation/text/leading_integer.h"
#include "foundation/text/text_service.h"
#include "scheduling/items/marked_text.h"

namespace kz {
namespace {

std::atomic<int32_t> last_identifier = 0;
std::atomic<uint64_t> watched_uid_changes = 0;

}  // namespace

uint64_t WatchedUIDChanges() { return watched_uid_changes; }

CDonneesRendezVous::CDonneesRendezVous() : identifier_(++last_identifier), rule_(MakeRef<CRegleRepetition>()) {}

Ref<IDonneesRendezVous> CDonneesRendezVous::pclClone() const {
  Ref<IDonneesRendezVous> clone = MakeRef<CDonneesRendezVous>();
  clone->Copie(*this);
  return clone;
}

void CDonneesRendezVous::Copie(const IDonneesRendezVous& source) {
  if (&source == this) return;
  EntryFields::operator=(source);
  SetUID(source.UID());
  rule_->Copie(source.Rule());
  CopieIdentifiant(source);
}

void CDonneesRendezVous::SetUID(const CXChaine& uid) {
  if (uid_watched_ && uid != uid_) ++watched_uid_changes;
  uid_ = uid;
}

void CDonneesRendezVous::CalculeEtendue(CXHorodatage& span_start, CXHorodatage& span_end,
                                        ICalculateurTempsTravail* calculator) const {
  span_start = span_end = start;
  if (milestone) return;
  span_end = duration_unit == DurationUnit::kNone ? std::max(start, end) : EndFromDuration(calculator);

  CXHorodatage first_match;
  if (rule_->IsActivePattern() && !bGetOccurrenceDe(nullptr) &&
      rule_->bOccurrenceSuivante(start, start, 0, first_match)) {
    span_start = span_end = first_match;
    if (end > start) AjouteDureeA(span_end);
  }
  if (all_day) {
    span_start.EffaceHeure();
    span_end.EffaceHeure();
    span_end.FixeFinDeJour();
  }
}

CXHorodatage CDonneesRendezVous::EndFromDuration(ICalculateurTempsTravail* calculator) const {
  CXHorodatage computed = start;
  if (!calculator || duration_unit == DurationUnit::kMilliseconds || bGetPortionDe(nullptr)) {
    computed.bAjouteMillisecondes(duration);
  } else {
    calculator->vCalculeFin(start, duration, duration_unit, nGetRessourceNumero(), computed);
  }
  return std::max(computed, end_floor_);
}

CXHorodatage CDonneesRendezVous::pGetDebutEffectif() const {
  CXHorodatage span_start, span_end;
  CalculeEtendue(span_start, span_end, nullptr);
  return span_start;
}

CXHorodatage CDonneesRendezVous::pGetFinEffective(ICalculateurTempsTravail* calculator) const {
  CXHorodatage span_start, span_end;
  CalculeEtendue(span_start, span_end, calculator);
  return span_end;
}

bool CDonneesRendezVous::bChevauche(const CXHorodatage& from, const CXHorodatage& to, uint32_t options,
                                    ICalculateurTempsTravail* calculator) const {
  if (from.bEstVide() || to.bEstVide()) return false;
  if ((options & listing::kStoredDates) && !bDebutHorsRegle()) {
    return start <= to && from <= (options & listing::kComputedEnd ? pGetFinEffective(calculator) : EndOrStart());
  }
  CXHorodatage span_start, span_end;
  CalculeEtendue(span_start, span_end, calculator);
  return span_start <= to && from <= span_end;
}

bool CDonneesRendezVous::bSurPlusieursJours(ICalculateurTempsTravail* calculator) const {
  CXHorodatage span_start, span_end;
  CalculeEtendue(span_start, span_end, calculator);
  const bool same_day = all_day ? span_start.bMemeJour(span_end) : span_start.bFinitLeMemeJour(span_end);
  return !same_day && span_end > span_start;
}

bool CDonneesRendezVous::bDebutHorsRegle() const {
  if (!rule_->IsActivePattern() || bGetOccurrenceDe(nullptr) || bGetPortionDe(nullptr)) return false;
  CXHorodatage first_match;
  return !rule_->bOccurrenceSuivante(start, start, 0, first_match) || first_match != start;
}

Ref<IDonneesRendezVous> CDonneesRendezVous::pclOccurrenceSuivante(const IDonneesRendezVous* previous,
                                                                  const CXHorodatage& after, const CXHorodatage& limit,
                                                                  int32_t index) {
  CXHorodatage next;
  if (!NextStart((previous ? previous : this)->pGetDebutEffectif(), after, limit, index, next)) return nullptr;
  Ref<IDonneesRendezVous> occurrence = MakeRef<COccurrenceRendezVous>(*this);
  MoveTo(*occurrence, next);
  return occurrence;
}

bool CDonneesRendezVous::AdvanceOccurrence(IDonneesRendezVous& occurrence, const CXHorodatage& after,
                                           const CXHorodatage& limit, int32_t index) const {
  CXHorodatage next;
  if (!NextStart(occurrence.pGetDebutEffectif(), after, limit, index, next)) return false;
  MoveTo(occurrence, next);
  return true;
}

bool CDonneesRendezVous::NextStart(const CXHorodatage& previous_start, const CXHorodatage& after,
                                   const CXHorodatage& limit, int32_t index, CXHorodatage& next) const {
  return !start.bEstVide() && previous_start < limit &&
         rule_->bOccurrenceSuivante(previous_start, after, index, next) && next < limit;
}

void CDonneesRendezVous::MoveTo(IDonneesRendezVous& occurrence, const CXHorodatage& new_start) const {
  occurrence.SetDates(new_start, new_start);
  AjouteDureeA(occurrence.end);
}

bool CDonneesRendezVous::bAOccurrenceEntre(const CXHorodatage& from, const CXHorodatage& to) const {
  return rule_->active && rule_->bOccurrenceEntre(pGetDebutEffectif(), from, to);
}

int32_t CDonneesRendezVous::nGetRessourceNumero() const {
  return resource.empty() || ascii::IsDigit(resource[0]) ? LeadingInteger(resource) : -1;
}

bool CDonneesRendezVous::bMemeRessource(TextView other) const {
  CXChaine own_key, other_key;
  return nCompareTexteSansCasse(bLitTexteMarque(other, other_key) ? TextView(other_key) : other,
                                bLitTexteMarque(resource, own_key) ? own_key : resource) == 0;
}

void CDonneesRendezVous::RepousseFinMinimale(const CXHorodatage& moment) { end_floor_ = std::max(end_floor_, moment); }

DerivedEntry::DerivedEntry(IDonneesRendezVous& parent) : parent_(&parent) { Copie(parent); }

bool DerivedEntry::LendParent(IDonneesRendezVous** parent) const {
  if (parent) *parent = parent_.get();
  return true;
}

}  // namespace kz
