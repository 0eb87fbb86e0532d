/*
 * Presents a recurrence rule as a value of the language: getters read straight from the rule, and
 * setters change it and tell the model's listeners. Several values may hold the same rule, so a
 * change through one shows in the others. Copying transfers the content of a rule and leaves each
 * side with its own object.
 */
#pragma once

#include "component/object/object_base.h"
#include "scheduling/api/agenda_model.h"
#include "scheduling/recurrence/rule.h"

namespace kz {

// The VM type Répétition.
class CRepetition final : public VmObject<CRepetition, ghTypeRepetition>, public IRepetition {
 public:
  // A view of `rule`; `model`, which may be null, is the one to notify.
  CRepetition(Ref<CRegleRepetition> rule, Ref<IModeleAgenda> model);
  // A value with a new rule of its own.
  static Ref<CRepetition> pclNouveau();

  // An assignment in the language. Whether an entry repeats is a property of its item, so that stays.
  void CopieValeurVM(const CRepetition& source);
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override;

  // Replaces the content in place, active included, and notifies nobody.
  void CopieDe(const IRepetition& source) override { rule_->Copie(source.Rule()); }
  // Compares identity: two rules with equal fields are still different rules.
  bool bMemeRegle(const IRepetition& other) const override { return rule_ == &other.Rule(); }
  int32_t nGetIndiceProprietaire() const override;
  int32_t nGetType() const override { return static_cast<int32_t>(rule_->kind); }
  bool SetType(CXError* error, int32_t kind) override;
  int32_t nGetNombre() const override { return rule_->number; }
  void SetNombre(int32_t number) override;
  // An empty date reads as an empty text, which is also what SetFin takes to remove the date.
  const char16_t* pszGetFin() const override { return rule_->until.bEstVide() ? u"" : rule_->until.pszDate(); }
  void SetFin(const CXChaine& date) override;
  int32_t nGetModeFin() const override { return static_cast<int32_t>(rule_->end_mode); }
  void SetModeFin(int32_t mode) override;
  int32_t nGetNombreOccurrences() const override { return rule_->count; }
  void SetNombreOccurrences(int32_t count) override;
  // The pointer leads into the rule's own text, so do not keep it across a change of that field.
  const char16_t* pszGetHeures() const override { return rule_->hours.c_str(); }
  bool SetHeures(CXError* error, const CXChaine& text) override;
  const char16_t* pszGetJoursSemaine() const override { return rule_->weekdays.c_str(); }
  bool SetJoursSemaine(CXError* error, const CXChaine& text) override;
  bool bGetJourOuJour() const override { return rule_->either_day; }
  void SetJourOuJour(bool either_day) override;
  const char16_t* pszGetJoursMois() const override { return rule_->month_days.c_str(); }
  bool SetJoursMois(CXError* error, const CXChaine& text) override;
  const char16_t* pszGetMinutes() const override { return rule_->minutes.c_str(); }
  bool SetMinutes(CXError* error, const CXChaine& text) override;
  const char16_t* pszGetMois() const override { return rule_->months.c_str(); }
  bool SetMois(CXError* error, const CXChaine& text) override;
  // Returns to the defaults of a new rule, which is inactive, without a notification.
  void Efface() override { rule_->Efface(); }
  // Gives write access even from a const value. Changes made this way bypass Notify.
  CRegleRepetition& Rule() const override { return *rule_; }

 private:
  // `field` must be a text of rule_, or the parse would not see the new value.
  bool SetPatternField(CXChaine& field, const CXChaine& text, CXError* error);
  void Notify(void (IEcouteurAgenda::*notification)(IRepetition&));

  // Must not be null, since the getters dereference it directly.
  Ref<CRegleRepetition> rule_;
  Ref<IModeleAgenda> model_;
};

}  // namespace kz
