#pragma once

#include <cstdint>

#include "scheduling/api/agenda_model.h"
#include "scheduling/api/planning_listener.h"
#include "scheduling/api/resource_row.h"

namespace kz {

// Bits of the origin given to a planning's vbDefinitDateAffichee. With the second, a month does not go back to its
// first day; with both, a custom range does not go back to its start.
inline constexpr uint32_t kOriginLanguage = 0x80000000;
inline constexpr uint32_t kOriginExactDate = 0x40000000;
// The origin that the listeners hear when the model itself aligns its first date.
inline constexpr uint32_t kOriginAlignment = 0x1000;

// The position that adds a row after the others.
inline constexpr int32_t kAfterLastRow = -1;

// The resources and the time scale of a planning, a timeline or a Gantt chart. It is another face of an IModeleAgenda,
// and shares its count. Positions are 0-based; an operation that is given one outside the rows does nothing.
class IModelePlanning : public virtual Counted {
 public:
  virtual int vnGenre() const = 0;
  virtual Ref<IModeleAgenda> vpiModele() = 0;
  virtual void vAjouteEcouteur(IEcouteurPlanning& listener) = 0;
  virtual void vSupprimeEcouteur(IEcouteurPlanning& listener) = 0;

  // The image holds the settings of the time scale, and neither rows nor the agenda's settings. Loading notifies
  // nobody, and a refused image changes nothing.
  virtual bool vbSauve(CXTamponOctets& image) = 0;
  virtual bool vbCharge(const CXTamponOctets& image, CXError* error) = 0;

  virtual bool vbIndiceValide(int32_t index) const = 0;
  virtual ILigneRessource* vpRessource(int32_t index) const = 0;
  // Ignores case and accents; -1 for no such row, and for a null text. Of several rows, the first has a name or a
  // caption, and the one that got it last has a key.
  virtual int32_t vnIndiceRessource(const char16_t* text, ResourceText which) const = 0;
  // A marked value in the name becomes the key, and the rest the caption. Answers the row's position.
  virtual int32_t vnAjouteRessourceNom(TextView name, int32_t position) = 0;
  // The entries of a removed row stay.
  virtual void vSupprimeRessource(int32_t index) = 0;
  virtual void vSupprimeToutesRessources() = 0;
  virtual void vEchangeRessources(int32_t first, int32_t second) = 0;
  virtual void vDeplaceRessource(int32_t from, int32_t to) = 0;
  virtual int32_t vnNombreRessources() const = 0;
  virtual int32_t vnNombreRessources2() const = 0;

  // The unit that is shown, once the zoom and a step of a week or more have had their say.
  virtual DisplayUnit vnUniteEffective() const = 0;
  // Shows `date` in another unit. The flags go to the listeners.
  virtual void vDefinitUnite(DisplayUnit unit, const CXHorodatage& date, uint32_t flags) = 0;
  // Fits the custom range to the entries. False when it did already.
  virtual bool vbAjustePlage() = 0;
  virtual int32_t vnJoursAffiches() const = 0;
  // In mode 1, every day is cut to the visible hours.
  virtual int32_t vnModeHeuresVisibles() const = 0;
  virtual void vDefinitModeHeuresVisibles(int32_t mode) = 0;
  // The days of DisplayUnit::kSomeDays.
  virtual int32_t vnJoursUniteN() const = 0;
  virtual void vDefinitJoursUniteN(int32_t days) = 0;

  // Null installs one that knows of nothing.
  virtual void vDefinitFournisseur(IFournisseurSelectionPlanning* provider) = 0;
  virtual void vSurChangementRessource(ResourceChange change) = 0;
  // Whether a row has ever reported a change of its sizes or its second colour.
  virtual bool vbHorairesRessourcesModifies() const = 0;
  virtual bool vbReinitialiseOptions() = 0;
  // Inserts that very row, and answers its position; -1 for null.
  virtual int32_t vnAjouteRessource(ILigneRessource* row, int32_t position) = 0;

  // The visible part of an integer axis starts at 0 or later and is never empty. The whole axis is not checked.
  virtual void vDefinitDebutAxeVisible(int32_t position) = 0;
  virtual int32_t vnDebutAxeVisible() const = 0;
  virtual void vDefinitFinAxeVisible(int32_t position) = 0;
  virtual int32_t vnFinAxeVisible() const = 0;
  virtual void vDefinitAxeComplet(int32_t start, int32_t end) = 0;
  virtual void vAxeComplet(int32_t& start, int32_t& end) const = 0;
  // An integer axis lies on the day on which the model was made, and a position is kept within that day.
  virtual void vEntierVersDate(int32_t position, CXHorodatage& date) const = 0;
  virtual int32_t vnDateVersEntier(const CXHorodatage& date) const = 0;

  // The option means nothing to the model.
  virtual int32_t vnOptionPlanning() const = 0;
  virtual void vDefinitOptionPlanning(int32_t value) = 0;
  // The working hours of one row, and of the rows that have none, as in IModeleAgenda.
  virtual void vDefinitHorairesJourRessource(int32_t index, TextView start, TextView end, TextView second_start,
                                             TextView second_end, int32_t weekday) = 0;
  virtual void vDefinitHorairesTravailJour(TextView start, TextView end, TextView second_start, TextView second_end,
                                           int32_t weekday) = 0;
  // Whether the unit and the days shown follow the provider's zoom report.
  virtual bool vbSuitZoom() const = 0;
  virtual void vDefinitSuitZoom(bool follows) = 0;

  virtual IFournisseurSelectionPlanning& PlanningProvider() const = 0;
};

}  // namespace kz
