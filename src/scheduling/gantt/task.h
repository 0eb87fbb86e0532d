#pragma once

#include <cstdint>

#include "scheduling/api/gantt_model.h"
#include "scheduling/items/item.h"

namespace kz {

// The VM type TâcheGantt: a scheduled item with a duration in working hours or days, a row number and the task's own
// fields. A task of a model tells the model's listeners of each change here; nothing is checked.
class CTacheGantt final : public VmObject<CTacheGantt, ghTypeTacheGantt, CElementPlanifie>, public ITacheGantt {
 public:
  using VmObject::VmObject;
  static Ref<CTacheGantt> pclNouveau() { return MakeRef<CTacheGantt>(); }

  ITacheGantt* piTacheGantt() override { return this; }
  IDonneesRendezVous& Donnees() override { return *pclGetDonnees(); }
  IDonneesRendezVous& DonneesBis() override { return *pclGetDonnees(); }
  void CopieVers(IModeleAgenda* model, IDonneesRendezVous& target) override;

  // The durations, converted through the length of the row's working day when the task has a model. A duration value
  // gives its milliseconds; any other value is a number of hours, or of days.
  double dGetDureeHeures() const;
  void SetDureeHeures(const CXValeur& value);
  double dGetDureeJours() const;
  void SetDureeJours(const CXValeur& value);
  // The row, from 1.
  int32_t nGetNumero() const { return pclGetDonnees()->nGetRessourceNumero() + 1; }
  void SetNumero(int32_t number);
  int32_t nGetNumeroTache() const { return pclGetDonnees()->Fields().task_number; }
  void SetNumeroTache(int32_t number);
  const char16_t* pszGetTexteTache() const { return pclGetDonnees()->Fields().task_text.c_str(); }
  void SetTexteTache(const CXChaine& text);
  bool bGetJalon() const { return pclGetDonnees()->Fields().milestone; }
  void SetJalon(bool milestone);
  bool bGetDrapeauTache() const { return pclGetDonnees()->Fields().task_flag; }
  void SetDrapeauTache(bool flag);
  // The control's choice of colour reads as -1.
  int32_t nGetCouleurTache() const;
  void SetCouleurTache(int32_t colour);

  // The effective end, in the working time of the task's model.
  CXDateHeure GetFin() const override;

 private:
  // Milliseconds of a duration value, or of that many units of another value.
  static int64_t MillisecondsOf(const CXValeur& value, int64_t unit);
  void Notify(int32_t change);
};

}  // namespace kz
