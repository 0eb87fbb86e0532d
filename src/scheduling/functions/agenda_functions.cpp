/*
 * Carries out the agenda functions of the language on the model of a control. Each one first asks
 * for the model with pclModeleAgenda and gives up quietly when there is none, or passes the
 * control on to a helper shared with the other schedulers. Values are checked and translated on
 * the way: entry numbers count from 1 in the language and from 0 in the model, and display modes
 * have their own numbering. A refused value raises an error through the proxy and leaves the model
 * untouched.
 */
#include "scheduling/functions/scheduler_functions.h"
#include "scheduling/items/record.h"

namespace kz {
namespace {

// The display modes of the language.
enum LanguageMode : int32_t { kDayView = 0, kWeekView = 1, kWorkingWeekView = 2, kMonthView = 3 };
// A week view of one day is refused; kDayView serves for that.
constexpr int32_t kFewestWeekDays = 2;
constexpr int32_t kWorkingWeekDays = 5;
constexpr int32_t kWholeWeekDays = 7;

// The gaps in the numbering matter: 1, 3 and 4 are no selectors and raise an error in
// pszAgendaDateAffichee.
enum DisplayedDate : int32_t { kFirstDate = 0, kLastDate = 2, kDisplayedMonth = 5 };

}  // namespace

int32_t CProxyFonctionsModeles::nAgendaAjouteRendezVousUneHeure(IControleHote* control, const char16_t* title,
                                                                const CXDateHeure& start) {
  // The end is a copy moved on by one hour, so a start at 23:30 gives an end at 00:30 on the next
  // day.
  CXDateHeure end = start;
  end.bAjouteMillisecondes(kMillisecondsPerHour);
  return nAgendaAjouteRendezVous(control, title, start, end, nullptr);
}

int32_t CProxyFonctionsModeles::nAgendaAjouteRendezVous(IControleHote* control, const char16_t* title,
                                                        const CXDateHeure& start, const CXDateHeure& end,
                                                        const char16_t* categories) {
  // The null stands where a planning would name its row, since an agenda has none.
  return nAjouteRendezVousDates(pclModeleAgenda(control).get(), nullptr, title, CXValeur::DateTime(start),
                                CXValeur::DateTime(end), categories);
}

// Answers the 1-based number of the new entry, or -1 for no model, a value that is no item, a
// start after the end, or a refusal by the model.
int32_t CProxyFonctionsModeles::nAgendaAjouteRendezVousObjet(IControleHote* control, IValeurObjetVM* value) {
  const Ref<IModeleAgenda> model = pclModeleAgenda(control);
  IElementPlanifie* const item = value ? value->piObjet()->piElementPlanifie() : nullptr;
  if (!model || !item) return -1;

  // The item is exported to a scratch record first, so that its dates can be compared as they take
  // effect in this model before anything is added.
  CDonneesRendezVous trial;
  item->ExporteVers(*model, trial);
  // Only a start strictly after the end is refused; an entry whose start equals its end passes.
  if (nCompareDateHeure(trial.pGetDebutEffectif(), trial.pGetFinEffective(nullptr)) > 0) {
    SignaleErreurVM(proxy_, ErrorId::kStartAfterEnd);
    return -1;
  }
  const int32_t index = model->vnAjouteElement(*item, nullptr, kAddedByLanguage, Error());
  // Index 0 becomes number 1, while a negative index becomes plain -1 rather than being shifted to
  // 0.
  return index < 0 ? -1 : index + 1;
}

// The number of days counts for kWeekView alone; the other modes ignore it.
void CProxyFonctionsModeles::AgendaChangeModeAffichage(IControleHote* control, int32_t mode, int32_t days) {
  const Ref<IModeleAgenda> model = pclModeleAgenda(control);
  if (!model) return;
  switch (mode) {
    case kDayView: return model->vDefinitModeAffichage(AgendaMode::kDay);
    case kWeekView:
      // The omitted marker has to be replaced before the range test, which accepts 2 to 7.
      if (days == kDaysOmitted) days = kWholeWeekDays;
      if (days < kFewestWeekDays || days > kWholeWeekDays) return SignaleErreurVM(proxy_, ErrorId::kInvalidValue, days);
      return model->vDefinitModeEtJours(AgendaMode::kWeek, days);
    case kWorkingWeekView: return model->vDefinitModeEtJours(AgendaMode::kWeek, kWorkingWeekDays);
    case kMonthView: return model->vDefinitModeAffichage(AgendaMode::kMonth);
    default: return SignaleErreurVM(proxy_, ErrorId::kInvalidValue, mode);
  }
}

// The reverse of AgendaChangeModeAffichage, with -1 when there is no model.
int32_t CProxyFonctionsModeles::nAgendaModeAffichage(IControleHote* control) {
  const Ref<IModeleAgenda> model = pclModeleAgenda(control);
  if (!model) return -1;
  switch (model->vnModeAffichage()) {
    case AgendaMode::kDay: return kDayView;
    // The model knows one week mode only, so the number of days tells the two views apart. A week
    // set with kWeekView and 5 days therefore reads back as kWorkingWeekView, and one of 6 days as
    // kWeekView.
    case AgendaMode::kWeek: return model->vnNombreJours() == kWorkingWeekDays ? kWorkingWeekView : kWeekView;
    case AgendaMode::kMonth: return kMonthView;
    default: return kWeekView;
  }
}

void CProxyFonctionsModeles::AgendaDefinitHeuresAffichees(IControleHote* control, const char16_t* first,
                                                          const char16_t* last) {
  const Ref<IModeleAgenda> model = pclModeleAgenda(control);
  // Both times are checked before the model sees either, so a bad one changes nothing.
  if (model && CheckTimes(first, last)) model->vbDefinitHeuresAffichees(first, last);
}

void CProxyFonctionsModeles::AgendaDefinitPremiereDate(IControleHote* control, const char16_t* date) {
  if (const Ref<IModeleAgenda> model = pclModeleAgenda(control)) SetFirstDate(*model, date, kDateSetByLanguage);
}

// Answers an empty text when there is no model or the selector is unknown.
CXChaine CProxyFonctionsModeles::pszAgendaDateAffichee(IControleHote* control, int32_t selector) {
  const Ref<IModeleAgenda> model = pclModeleAgenda(control);
  if (!model) return {};
  CXHorodatageTexte date;
  CXHorodatage end;
  switch (selector) {
    // The range is asked for its start alone; the end is not used afterwards.
    case kFirstDate: model->vPlageAffichee(date, end); break;
    case kLastDate: model->vDerniereDateAffichee(date); break;
    case kDisplayedMonth: date = model->vpMoisAffiche(); break;
    default: SignaleErreurVM(proxy_, ErrorId::kInvalidValue, selector); return {};
  }
  return date.pszDate();
}

// Clears the entries and then the periods, which the model removes by a separate operation.
// GanttSupprimeTout builds on this one.
void CProxyFonctionsModeles::AgendaSupprimeTout(IControleHote* control) {
  const Ref<IModeleAgenda> model = pclModeleAgenda(control);
  if (!model) return;
  model->vSupprimeTout();
  model->vVidePeriodes();
}

Ref<ITableauVM> CProxyFonctionsModeles::pclAgendaListeRendezVous(IControleHote* control) {
  return ListStored(control, nullptr, ItemKind::kAppointment);
}

// The null in place of an end leaves the period open; pclAgendaListeRendezVousEntre passes a real
// one.
Ref<ITableauVM> CProxyFonctionsModeles::pclAgendaListeRendezVousDepuis(IControleHote* control,
                                                                       const CXDateHeure& from) {
  return ListPeriod(control, nullptr, CXValeur::DateTime(from), nullptr, ItemKind::kAppointment);
}

Ref<ITableauVM> CProxyFonctionsModeles::pclAgendaListeRendezVousEntre(IControleHote* control, const CXDateHeure& from,
                                                                      const CXDateHeure& to) {
  // Held in a local because ListPeriod takes the end by address.
  const CXValeur end = CXValeur::DateTime(to);
  return ListPeriod(control, nullptr, CXValeur::DateTime(from), &end, ItemKind::kAppointment);
}

Ref<ITableauVM> CProxyFonctionsModeles::pclAgendaListeRendezVousCourant(IControleHote* control, int32_t which) {
  return ListChosen(control, which, ItemKind::kAppointment);
}

void CProxyFonctionsModeles::AgendaSupprimeRendezVousSelectionne(IControleHote* control) {
  const Ref<IModeleAgenda> model = pclModeleAgenda(control);
  IDonneesRendezVous* entry = nullptr;
  // Both tests are needed: the provider must say that it answered, and it must have given an
  // entry. No selection is no error.
  if (model && model->SelectionProvider().vnRendezVousSelectionne(entry) == IFournisseurSelection::kProvided && entry) {
    model->vSupprimeRendezVous(model->vnIndiceRendezVous(*entry), true);
  }
}

void CProxyFonctionsModeles::AgendaSupprimeRendezVous(IControleHote* control, int32_t number) {
  const Ref<IModeleAgenda> model = pclModeleAgenda(control);
  // Number 1 is index 0. The subtraction is done in 64 bits because the smallest 32-bit number
  // minus 1 would overflow, which is undefined for signed integers.
  const auto index = static_cast<int32_t>(int64_t{number} - 1);
  // The index is checked before the removal, and a bad one is reported through Error().
  if (model && model->vbVerifieIndice(index, Error())) model->vSupprimeRendezVous(index, true);
}

void CProxyFonctionsModeles::AgendaDefinitValeurPeriode(IControleHote* control, const char16_t* from,
                                                        const char16_t* to, int32_t value) {
  if (const Ref<IModeleAgenda> model = pclModeleAgenda(control)) {
    model->vbDefinitValeurPeriode(from, to, {}, value, Error());
  }
}

void CProxyFonctionsModeles::AgendaDefinitHorairesTravail(IControleHote* control, const char16_t* start,
                                                          const char16_t* end, const char16_t* second_start,
                                                          const char16_t* second_end, int32_t weekday) {
  const Ref<IModeleAgenda> model = pclModeleAgenda(control);
  if (!model) return;
  // CheckWorkingHours answers the day in the model's numbering, or nothing when a value is
  // refused. The test is on the optional and not on the day, so Sunday, which is 0, still goes
  // through.
  if (const std::optional<int32_t> day = CheckWorkingHours(start, end, second_start, second_end, weekday)) {
    model->vDefinitHorairesTravailJour(start, end, second_start, second_end, *day);
  }
}

}  // namespace kz
