/*
 * Carries out the planning functions: adding and listing entries, managing resource rows, changing
 * the time scale and setting working hours. A body first gets the agenda or planning model from
 * the control, or leaves that to the helper it calls; a null model means that the error is already
 * raised, so the body just returns. Adding and listing go through the helpers shared with the
 * other families, and several deletions go to the agenda bodies. Row indexes are 0-based in the
 * model, and a new row's number is answered 1-based.
 */
#include "scheduling/functions/scheduler_functions.h"

namespace kz {
namespace {

// Besides an omitted number, these are the two day counts that the week scale accepts.
constexpr int32_t kWorkingWeekDays = 5;
constexpr int32_t kWholeWeekDays = 7;

// The flags of a change of unit, when the control has none to give.
constexpr uint32_t kDefaultUnitFlags = 1;

}  // namespace

// Works in two steps: the control must have an agenda model, and that model must have a planning.
// A control can pass the first step and fail the second.
Ref<IModelePlanning> CProxyFonctionsModeles::pclModelePlanning(IControleHote* control) {
  const Ref<IModeleAgenda> model = pclModeleAgenda(control);
  Ref<IModelePlanning> planning = model ? model->vpiPlanning() : nullptr;
  // Without a model, pclModeleAgenda has already reported the control, so testing the model here
  // keeps the error from being raised twice.
  if (model && !planning) ReportWrongControl(control);
  return planning;
}

int32_t CProxyFonctionsModeles::nPlanningAjouteRendezVousUneDate(IControleHote* control, const char16_t* resource,
                                                                 const char16_t* title, const CXValeur& start) {
  const Ref<IModeleAgenda> model = pclModeleAgenda(control);
  CXValeur end;
  // The model chooses the end that belongs to this start. Without a model the end stays unset,
  // which does no harm because nAjouteRendezVousDates answers -1 before it looks at the dates.
  if (model) model->vFinParDefaut(start, end);
  return nAjouteRendezVousDates(model.get(), resource, title, start, end, nullptr);
}

int32_t CProxyFonctionsModeles::nPlanningAjouteRendezVous(IControleHote* control, const char16_t* resource,
                                                          const char16_t* title, const CXValeur& start,
                                                          const CXValeur& end, const char16_t* categories) {
  return nAjouteRendezVousDates(pclModeleAgenda(control).get(), resource, title, start, end, categories);
}

int32_t CProxyFonctionsModeles::nPlanningAjouteRendezVousObjet(IControleHote* control, IValeurObjetVM* value) {
  return nAgendaAjouteRendezVousObjet(control, value);
}

int32_t CProxyFonctionsModeles::nPlanningAjouteRessource(IControleHote* control, const char16_t* name) {
  return nPlanningAjouteRessourceValeur(control, name, nullptr);
}

int32_t CProxyFonctionsModeles::nPlanningAjouteRessourceValeur(IControleHote* control, const char16_t* name,
                                                               const CXFicheTextes* image) {
  const Ref<IModelePlanning> planning = pclModelePlanning(control);
  if (!planning) return -1;
  // Names must be unique among the rows, so a second row of the same name is refused before
  // anything is added. The removal and the working hours look rows up by key instead, through
  // FindResource.
  if (planning->vnIndiceRessource(name, ResourceText::kName) >= 0) {
    SignaleErreurVM(proxy_, ErrorId::kDuplicateResource, TextView(name), control->Name());
    return -1;
  }
  const int32_t index = planning->vnAjouteRessourceNom(name, kAfterLastRow);
  // The image is optional, and it can only be set once the row exists, hence after the row is
  // added.
  if (ILigneRessource* const row = planning->vpRessource(index); row && image) row->SetImage(image, proxy_.Vm());
  // The model counts from 0 and the caller from 1, so a row added at index 4 is answered as 5.
  return index + 1;
}

// Raises the error itself on an unknown key, so callers need only test for a missing index. Index
// 0 is a valid row, which is why the answer is an optional and not a plain number tested for zero.
std::optional<int32_t> CProxyFonctionsModeles::FindResource(IControleHote& control, const IModelePlanning& planning,
                                                            const char16_t* key) {
  const int32_t index = planning.vnIndiceRessource(key, ResourceText::kKey);
  if (index >= 0) return index;
  SignaleErreurVM(proxy_, ErrorId::kUnknownResource, TextView(key), control.Name());
  return std::nullopt;
}

bool CProxyFonctionsModeles::bPlanningSupprimeRessource(IControleHote* control, const char16_t* key) {
  const Ref<IModelePlanning> planning = pclModelePlanning(control);
  // The control is dereferenced only when a planning was found, and a null control never yields
  // one.
  const std::optional<int32_t> index = planning ? FindResource(*control, *planning, key) : std::nullopt;
  if (index) planning->vSupprimeRessource(*index);
  return index.has_value();
}

// Settles whether the constant and the number go together, before the planning is touched. The
// scales of several days and of integer axes accept the number as it is, because
// PlanningChangeModeAffichage uses it afterwards; the day, month and custom range scales take
// none.
std::optional<DisplayUnit> CProxyFonctionsModeles::UnitOfScale(int32_t constant, int32_t number) {
  // Reports the value that was wrong, which is the number or the constant depending on the caller.
  const auto refuse = [this](int32_t value) -> std::optional<DisplayUnit> {
    SignaleErreurVM(proxy_, ErrorId::kInvalidValue, value);
    return std::nullopt;
  };
  const auto without_number = [&](DisplayUnit unit) { return number == kDaysOmitted ? unit : refuse(number); };
  switch (constant) {
    case kDayScale: return without_number(DisplayUnit::kDay);
    case kWeekScale:
      // With the week scale, 5 gives the working week, 7 or an omitted number gives the full week,
      // and 6 is refused with 6 as the reported value.
      if (number == kWorkingWeekDays) return DisplayUnit::kWorkingWeek;
      return number == kWholeWeekDays ? DisplayUnit::kWeek : without_number(DisplayUnit::kWeek);
    case kMonthScale: return without_number(DisplayUnit::kMonth);
    case kCustomRangeScale: return without_number(DisplayUnit::kCustomRange);
    case kSomeDaysScale: return DisplayUnit::kSomeDays;
    case kSecondsScale: return DisplayUnit::kSeconds;
    case kMillisecondsScale: return DisplayUnit::kMilliseconds;
    case kMicrosecondsScale: return DisplayUnit::kMicroseconds;
    default: return refuse(constant);
  }
}

void CProxyFonctionsModeles::PlanningChangeModeAffichage(IControleHote* control, int32_t constant, int32_t number) {
  using Provider = IFournisseurSelectionPlanning;
  const Ref<IModelePlanning> planning = pclModelePlanning(control);
  const std::optional<DisplayUnit> unit = planning ? UnitOfScale(constant, number) : std::nullopt;
  // Nothing has been changed yet, so a refused scale leaves the display as it was.
  if (!unit) return;

  Provider& provider = planning->PlanningProvider();
  CXHorodatage date;
  uint32_t flags = kDefaultUnitFlags;
  // The new unit needs a date to show. The provider's selected date comes first, and the model's
  // first displayed date stands in when the provider gives none.
  if (provider.vnDateSelectionnee(date) != Provider::kProvided) {
    planning->vpiModele()->vPremiereDateAffichee(date);
  } else if (provider.vnGenre() >= Provider::kVersionWithUnitFlags) {
    // Asked only of a provider whose vnGenre reaches the version with unit flags; otherwise the
    // default flags stay.
    flags = provider.vnDrapeauxUnite();
  }
  planning->vDefinitUnite(*unit, date, flags);

  if (number == kDaysOmitted) return;
  if (unit == DisplayUnit::kSomeDays) {
    // Weeks of 5 or 7 days also arrive here with a number, but their unit already says how many
    // days to show, so the number is applied just for this unit.
    planning->vDefinitJoursUniteN(number);
  } else if (unit >= DisplayUnit::kSeconds) {
    // On an integer axis the number is the length: 500 makes both the visible part and the
    // complete axis run from 0 to 500. The test above relies on the integer units following
    // kSeconds in DisplayUnit.
    planning->vDefinitDebutAxeVisible(0);
    planning->vDefinitFinAxeVisible(number);
    planning->vDefinitAxeComplet(0, number);
  }
}

// Not an exact inverse of PlanningChangeModeAffichage: the working week and the full week both
// answer 101, while a custom range and the integer axes fall under 104 with the several days. 0
// means that there was no planning.
int32_t CProxyFonctionsModeles::nPlanningModeAffichage(IControleHote* control) {
  const Ref<IModelePlanning> planning = pclModelePlanning(control);
  if (!planning) return 0;
  switch (planning->vnUniteEffective()) {
    case DisplayUnit::kDay: return kDayScale;
    case DisplayUnit::kWorkingWeek:
    case DisplayUnit::kWeek: return kWeekScale;
    case DisplayUnit::kMonth: return kMonthScale;
    default: return kSomeDaysScale;
  }
}

CXChaine CProxyFonctionsModeles::pszPlanningHeuresAffichees(IControleHote* control) {
  const Ref<IModeleAgenda> model = pclModeleAgenda(control);
  if (!model) return {};
  // The first and last displayed hours go out as one text, with a tab between them for the caller
  // to split on.
  return model->vpPremiereHeureAffichee().pclHeureHHMM() + u"\t" + model->vpDerniereHeureAffichee().pclHeureHHMM();
}

Ref<ITableauVM> CProxyFonctionsModeles::pclPlanningListeRendezVous(IControleHote* control) {
  return ListStored(control, nullptr, ItemKind::kAppointment);
}

Ref<ITableauVM> CProxyFonctionsModeles::pclPlanningListeRendezVousRessource(IControleHote* control,
                                                                            const char16_t* resource) {
  return ListStored(control, resource, ItemKind::kAppointment);
}

Ref<ITableauVM> CProxyFonctionsModeles::pclPlanningListeRendezVousRessourceDepuis(IControleHote* control,
                                                                                  const char16_t* resource,
                                                                                  const CXValeur& from) {
  // The null end makes ListPeriod ask the model for its default end of the period.
  return ListPeriod(control, resource, from, nullptr, ItemKind::kAppointment);
}

Ref<ITableauVM> CProxyFonctionsModeles::pclPlanningListeRendezVousRessourceEntre(IControleHote* control,
                                                                                 const char16_t* resource,
                                                                                 const CXValeur& from,
                                                                                 const CXValeur& to) {
  return ListPeriod(control, resource, from, &to, ItemKind::kAppointment);
}

Ref<ITableauVM> CProxyFonctionsModeles::pclPlanningListeRendezVousCourants(IControleHote* control, int32_t which) {
  return ListChosen(control, which, ItemKind::kAppointment);
}

void CProxyFonctionsModeles::PlanningDefinitPremiereDate(IControleHote* control, const char16_t* date) {
  // The planning is fetched just as a check, which raises the error for a control of another kind;
  // the date itself is handled by the agenda body.
  if (pclModelePlanning(control)) AgendaDefinitPremiereDate(control, date);
}

void CProxyFonctionsModeles::PlanningSupprimeRendezVousSelectionne(IControleHote* control) {
  AgendaSupprimeRendezVousSelectionne(control);
}

void CProxyFonctionsModeles::PlanningSupprimeRendezVous(IControleHote* control, int32_t number) {
  AgendaSupprimeRendezVous(control, number);
}

void CProxyFonctionsModeles::PlanningSupprimeTout(IControleHote* control) {
  const Ref<IModelePlanning> planning = pclModelePlanning(control);
  // Leaving before the first deletion means that an agenda without a planning keeps its entries.
  if (!planning) return;
  AgendaSupprimeTout(control);
  planning->vSupprimeToutesRessources();
}

void CProxyFonctionsModeles::PlanningDefinitValeurPeriodeRessource(IControleHote* control, const char16_t* from,
                                                                   const char16_t* to, const char16_t* resource,
                                                                   int32_t value) {
  if (const Ref<IModelePlanning> planning = pclModelePlanning(control)) {
    planning->vpiModele()->vbDefinitValeurPeriode(from, to, resource, value, Error());
  }
}

void CProxyFonctionsModeles::PlanningDefinitHorairesTravailRessource(IControleHote* control, const char16_t* resource,
                                                                     const char16_t* start, const char16_t* end,
                                                                     const char16_t* second_start,
                                                                     const char16_t* second_end, int32_t weekday) {
  const Ref<IModelePlanning> planning = pclModelePlanning(control);
  if (!planning) return;
  // Times and weekday are checked before the row is looked up, so with a bad time and an unknown
  // resource the time is what gets reported. The result is the model's weekday number, not the
  // caller's.
  const std::optional<int32_t> day = CheckWorkingHours(start, end, second_start, second_end, weekday);
  if (!day) return;
  // A null resource sets the hours of the planning as a whole, and a given one sets those of its
  // row alone.
  if (!resource) {
    planning->vDefinitHorairesTravailJour(start, end, second_start, second_end, *day);
  } else if (const std::optional<int32_t> index = FindResource(*control, *planning, resource)) {
    planning->vDefinitHorairesJourRessource(*index, start, end, second_start, second_end, *day);
  }
}

void CProxyFonctionsModeles::PlanningDefinitHorairesTravail(IControleHote* control, const char16_t* start,
                                                            const char16_t* end, const char16_t* second_start,
                                                            const char16_t* second_end, int32_t weekday) {
  PlanningDefinitHorairesTravailRessource(control, nullptr, start, end, second_start, second_end, weekday);
}

}  // namespace kz
