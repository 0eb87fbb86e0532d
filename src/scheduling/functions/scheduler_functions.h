#pragma once

#include <cstdint>
#include <optional>

#include "component/module/function_proxy.h"
#include "component/object/any_text.h"
#include "component/object/control.h"
#include "component/value/value.h"
#include "foundation/text/byte_string.h"
#include "scheduling/api/agenda_model.h"
#include "scheduling/api/gantt_model.h"
#include "scheduling/api/item.h"
#include "scheduling/api/planning_model.h"

namespace kz {

// The bodies of the scheduler functions, made for the time of one call. They lie in one file for each family.
//
// A body that fails raises its error on the proxy and answers -1, null or an empty text. Numbers are 1-based here, and
// a null text is empty.
class CProxyFonctionsModeles {
 public:
  // What a stub passes for a number of days that the call leaves out.
  static constexpr int32_t kDaysOmitted = -1;

  explicit CProxyFonctionsModeles(CProxyComposanteModeles& proxy) : proxy_(proxy) {}

  // Agenda.
  int32_t nAgendaAjouteRendezVousUneHeure(IControleHote* control, const char16_t* title, const CXDateHeure& start);
  int32_t nAgendaAjouteRendezVous(IControleHote* control, const char16_t* title, const CXDateHeure& start,
                                  const CXDateHeure& end, const char16_t* categories);
  int32_t nAgendaAjouteRendezVousObjet(IControleHote* control, IValeurObjetVM* value);
  void AgendaChangeModeAffichage(IControleHote* control, int32_t mode, int32_t days);
  int32_t nAgendaModeAffichage(IControleHote* control);
  void AgendaDefinitHeuresAffichees(IControleHote* control, const char16_t* first, const char16_t* last);
  void AgendaDefinitPremiereDate(IControleHote* control, const char16_t* date);
  CXChaine pszAgendaDateAffichee(IControleHote* control, int32_t selector);
  void AgendaSupprimeTout(IControleHote* control);
  Ref<ITableauVM> pclAgendaListeRendezVous(IControleHote* control);
  Ref<ITableauVM> pclAgendaListeRendezVousDepuis(IControleHote* control, const CXDateHeure& from);
  Ref<ITableauVM> pclAgendaListeRendezVousEntre(IControleHote* control, const CXDateHeure& from, const CXDateHeure& to);
  Ref<ITableauVM> pclAgendaListeRendezVousCourant(IControleHote* control, int32_t which);
  void AgendaSupprimeRendezVousSelectionne(IControleHote* control);
  void AgendaSupprimeRendezVous(IControleHote* control, int32_t number);
  void AgendaDefinitValeurPeriode(IControleHote* control, const char16_t* from, const char16_t* to, int32_t value);
  void AgendaDefinitHorairesTravail(IControleHote* control, const char16_t* start, const char16_t* end,
                                    const char16_t* second_start, const char16_t* second_end, int32_t weekday);

  // Planning. A start or an end is a date-time, or a position on an integer axis.
  int32_t nPlanningAjouteRendezVousUneDate(IControleHote* control, const char16_t* resource, const char16_t* title,
                                           const CXValeur& start);
  int32_t nPlanningAjouteRendezVous(IControleHote* control, const char16_t* resource, const char16_t* title,
                                    const CXValeur& start, const CXValeur& end, const char16_t* categories);
  int32_t nPlanningAjouteRendezVousObjet(IControleHote* control, IValeurObjetVM* value);
  int32_t nPlanningAjouteRessource(IControleHote* control, const char16_t* name);
  int32_t nPlanningAjouteRessourceValeur(IControleHote* control, const char16_t* name, const CXFicheTextes* image);
  // `number` is the days to show, or the length of an integer axis.
  void PlanningChangeModeAffichage(IControleHote* control, int32_t constant, int32_t number);
  int32_t nPlanningModeAffichage(IControleHote* control);
  CXChaine pszPlanningHeuresAffichees(IControleHote* control);
  Ref<ITableauVM> pclPlanningListeRendezVous(IControleHote* control);
  Ref<ITableauVM> pclPlanningListeRendezVousRessource(IControleHote* control, const char16_t* resource);
  Ref<ITableauVM> pclPlanningListeRendezVousRessourceDepuis(IControleHote* control, const char16_t* resource,
                                                            const CXValeur& from);
  Ref<ITableauVM> pclPlanningListeRendezVousRessourceEntre(IControleHote* control, const char16_t* resource,
                                                           const CXValeur& from, const CXValeur& to);
  Ref<ITableauVM> pclPlanningListeRendezVousCourants(IControleHote* control, int32_t which);
  void PlanningDefinitPremiereDate(IControleHote* control, const char16_t* date);
  void PlanningSupprimeRendezVousSelectionne(IControleHote* control);
  void PlanningSupprimeRendezVous(IControleHote* control, int32_t number);
  bool bPlanningSupprimeRessource(IControleHote* control, const char16_t* key);
  void PlanningSupprimeTout(IControleHote* control);
  void PlanningDefinitValeurPeriodeRessource(IControleHote* control, const char16_t* from, const char16_t* to,
                                             const char16_t* resource, int32_t value);
  void PlanningDefinitHorairesTravailRessource(IControleHote* control, const char16_t* resource, const char16_t* start,
                                               const char16_t* end, const char16_t* second_start,
                                               const char16_t* second_end, int32_t weekday);
  void PlanningDefinitHorairesTravail(IControleHote* control, const char16_t* start, const char16_t* end,
                                      const char16_t* second_start, const char16_t* second_end, int32_t weekday);

  // Timeline: the same, on a timeline control only.
  void TimelineChangeModeAffichage(IControleHote* control, int32_t constant, int32_t number);
  int32_t nTimelineAjouteEvenementUneDate(IControleHote* control, const char16_t* resource, const char16_t* title,
                                          const CXValeur& start);
  int32_t nTimelineAjouteEvenement(IControleHote* control, const char16_t* resource, const char16_t* title,
                                   const CXValeur& start, const CXValeur& end, const char16_t* categories);
  int32_t nTimelineAjouteEvenementObjet(IControleHote* control, IValeurObjetVM* value);
  Ref<ITableauVM> pclTimelineListeEvenements(IControleHote* control);
  Ref<ITableauVM> pclTimelineListeEvenementsRessource(IControleHote* control, const char16_t* resource);
  Ref<ITableauVM> pclTimelineListeEvenementsRessourceDepuis(IControleHote* control, const char16_t* resource,
                                                            const CXValeur& from);
  Ref<ITableauVM> pclTimelineListeEvenementsRessourceEntre(IControleHote* control, const char16_t* resource,
                                                           const CXValeur& from, const CXValeur& to);
  Ref<ITableauVM> pclTimelineListeEvenementsCourants(IControleHote* control, int32_t which);
  void TimelineSupprimeEvenementSelectionne(IControleHote* control);
  void TimelineSupprimeEvenement(IControleHote* control, int32_t number);
  void TimelineSupprimeTout(IControleHote* control);
  int32_t nTimelineAjouteRessource(IControleHote* control, const char16_t* name);
  int32_t nTimelineAjouteRessourceValeur(IControleHote* control, const char16_t* name, const CXFicheTextes* image);

  // Gantt. Task ids are texts; rows and weekdays are numbered as in the language.
  void GanttRecalcule(IControleHote* control);
  void GanttSupprimeTacheSelectionnee(IControleHote* control);
  void GanttSupprimeTache(IControleHote* control, const char16_t* id);
  void GanttSupprimeTout(IControleHote* control);
  Ref<IValeurObjetVM> pclGanttTache(IControleHote* control, const char16_t* id);
  void GanttChangeModeAffichage(IControleHote* control, int32_t constant, int32_t number);
  void GanttDefinitJourOuvre(IControleHote* control, int32_t weekday, bool working);
  void GanttAppliqueDate(IControleHote* control, const char16_t* date);
  Ref<ITableauVM> pclGanttListeTaches(IControleHote* control);
  Ref<ITableauVM> pclGanttListeTachesDepuis(IControleHote* control, const CXDateHeure& from);
  Ref<ITableauVM> pclGanttListeTachesEntre(IControleHote* control, const CXDateHeure& from, const CXDateHeure& to);
  Ref<ITableauVM> pclGanttListeTachesCourantes(IControleHote* control, int32_t which);
  void GanttAjouteLien(IControleHote* control, const char16_t* first, const char16_t* second, int32_t kind);
  void GanttAjouteLienObjet(IControleHote* control, CXObjetBase* link);
  Ref<ITableauVM> pclGanttListeLiens(IControleHote* control, int32_t which, const char16_t* id);
  void GanttSupprimeLiensTache(IControleHote* control, const char16_t* id);
  void GanttSupprimeLien(IControleHote* control, const char16_t* first, const char16_t* second);
  void GanttSupprimeLienObjet(IControleHote* control, CXObjetBase* link);
  void GanttDefinitHeuresAffichees(IControleHote* control, const char16_t* first, const char16_t* last);
  int32_t nGanttAjouteTache(IControleHote* control, CXObjetBase* task);
  void GanttDefinitPeriodeRessource(IControleHote* control, int32_t row, const char16_t* from, const char16_t* to);
  // The second range is left out when either of its texts is null.
  void GanttDefinitHorairesRessource(IControleHote* control, int32_t row, const char16_t* start, const char16_t* end,
                                     const char16_t* second_start, const char16_t* second_end);

  // iCalendar.
  Ref<ITableauVM> pclICalVersRendezVous(const AnyText& text);
  CXChaineAnsi ICalDepuisTableauRendezVous(ITableauVM* array);
  CXChaineAnsi ICalDepuisRendezVous(IValeurObjetVM* value);
  void ICalImporteDansControleRessource(IControleHote* control, const char16_t* resource, const AnyText& text);
  void ICalImporteDansControle(IControleHote* control, const AnyText& text);
  CXChaineAnsi ICalExporteControle(IControleHote* control);
  CXChaineAnsi ICalExporteControleDepuis(IControleHote* control, const CXDateHeure& from);
  CXChaineAnsi ICalExporteControleEntre(IControleHote* control, const CXDateHeure& from, const CXDateHeure& to);
  CXChaineAnsi ICalExporteControleRessource(IControleHote* control, const char16_t* resource);
  CXChaineAnsi ICalExporteControleRessourceDepuis(IControleHote* control, const char16_t* resource,
                                                  const CXDateHeure& from);
  CXChaineAnsi ICalExporteControleRessourceEntre(IControleHote* control, const char16_t* resource,
                                                 const CXDateHeure& from, const CXDateHeure& to);

 private:
  // The language's constants for what a time scale shows.
  enum ScaleConstant : int32_t {
    kDayScale = 100,
    kWeekScale = 101,
    kMonthScale = 102,
    kCustomRangeScale = 103,
    kSomeDaysScale = 104,
    kSecondsScale = 150,
    kMillisecondsScale = 151,
    kMicrosecondsScale = 152,
  };

  // The type of the values that a listing answers.
  enum class ItemKind { kAppointment = 0, kTimelineEvent = 1, kGanttTask = 2 };

  CXError* Error() const { return proxy_.pclErreur(); }
  // Each raises an error, and answers null or false, when the control is not of that kind.
  Ref<IModeleAgenda> pclModeleAgenda(IControleHote* control);
  Ref<IModelePlanning> pclModelePlanning(IControleHote* control);
  bool bVerifieTimeline(IControleHote* control);
  Ref<IModeleGantt> pclModeleGantt(IControleHote* control);
  // The link of a LienGantt; raises an error when the object is none.
  ILienGantt* LinkOf(CXObjetBase* object);
  void ReportWrongControl(IControleHote* control);

  // What every family does in the same way. A null resource stands for none, or in a listing for all.
  int32_t nAjouteRendezVousDates(IModeleAgenda* model, const char16_t* resource, const char16_t* title,
                                 const CXValeur& start, const CXValeur& end, const char16_t* categories);
  Ref<ITableauVM> ListStored(IControleHote* control, const char16_t* resource, ItemKind kind);
  // Without `to`, the period ends at the model's default.
  Ref<ITableauVM> ListPeriod(IControleHote* control, const char16_t* resource, const CXValeur& from, const CXValeur* to,
                             ItemKind kind);
  Ref<ITableauVM> ListChosen(IControleHote* control, int32_t which, ItemKind kind);
  Ref<ITableauVM> ToValues(IModeleAgenda& model, const EntryList& entries, ItemKind kind);
  void SetFirstDate(IModeleAgenda& model, TextView date, uint32_t origin);
  // Each raises its error when it fails.
  bool CheckTimes(TextView first, TextView second);
  // Checks the texts of working hours and answers the model's number for the language's weekday, of which 0 is the
  // default day and 7 is Sunday.
  std::optional<int32_t> CheckWorkingHours(TextView start, TextView end, TextView second_start, TextView second_end,
                                           int32_t weekday);
  std::optional<DisplayUnit> UnitOfScale(int32_t constant, int32_t number);
  // The index of the row with that key.
  std::optional<int32_t> FindResource(IControleHote& control, const IModelePlanning& planning, const char16_t* key);

  void ICalImporteDansModele(IModeleAgenda* model, const char16_t* resource, const AnyText& text);
  CXChaineAnsi ICalExporteModele(IModeleAgenda* model, const char16_t* resource, const CXDateHeure* from,
                                 const CXDateHeure* to);

  CProxyComposanteModeles& proxy_;
};

}  // namespace kz
