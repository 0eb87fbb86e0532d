/*
 * Applies script-side changes to a recurrence rule that the value shares rather than owns. The
 * property setters store the new state first and then call Notify, so listeners read the updated
 * rule. The pattern texts all go through SetPatternField, which keeps a text only if the rule
 * still parses with it. A value with no place in a model changes silently.
 */
#include "scheduling/recurrence/repetition.h"

#include <utility>

#include "foundation/errors/error.h"
#include "scheduling/listeners/broadcaster.h"

namespace kz {

CRepetition::CRepetition(Ref<CRegleRepetition> rule, Ref<IModeleAgenda> model)
    : rule_(std::move(rule)), model_(std::move(model)) {}

Ref<CRepetition> CRepetition::pclNouveau() { return MakeRef<CRepetition>(MakeRef<CRegleRepetition>(), nullptr); }

void CRepetition::CopieValeurVM(const CRepetition& source) {
  // CopieDe overwrites the whole rule, so the flag is saved before it and put back after.
  const bool active = rule_->active;
  CopieDe(source);
  rule_->active = active;
}

CXObjetBase* CRepetition::nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) {
  return AssignWith<&CRepetition::CopieValeurVM>(call, error, source);
}

int32_t CRepetition::nGetIndiceProprietaire() const { return model_ ? model_->vnIndiceRepetition(*rule_) : -1; }

bool CRepetition::SetType(CXError* error, int32_t kind) {
  const auto wanted = static_cast<RecurrenceKind>(kind);
  if (wanted < RecurrenceKind::kDaily || wanted > RecurrenceKind::kYearly) {
    return RaiseError(error, ErrorId::kInvalidValue, kind);
  }
  // A pattern parsed earlier stays, so a daily rule can still have one. Setting a pattern text
  // later makes the kind kPattern again.
  rule_->kind = wanted;
  Notify(&IEcouteurAgenda::vSurTypeRepetition);
  return true;
}

void CRepetition::SetNombre(int32_t number) {
  rule_->number = number;
  Notify(&IEcouteurAgenda::vSurNombreRepetition);
}

void CRepetition::SetFin(const CXChaine& date) {
  CXHorodatage until;
  if (!date.empty()) {
    // A text that does not parse keeps the old end and notifies nobody; an empty one stores an
    // empty date.
    if (!until.bAffecteDateTexte(date)) return;
    // The rule accepts occurrence <= until, so an occurrence at 14:30 on the last day still
    // counts.
    until.FixeFinDeJour();
  }
  rule_->until = until;
  Notify(&IEcouteurAgenda::vSurFinRepetitionDate);
}

void CRepetition::SetModeFin(int32_t mode) {
  rule_->end_mode = static_cast<RecurrenceEnd>(mode);
  Notify(&IEcouteurAgenda::vSurModeFinRepetition);
}

void CRepetition::SetNombreOccurrences(int32_t count) {
  rule_->count = count;
  Notify(&IEcouteurAgenda::vSurCompteRepetitions);
}

void CRepetition::SetJourOuJour(bool either_day) {
  if (std::exchange(rule_->either_day, either_day) == either_day) return;
  // The flag is an input of the parse, so the pattern is built again. Success also sets the kind
  // to kPattern.
  rule_->bDefinitMotif(nullptr);
  Notify(&IEcouteurAgenda::vSurModeOuRepetition);
}

bool CRepetition::SetHeures(CXError* error, const CXChaine& text) { return SetPatternField(rule_->hours, text, error); }

bool CRepetition::SetJoursSemaine(CXError* error, const CXChaine& text) {
  return SetPatternField(rule_->weekdays, text, error);
}

bool CRepetition::SetJoursMois(CXError* error, const CXChaine& text) {
  return SetPatternField(rule_->month_days, text, error);
}

bool CRepetition::SetMinutes(CXError* error, const CXChaine& text) {
  return SetPatternField(rule_->minutes, text, error);
}

bool CRepetition::SetMois(CXError* error, const CXChaine& text) { return SetPatternField(rule_->months, text, error); }

bool CRepetition::SetPatternField(CXChaine& field, const CXChaine& text, CXError* error) {
  // The parse reads the rule's own texts, so the new one must be in place before it runs.
  CXChaine old_text = std::exchange(field, text);
  // Emptying a field updates a pattern, but does not make a rule into one.
  if (text.empty() && !rule_->Pattern()) return true;
  if (!(text.empty() ? rule_->bAnalyseMotif(error) : rule_->bDefinitMotif(error))) {
    // A failed parse keeps the former pattern, and the former text goes back to agree with it.
    field = std::move(old_text);
    return false;
  }
  Notify(&IEcouteurAgenda::vSurMotifRepetition);
  return true;
}

void CRepetition::Notify(void (IEcouteurAgenda::*notification)(IRepetition&)) {
  // A null model gives the index -1, so this test also guards the use of model_.
  if (nGetIndiceProprietaire() >= 0) model_->Broadcaster().Notify(notification, *this);
}

}  // namespace kz
