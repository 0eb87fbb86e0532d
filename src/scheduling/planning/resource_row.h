#pragma once

#include <vector>

#include "scheduling/api/resource_row.h"
#include "scheduling/hours/unavailability.h"
#include "scheduling/hours/week_hours.h"

namespace kz {

// A resource row, with its own working hours and absences.
class CLigneRessource final : public ILigneRessource {
 public:
  // What files the row under its key.
  class KeyWatcher {
   public:
    virtual void OnKeyChanged(CLigneRessource& row, const CXChaine& old_key) = 0;

   protected:
    ~KeyWatcher() = default;
  };

  // A marked value in the name becomes the key, and the rest the caption. Without one, both are the name.
  explicit CLigneRessource(TextView name = {});

  void CopieTextes(const ILigneRessource& source) override;
  bool bMemeNom(const ILigneRessource& other) const override;
  const CXChaine& pTexte(ResourceText which) const override;
  void Rename(const CXChaine& caption) override;
  void EffaceTextes() override;

  void SetImage(const CXFicheTextes* source, IContexteProprieteVM* vm) override;
  const CXFicheTextes* ImageSource() const override { return image_source_.get(); }
  IResourceImage* Image() const override { return image_.get(); }

  bool bIndisponible(const CXHorodatage& moment, AbsenceTest test) const override;
  bool bDebutIndisponibilite(const CXHorodatage& moment, CXHorodatage& start) const override {
    return absences_.bDebutIndisponibiliteDuJour(moment, start);
  }
  bool bFinIndisponibilite(const CXHorodatage& moment, CXHorodatage& end) const override {
    return absences_.bFinIndisponibiliteDuJour(moment, end);
  }
  void AjouteIndisponibilite(const CXHorodatage& from, const CXHorodatage& to) override {
    absences_.AjouteIndisponibilite(from, to);
  }
  void VideIndisponibilites() override { absences_ = {}; }
  const CListeIndisponibilites& Absences() const { return absences_; }

  bool bDefinitHoraires(TextView start, TextView end, TextView second_start, TextView second_end,
                        int32_t weekday) override {
    return hours_.bDefinitJour(weekday, start, end, second_start, second_end);
  }
  // Null where the row has no hours of its own.
  const CHorairesJour* pHorairesDefaut() const { return hours_.pGetDefaut(); }
  const CHorairesJour* pHorairesPourDate(const CXDateHeure& date) const { return hours_.pPourDate(date); }

  // A watcher is told once for each time that it was added, and must be removed as often before it ends.
  void AddKeyWatcher(KeyWatcher& watcher) { watchers_.push_back(&watcher); }
  void RemoveKeyWatcher(KeyWatcher& watcher);

 private:
  void SetKey(const CXChaine& key);

  CXChaine name_;
  CXChaine caption_;
  CXChaine key_;
  Ref<const CXFicheTextes> image_source_;
  Ref<IResourceImage> image_;
  CListeIndisponibilites absences_;
  CHorairesSemaine hours_;
  std::vector<KeyWatcher*> watchers_;
};

}  // namespace kz
