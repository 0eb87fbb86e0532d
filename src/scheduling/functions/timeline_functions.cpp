/*
 * Puts timeline functions on top of the planning and agenda ones, adding one test: the control
 * must be a scheduler whose Timeline() holds. Each call passes through bVerifieTimeline, either
 * directly or through the fuller variant it forwards to, and only then reaches the shared
 * planning, agenda or listing code. When the test fails, the wrong control has already been
 * reported and the caller gets -1, a null array or, for void functions, no effect. No state is
 * kept here.
 */
#include "scheduling/api/scheduler_control.h"
#include "scheduling/functions/scheduler_functions.h"

namespace kz {

// A null control and one that is no ISchedulerControl both give a null cast, so they take the same
// path as a scheduler whose Timeline() is null or false. The report is made here, so callers must
// not report again.
bool CProxyFonctionsModeles::bVerifieTimeline(IControleHote* control) {
  auto* const scheduler = dynamic_cast<ISchedulerControl*>(control);
  if (scheduler && scheduler->Timeline()) return true;
  ReportWrongControl(control);
  return false;
}

void CProxyFonctionsModeles::TimelineChangeModeAffichage(IControleHote* control, int32_t constant, int32_t number) {
  if (bVerifieTimeline(control)) PlanningChangeModeAffichage(control, constant, number);
}

int32_t CProxyFonctionsModeles::nTimelineAjouteEvenementUneDate(IControleHote* control, const char16_t* resource,
                                                                const char16_t* title, const CXValeur& start) {
  // The conditional evaluates only the chosen branch, so nothing is added when the check fails. A
  // result of -1 from this line therefore comes with a report from bVerifieTimeline.
  return bVerifieTimeline(control) ? nPlanningAjouteRendezVousUneDate(control, resource, title, start) : -1;
}

int32_t CProxyFonctionsModeles::nTimelineAjouteEvenement(IControleHote* control, const char16_t* resource,
                                                         const char16_t* title, const CXValeur& start,
                                                         const CXValeur& end, const char16_t* categories) {
  return bVerifieTimeline(control) ? nPlanningAjouteRendezVous(control, resource, title, start, end, categories) : -1;
}

int32_t CProxyFonctionsModeles::nTimelineAjouteEvenementObjet(IControleHote* control, IValeurObjetVM* value) {
  return bVerifieTimeline(control) ? nAgendaAjouteRendezVousObjet(control, value) : -1;
}

Ref<ITableauVM> CProxyFonctionsModeles::pclTimelineListeEvenements(IControleHote* control) {
  // No check here: the callee does it, and a second one would report a wrong control twice. Null
  // is passed on as the resource.
  return pclTimelineListeEvenementsRessource(control, nullptr);
}

Ref<ITableauVM> CProxyFonctionsModeles::pclTimelineListeEvenementsRessource(IControleHote* control,
                                                                            const char16_t* resource) {
  // ItemKind::kTimelineEvent is what tells the shared listing code which kind of item is wanted;
  // the other list functions pass it too.
  return bVerifieTimeline(control) ? ListStored(control, resource, ItemKind::kTimelineEvent) : nullptr;
}

Ref<ITableauVM> CProxyFonctionsModeles::pclTimelineListeEvenementsRessourceDepuis(IControleHote* control,
                                                                                  const char16_t* resource,
                                                                                  const CXValeur& from) {
  // ListPeriod takes its end by pointer; the null here means that no end is given, where the
  // variant below passes the address of its own.
  return bVerifieTimeline(control) ? ListPeriod(control, resource, from, nullptr, ItemKind::kTimelineEvent) : nullptr;
}

Ref<ITableauVM> CProxyFonctionsModeles::pclTimelineListeEvenementsRessourceEntre(IControleHote* control,
                                                                                 const char16_t* resource,
                                                                                 const CXValeur& from,
                                                                                 const CXValeur& to) {
  return bVerifieTimeline(control) ? ListPeriod(control, resource, from, &to, ItemKind::kTimelineEvent) : nullptr;
}

Ref<ITableauVM> CProxyFonctionsModeles::pclTimelineListeEvenementsCourants(IControleHote* control, int32_t which) {
  return bVerifieTimeline(control) ? ListChosen(control, which, ItemKind::kTimelineEvent) : nullptr;
}

void CProxyFonctionsModeles::TimelineSupprimeEvenementSelectionne(IControleHote* control) {
  if (bVerifieTimeline(control)) AgendaSupprimeRendezVousSelectionne(control);
}

void CProxyFonctionsModeles::TimelineSupprimeEvenement(IControleHote* control, int32_t number) {
  if (bVerifieTimeline(control)) AgendaSupprimeRendezVous(control, number);
}

void CProxyFonctionsModeles::TimelineSupprimeTout(IControleHote* control) {
  if (bVerifieTimeline(control)) PlanningSupprimeTout(control);
}

int32_t CProxyFonctionsModeles::nTimelineAjouteRessource(IControleHote* control, const char16_t* name) {
  // Forwards with a null image and leaves the check to the callee, so that it runs once.
  return nTimelineAjouteRessourceValeur(control, name, nullptr);
}

int32_t CProxyFonctionsModeles::nTimelineAjouteRessourceValeur(IControleHote* control, const char16_t* name,
                                                               const CXFicheTextes* image) {
  return bVerifieTimeline(control) ? nPlanningAjouteRessourceValeur(control, name, image) : -1;
}

}  // namespace kz
