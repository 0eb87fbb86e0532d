#pragma once

#include <cstdint>
#include <optional>

#include "scheduling/agenda/agenda_model.h"
#include "scheduling/api/planning_model.h"
#include "scheduling/planning/resource_index.h"

namespace kz {

class CDiffuseurPlanning : public CListeEcouteursAgenda<IEcouteurPlanning> {};

// The saved settings of a time scale.
struct PlanningSettings {
  static constexpr int32_t kCutToVisibleHours = 1;
  static constexpr int32_t kDefaultAxisEnd = 100;

  int32_t visible_hours_mode = kCutToVisibleHours;
  int32_t some_days = 3;
  DisplayUnit unit = DisplayUnit::kSomeDays;
  int32_t option = 1;
  int32_t visible_axis_end = kDefaultAxisEnd;
  int32_t whole_axis_end = kDefaultAxisEnd;
  bool follows_zoom = false;
};

// Holds those settings, and the operations of IModelePlanning whose namesakes in IModeleAgenda answer otherwise: one
// class could not override them apart.
class PlanningFace : public IModelePlanning {
 public:
  int vnGenre() const final { return 7; }
  bool vbSauve(CXTamponOctets& image) final;
  bool vbCharge(const CXTamponOctets& image, CXError* error) final;

 protected:
  PlanningSettings scale_;
};

// The model of a planning or a timeline: an agenda whose entries lie on resource rows, along a time scale. Its bodies
// lie in one file for each topic: the rows, the time scale and the saved image.
class CModelePlanning : public CModeleAgenda, public PlanningFace, public ResourceColours {
 public:
  CModelePlanning();

  Ref<IModelePlanning> vpiPlanning() override { return this; }
  Ref<IModeleAgenda> vpiModele() override { return this; }

  // Listeners and selection.
  using CModeleAgenda::vAjouteEcouteur;
  using CModeleAgenda::vSupprimeEcouteur;
  void vAjouteEcouteur(IEcouteurPlanning& listener) override { planning_listeners_.Add(listener); }
  void vSupprimeEcouteur(IEcouteurPlanning& listener) override { planning_listeners_.Remove(listener); }
  void vDefinitFournisseur(IFournisseurSelectionPlanning* provider) override;
  IFournisseurSelectionPlanning& PlanningProvider() const override { return *provider_; }

  // Rows. Storing an entry whose resource has no row first adds one.
  int32_t vnAjouteDonnees(IDonneesRendezVous* entry, uint32_t flags, CXError* error) override;
  bool vbIndiceValide(int32_t index) const override { return rows_.HasIndex(index); }
  CLigneRessource* vpRessource(int32_t index) const final;
  int32_t vnIndiceRessource(const char16_t* text, ResourceText which) const override;
  int32_t vnAjouteRessourceNom(TextView name, int32_t position) override;
  int32_t vnAjouteRessource(ILigneRessource* row, int32_t position) override;
  void vSupprimeRessource(int32_t index) override;
  void vSupprimeToutesRessources() override;
  void vEchangeRessources(int32_t first, int32_t second) override;
  void vDeplaceRessource(int32_t from, int32_t to) override;
  int32_t vnNombreRessources() const override { return rows_.size(); }
  int32_t vnNombreRessources2() const override { return rows_.size(); }
  void vSurChangementRessource(ResourceChange change) override;
  bool vbHorairesRessourcesModifies() const override { return row_layout_changed_; }
  bool HasResourcePeriods() const override { return row_colour_changed_; }
  std::optional<uint32_t> ColourOfResource(TextView key) const override;

  // Working hours.
  bool vbHorairesTravailActifs() const override { return !vbPasJourEntier() && settings_.working_hours_active; }
  void vDefinitHorairesJourRessource(int32_t index, TextView start, TextView end, TextView second_start,
                                     TextView second_end, int32_t weekday) override;
  void vDefinitHorairesTravailJour(TextView start, TextView end, TextView second_start, TextView second_end,
                                   int32_t weekday) override {
    CModeleAgenda::vDefinitHorairesTravailJour(start, end, second_start, second_end, weekday);
  }

  // The unit and the displayed dates.
  DisplayUnit vnUniteEffective() const override { return EffectiveScale().unit; }
  int32_t vnJoursAffiches() const override { return EffectiveScale().days; }
  void vDefinitUnite(DisplayUnit unit, const CXHorodatage& date, uint32_t flags) override;
  int32_t vnJoursUniteN() const override { return scale_.some_days; }
  void vDefinitJoursUniteN(int32_t days) override;
  bool vbSuitZoom() const override { return scale_.follows_zoom; }
  void vDefinitSuitZoom(bool follows) override { scale_.follows_zoom = follows; }
  bool vbAjustePlage() override;
  bool vbDefinitDateAffichee(const CXHorodatage& date, uint32_t origin) override;
  void vAujourdhui() override;
  void vPremiereDateAffichee(CXHorodatage& date) const override;
  void vPlageAffichee(CXHorodatage& start, CXHorodatage& end) const override;
  void vPlagePeriodeSuivante(CXHorodatage& start, CXHorodatage& end) const override;

  // Visible hours and time steps.
  int32_t vnModeHeuresVisibles() const override { return scale_.visible_hours_mode; }
  void vDefinitModeHeuresVisibles(int32_t mode) override;
  bool vbDecoupeSurHeuresVisibles() const override;
  bool vbJourneeEntiereVisible() const override;
  bool vbPasDemiJournee() const override { return settings_.first_step == kHalfDayStep; }
  bool vbPasJourEntier() const override { return settings_.first_step >= kDayStep && !vbPositionsEntieres(); }
  bool vbPasAuMoinsSemaine() const override { return settings_.first_step >= kWeekStep; }
  bool vbPasSemaine() const override { return settings_.first_step == kWeekStep; }
  bool vbPasQuinzaine() const override { return settings_.first_step == kHalfMonthStep; }
  bool vbPasMois() const override { return settings_.first_step == kMonthStep; }
  void vnDureePas(CXDuree& duration, TimeStepKind kind) const override;
  void vAligneSurPas(CXHorodatage& moment, bool* moved) const override;

  // The integer axis.
  void vDefinitDebutAxeVisible(int32_t position) override;
  int32_t vnDebutAxeVisible() const override { return visible_axis_start_; }
  void vDefinitFinAxeVisible(int32_t position) override;
  int32_t vnFinAxeVisible() const override { return scale_.visible_axis_end; }
  void vDefinitAxeComplet(int32_t start, int32_t end) override;
  void vAxeComplet(int32_t& start, int32_t& end) const override;
  void vEntierVersDate(int32_t position, CXHorodatage& date) const override;
  int32_t vnDateVersEntier(const CXHorodatage& date) const override;

  // What is kept for the host.
  int32_t vnOptionPlanning() const override { return scale_.option; }
  void vDefinitOptionPlanning(int32_t value) override { scale_.option = value; }
  bool vbReinitialiseOptions() override { return CModeleAgenda::vbReinitialiseOptions(); }

 protected:
  ResourceColours* vpclModelePlanning() override { return this; }
  bool vbPositionsEntieres() const override;
  int32_t vnIndiceRessourceDonnees(const IDonneesRendezVous& entry) const override;
  const CHorairesJour& vpHorairesRessource(int32_t resource) const override;
  const CHorairesJour& vpHorairesJour(int32_t resource, const CXHorodatage& day) const override;
  int32_t RoundStep(int32_t minutes) const override;
  CXHorodatage AdjacentPeriod(int direction) const override;

  // Whether the custom range has a spare day, which is shown before the first entry.
  virtual bool vbPlageAvecJourFinal() const { return false; }
  // Whether the displayed range starts at the first visible hour, whatever the time of the first date.
  virtual bool vbPlageDepuisHeureVisible() const { return true; }

  RowList rows_;
  CDiffuseurPlanning planning_listeners_;

 private:
  // Time steps, in minutes.
  static constexpr int32_t kDayStep = 24 * 60;
  static constexpr int32_t kHalfDayStep = kDayStep / 2;
  static constexpr int32_t kWeekStep = 7 * kDayStep;
  static constexpr int32_t kHalfMonthStep = 15 * kDayStep;
  static constexpr int32_t kMonthStep = 30 * kDayStep;

  struct Scale {
    DisplayUnit unit;
    int32_t days;
  };

  Scale EffectiveScale() const;
  Scale ZoomedScale(const ZoomReport& zoom) const;
  DisplayUnit UnzoomedUnit() const;
  int32_t DaysOf(DisplayUnit unit) const;
  int32_t RangeDays() const;
  // Whether days are shown from midnight to midnight.
  bool ShowsWholeDays() const { return !vbHorairesTravailActifs() || vbPasDemiJournee(); }
  // An anchor, at the time at which the scale starts its days.
  CXHorodatage AnchorAtOpening(const CXHorodatage& anchor) const;
  // Moves the anchor to where the effective unit starts, and notifies.
  void AlignAnchor(uint32_t origin);
  // A date moved to the start of the effective unit's week or month.
  CXHorodatage AlignedToUnit(CXHorodatage anchor) const;
  // The displayed range when the anchor is that date.
  void RangeFrom(const CXHorodatage& anchor, CXHorodatage& start, CXHorodatage& end) const;

  Ref<CIndexRessources> index_;
  Ref<IFournisseurSelectionPlanning> provider_;
  CXHorodatage range_start_;
  CXHorodatage range_end_;
  int32_t visible_axis_start_ = 0;
  int32_t whole_axis_start_ = 0;
  // The midnight from which positions count. It is fixed, so that the entries stay on the axis when the day changes.
  CXHorodatage axis_origin_;
  bool row_colour_changed_ = false;
  bool row_layout_changed_ = false;
};

}  // namespace kz
