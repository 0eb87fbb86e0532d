#pragma once

#include <cstdint>
#include <optional>

#include "component/module/function_proxy.h"
#include "component/object/any_text.h"
#include "component/object/control.h"
#include "component/value/value.h"
#include "foundation/text/byte_string.h"
#include "scheduling/api/agenda_model.h"
#include "scheduling/api/item.h"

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
  // The type of the values that a listing answers.
  enum class ItemKind { kAppointment = 0, kTimelineEvent = 1, kGanttTask = 2 };

  CXError* Error() const { return proxy_.pclErreur(); }
  // The control's model. Null, with an error, when it has none.
  Ref<IModeleAgenda> pclModeleAgenda(IControleHote* control);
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

  void ICalImporteDansModele(IModeleAgenda* model, const char16_t* resource, const AnyText& text);
  CXChaineAnsi ICalExporteModele(IModeleAgenda* model, const char16_t* resource, const CXDateHeure* from,
                                 const CXDateHeure* to);

  CProxyComposanteModeles& proxy_;
};

}  // namespace kz
