/*
 * Turns each notification of a planning model into a name in a log, which the owner takes later to
 * see what was notified and in which order. The arguments are dropped, so two calls for different
 * rows leave equal entries.
 */
#pragma once

#include "host/controls/agenda_log.h"
#include "scheduling/api/planning_listener.h"

namespace kz::host {

// Listens to the rows, the time scale and the links of a model where a real control would repaint.
class PlanningLog : public IEcouteurPlanning, public NotificationLog {
 public:
  // __func__ is the bare name of the method, without class or parameters. The log therefore holds
  // exactly the names spelled here, and renaming a method changes what readers of the log find.
  void vSurRessourceAjoutee(ILigneRessource&, int32_t) override { Note(__func__); }
  void vSurRessourceSupprimee(ILigneRessource&) override { Note(__func__); }
  void vSurRessourcesVidees() override { Note(__func__); }
  void vSurRessourcesEchangees(ILigneRessource&, int32_t, ILigneRessource&, int32_t) override { Note(__func__); }
  void vSurRessourceDeplacee(ILigneRessource&, int32_t, int32_t) override { Note(__func__); }
  void vSurUnite(DisplayUnit, DisplayUnit, const CXHorodatage&, uint32_t) override { Note(__func__); }
  void vSurJoursUniteN(int32_t, int32_t) override { Note(__func__); }
  void vSurModeHeuresVisibles(int32_t, int32_t) override { Note(__func__); }
  void vSurChangementRessource(ResourceChange) override { Note(__func__); }
  void vSurRecalcul() override { Note(__func__); }
  void vSurLiens() override { Note(__func__); }
  void vSurLiensSupprimes() override { Note(__func__); }
  void vSurIndisponibilite() override { Note(__func__); }
  void vSurHorairesLigne(int32_t) override { Note(__func__); }
  void vSurHorairesRessource() override { Note(__func__); }
};

}  // namespace kz::host
