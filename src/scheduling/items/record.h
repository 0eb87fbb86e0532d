#pragma once

#include <cstdint>

#include "scheduling/api/entry.h"
#include "scheduling/recurrence/rule.h"

namespace kz {

// Advances whenever the UID of a watched record changes, however that comes about.
uint64_t WatchedUIDChanges();

// The plain record of an entry, as a model stores it.
class CDonneesRendezVous : public IDonneesRendezVous {
 public:
  CDonneesRendezVous();
  CDonneesRendezVous(const CDonneesRendezVous&) = delete;
  CDonneesRendezVous& operator=(const CDonneesRendezVous&) = delete;

  Ref<IDonneesRendezVous> pclClone() const override;
  bool bGetOccurrenceDe(IDonneesRendezVous**) const override { return false; }
  bool bGetPortionDe(IDonneesRendezVous**) const override { return false; }
  void SetRessourceNumero(int32_t number) override { resource.SetEntier(number); }
  void Copie(const IDonneesRendezVous& source) override;

  int32_t Identifier() const override { return identifier_; }
  const CXChaine& UID() const override { return uid_; }
  void SetUID(const CXChaine& uid) override;
  void WatchUID() override { uid_watched_ = true; }
  CRegleRepetition& Rule() const override { return *rule_; }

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
  void RepousseFinMinimale(const CXHorodatage& moment) override;
  void EffaceFinMinimale() override { end_floor_.Efface(); }

 protected:
  virtual void CopieIdentifiant(const IDonneesRendezVous& /*source*/) {}

  int32_t identifier_;

 private:
  CXHorodatage EndFromDuration(ICalculateurTempsTravail* calculator) const;
  bool NextStart(const CXHorodatage& previous_start, const CXHorodatage& after, const CXHorodatage& limit,
                 int32_t index, CXHorodatage& next) const;
  void MoveTo(IDonneesRendezVous& occurrence, const CXHorodatage& new_start) const;

  CXChaine uid_;
  bool uid_watched_ = false;
  Ref<CRegleRepetition> rule_;
  CXHorodatage end_floor_;
};

// A copy of a record that is made for display. It keeps that record alive, and shows its identifier.
class DerivedEntry : public CDonneesRendezVous {
 public:
  explicit DerivedEntry(IDonneesRendezVous& parent);

 protected:
  void CopieIdentifiant(const IDonneesRendezVous& source) final { identifier_ = source.Identifier(); }
  // Always answers true.
  bool LendParent(IDonneesRendezVous** parent) const;

 private:
  Ref<IDonneesRendezVous> parent_;
};

// One occurrence of a recurring entry.
class COccurrenceRendezVous final : public DerivedEntry {
 public:
  using DerivedEntry::DerivedEntry;
  bool bGetOccurrenceDe(IDonneesRendezVous** parent) const override { return LendParent(parent); }
};

// The part of an entry that falls on one day.
class CPortionRendezVous final : public DerivedEntry {
 public:
  using DerivedEntry::DerivedEntry;
  bool bGetPortionDe(IDonneesRendezVous** parent) const override { return LendParent(parent); }
};

}  // namespace kz
