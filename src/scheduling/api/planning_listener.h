#pragma once

#include <cstdint>

#include "foundation/core/ref.h"
#include "foundation/time/time_stamp.h"

namespace kz {

class ILigneRessource;

// What a planning's time scale shows. A loaded image may hold any other number.
enum class DisplayUnit : int32_t {
  kDay = 0,
  kWorkingWeek = 1,
  kWeek = 2,
  kMonth = 3,
  kCustomRange = 4,  // From the first entry to the last.
  kSomeDays = 5,
  // On these three axes, a position is an integer.
  kSeconds = 6,
  kMilliseconds = 7,
  kMicroseconds = 8,
};

// What a Ressource reports of its row.
enum class ResourceChange : int32_t { kColour = 1021, kSecondColourOrWidth = 1022, kHeight = 1023 };

// How a control hears of the changes of its rows, its time scale and its links. Each call comes from inside the
// changing operation, after the change. A listener overrides what it needs.
class IEcouteurPlanning : public virtual Counted {
 public:
  virtual int vnGenre() const { return 3; }

  virtual void vSurRessourceAjoutee(ILigneRessource&, int32_t /*position*/) {}
  virtual void vSurRessourceSupprimee(ILigneRessource&) {}
  virtual void vSurRessourcesVidees() {}
  // Each row comes with its new position.
  virtual void vSurRessourcesEchangees(ILigneRessource&, int32_t /*position*/, ILigneRessource& /*other*/,
                                       int32_t /*other_position*/) {}
  virtual void vSurRessourceDeplacee(ILigneRessource&, int32_t /*from*/, int32_t /*to*/) {}
  // The units are the effective ones.
  virtual void vSurUnite(DisplayUnit /*old_unit*/, DisplayUnit /*unit*/, const CXHorodatage& /*date*/,
                         uint32_t /*flags*/) {}
  virtual void vSurJoursUniteN(int32_t /*old_days*/, int32_t /*days*/) {}
  virtual void vSurModeHeuresVisibles(int32_t /*old_mode*/, int32_t /*mode*/) {}
  virtual void vSurChangementRessource(ResourceChange) {}

  // From a Gantt model only.
  virtual void vSurRecalcul() {}
  // A link was added or changed.
  virtual void vSurLiens() {}
  virtual void vSurLiensSupprimes() {}
  virtual void vSurIndisponibilite() {}
  virtual void vSurHorairesLigne(int32_t /*row*/) {}

  // The working hours of some row were set.
  virtual void vSurHorairesRessource() {}
};

// How much room a control has: `width / day_width` days fit.
struct ZoomReport {
  double day_width = 0;
  int32_t width = 0;
  int32_t unused = 0;
};

// How a planning model asks its control what it shows. As it stands, it knows of nothing.
class IFournisseurSelectionPlanning : public virtual Counted {
 public:
  // The first version that is asked each of the last three questions.
  static constexpr int kVersionWithUnitFlags = 2;
  static constexpr int kVersionWithHolidays = 3;
  static constexpr int kVersionWithZoom = 4;

  static constexpr int kProvided = 0;
  static constexpr int kNothing = 1;

  virtual int vnGenre() const { return kVersionWithZoom; }
  // Answers kProvided when it wrote the date.
  virtual int vnDateSelectionnee(CXHorodatage& /*date*/) { return kNothing; }
  // The flags that go to the listeners with a change of unit.
  virtual uint32_t vnDrapeauxUnite() { return 0; }
  // Whether nobody works on that day.
  virtual bool vbJourNonOuvre(const CXHorodatage& /*day*/) { return false; }
  virtual bool vbZoom(ZoomReport& /*report*/) { return false; }
};

}  // namespace kz
