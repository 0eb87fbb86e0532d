#pragma once

#include <cstdint>

#include "scheduling/api/entry.h"
#include "scheduling/recurrence/rule.h"

namespace kz {

// Advances whenever the UID of a watched record changes, however that comes about.
uint64_t WatchedUIDChanges();

// What a stored record and the copies made of it for display compute alike.
class EntryRecord : public IDonneesRendezVous {
 public:
  Ref<IDonneesRendezVous> pclClone() const override;
  void SetRessourceNumero(int32_t number) override { EditFields().resource.SetEntier(number); }

  int32_t Identifier() const override { return identifier_; }
  const CXChaine& UID() const override { return Fields().uid; }

  void CalculeEtendue(CXHorodatage& span_start, CXHorodatage& span_end,
                      ICalculateurTempsTravail* calculator) const override;
  CXHorodatage pGetDebutEffectif() const override;
  CXHorodatage pGetFinEffective(ICalculateurTempsTravail* calculator) const override;
  bool bChevauche(const CXHorodatage& from, const CXHorodatage& to, uint32_t options,
                  ICalculateurTempsTravail* calculator) const override;
  bool bSurPlusieursJours(ICalculateurTempsTravail* calculator) const override;

  bool bDebutHorsRegle() const override;
  Ref<IDonneesRendezVous> pclOccurrenceSuivante(const IDonneesRendezVous* previous, const CXHorodatage& after,
                                                const CXHorodatage& limit, int32_t index) override;
  bool AdvanceOccurrence(IDonneesRendezVous& occurrence, const CXHorodatage& after, const CXHorodatage& limit,
                         int32_t index) const override;
  bool bAOccurrenceEntre(const CXHorodatage& from, const CXHorodatage& to) const override;

  int32_t nGetRessourceNumero() const override;
  bool bMemeRessource(TextView other) const override;

 protected:
  // Draws a new identifier.
  EntryRecord();

  // The floor under an end computed from a duration; empty for none.
  virtual CXHorodatage EndFloor() const = 0;

 private:
  CXHorodatage EndFromDuration(ICalculateurTempsTravail* calculator) const;
  bool NextStart(const CXHorodatage& previous_start, const CXHorodatage& after, const CXHorodatage& limit,
                 int32_t index, CXHorodatage& next) const;
  void MoveTo(IDonneesRendezVous& occurrence, const CXHorodatage& new_start) const;
};

// The plain record of an entry, as a model stores it.
class CDonneesRendezVous final : public EntryRecord {
 public:
  CDonneesRendezVous() : rule_(MakeRef<CRegleRepetition>()) {}

  bool bGetOccurrenceDe(IDonneesRendezVous**) const override { return false; }
  bool bGetPortionDe(IDonneesRendezVous**) const override { return false; }
  void Copie(const IDonneesRendezVous& source) override;

  void SetUID(const CXChaine& uid) override;
  void WatchUID() override { uid_watched_ = true; }
  CRegleRepetition& Rule() const override { return *rule_; }
  const CRegleRepetition& RuleView() const override { return *rule_; }
  Ref<CRegleRepetition> RuleSnapshot() const override;

  void RepousseFinMinimale(const CXHorodatage& moment) override;
  void EffaceFinMinimale() override { end_floor_.Efface(); }

 protected:
  CXHorodatage EndFloor() const override { return end_floor_; }

 private:
  bool uid_watched_ = false;
  Ref<CRegleRepetition> rule_;
  // The last RuleSnapshot, answered again while the rule has its content.
  mutable Ref<CRegleRepetition> snapshot_;
  CXHorodatage end_floor_;
};

// A copy of a record that is made for display. It keeps that record alive, and shows its identifier. Until it is
// changed, it holds only its dates: its fields are the record's, and its rule is the one that the record had when the
// copy was made, shared with the other copies made from it until one of them is asked for a rule it may change.
class DerivedEntry : public EntryRecord {
 public:
  explicit DerivedEntry(IDonneesRendezVous& parent);

  void Copie(const IDonneesRendezVous& source) final;
  void SetUID(const CXChaine& uid) final;
  // A copy is never watched, and its end has no floor: only stored tasks have either.
  void WatchUID() final {}
  CRegleRepetition& Rule() const final;
  const CRegleRepetition& RuleView() const final { return *rule_; }
  Ref<CRegleRepetition> RuleSnapshot() const final;
  void RepousseFinMinimale(const CXHorodatage&) final {}
  void EffaceFinMinimale() final {}

 protected:
  CXHorodatage EndFloor() const final { return {}; }
  // Always answers true.
  bool LendParent(IDonneesRendezVous** parent) const;

 private:
  Ref<IDonneesRendezVous> parent_;
  mutable Ref<CRegleRepetition> rule_;
  // Whether rule_ is this copy's alone; until then, nobody changes it.
  mutable bool own_rule_ = false;
};

// One occurrence of a recurring entry.
class COccurrenceRendezVous final : public DerivedEntry {
 public:
  using DerivedEntry::DerivedEntry;
  bool bGetOccurrenceDe(IDonneesRendezVous** parent) const override { return LendParent(parent); }
  bool bGetPortionDe(IDonneesRendezVous**) const override { return false; }
};

// The part of an entry that falls on one day.
class CPortionRendezVous final : public DerivedEntry {
 public:
  using DerivedEntry::DerivedEntry;
  bool bGetOccurrenceDe(IDonneesRendezVous**) const override { return false; }
  bool bGetPortionDe(IDonneesRendezVous** parent) const override { return LendParent(parent); }
};

}  // namespace kz
