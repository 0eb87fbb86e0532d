/*
 * Holds what the scheduler families share: finding a control's model, adding an entry by its
 * dates, listing entries as language values, and checking dates and hours. The three listings
 * differ in how they gather an EntryList, from the stored entries, a period or the selection
 * provider, and then meet in ToValues, which wraps each entry in a value of the requested kind.
 * Errors are raised on the proxy where they are found, so a caller that gets null, -1 or no value
 * has nothing to add.
 */
#include "scheduling/functions/scheduler_functions.h"

#include <new>

#include "component/object/type_handles.h"
#include "component/value/operators.h"
#include "scheduling/agenda/agenda_model.h"
#include "scheduling/api/scheduler_control.h"
#include "scheduling/factories/planning_factory.h"
#include "scheduling/hours/week_hours.h"

namespace kz {
namespace {

// Which entry a program asks the control for.
constexpr int32_t kSelectedEntry = 0;
constexpr int32_t kCurrentEntry = 1;

// Pairs the type of a listing's array with the factory method that makes its elements. The table
// below is indexed by the number of ItemKind, so its order must follow that enum.
struct ItemType {
  const TypeHandle& handle;
  // The pointer type is taken from one creator, so each creator in the table must have that same
  // signature.
  decltype(&CFabriqueModeleBase::pclCreeRendezVousVM) create;
};

// By item kind.
constexpr ItemType kItemTypes[] = {
    {ghTypeRendezVous, &CFabriqueModeleBase::pclCreeRendezVousVM},
    {ghTypeEvenementTimeline, &CFabriqueModeleBase::pclCreeEvenementTimelineVM},
    {ghTypeTacheGantt, &CFabriqueModeleBase::pclCreeTacheGanttVM},
};

}  // namespace

Ref<IModeleAgenda> CProxyFonctionsModeles::pclModeleAgenda(IControleHote* control) {
  // dynamic_cast answers null for a null control, so a missing control, one of another kind and
  // one without a model all end in the same report.
  auto* const scheduler = dynamic_cast<ISchedulerControl*>(control);
  Ref<IModeleAgenda> model = scheduler ? scheduler->Model() : nullptr;
  if (!model) ReportWrongControl(control);
  return model;
}

void CProxyFonctionsModeles::ReportWrongControl(IControleHote* control) {
  proxy_.ReportWrongControl(control ? control->Name() : CXChaine());
}

int32_t CProxyFonctionsModeles::nAjouteRendezVousDates(IModeleAgenda* model, const char16_t* resource,
                                                       const char16_t* title, const CXValeur& start,
                                                       const CXValeur& end, const char16_t* categories) {
  if (!model) return -1;
  // Values that cannot be compared are not refused here; they go on to the model as they are.
  if (int32_t reversed = 0; !IsValueFailure(nSuperieurValeurs(start, end, reversed)) && reversed) {
    SignaleErreurVM(proxy_, ErrorId::kStartAfterEnd);
    return -1;
  }
  const int32_t index = model->vnAjouteRendezVous(title, start, end, kDefaultEntryColour, categories, resource,
                                                  kAddedByLanguage, Error());
  // Index 0 becomes number 1, while a negative index becomes -1 and not 0.
  return index < 0 ? -1 : index + 1;
}

Ref<ITableauVM> CProxyFonctionsModeles::ListStored(IControleHote* control, const char16_t* resource, ItemKind kind) {
  const Ref<IModeleAgenda> model = pclModeleAgenda(control);
  if (!model) return nullptr;
  EntryList entries;
  model->vListeRendezVous(resource, entries);
  return ToValues(*model, entries, kind);
}

Ref<ITableauVM> CProxyFonctionsModeles::ListPeriod(IControleHote* control, const char16_t* resource,
                                                   const CXValeur& from, const CXValeur* to, ItemKind kind) {
  const Ref<IModeleAgenda> model = pclModeleAgenda(control);
  if (!model) return nullptr;
  CXValeur open_end;
  // open_end is filled only when the caller gave no end, and it is read only in that case.
  if (!to) model->vFinListeParDefaut(from, open_end);
  CXHorodatage first, last;
  if (!model->vbValeurVersDate(from, first, Error()) || !model->vbValeurVersDate(to ? *to : open_end, last, Error())) {
    return nullptr;
  }
  // A last day without time counts whole.
  if (last.nMicrosecondes() == 0) last.FixeFinDeJour();

  // The parentheses are needed because | binds tighter than ?:, which would otherwise take the
  // whole combination as its condition.
  const uint32_t options = listing::kOccurrences | listing::kOccurrencesInPeriodOnly | listing::kStoredDates |
                           (kind == ItemKind::kGanttTask ? listing::kComputedEnd : 0);
  EntryList entries;
  if (!ListForPeriod(*model, resource, first, last, entries, options)) {
    SignaleErreurVM(proxy_, ErrorId::kListingTooLarge);
    return nullptr;
  }
  try {
    return ToValues(*model, entries, kind);
  } catch (const std::bad_alloc&) {
    // The list lives outside the try block, so it is emptied by hand to give memory back before
    // the error is raised.
    entries.Vide();
    SignaleErreurVM(proxy_, ErrorId::kListingTooLarge);
    return nullptr;
  }
}

Ref<ITableauVM> CProxyFonctionsModeles::ListChosen(IControleHote* control, int32_t which, ItemKind kind) {
  const Ref<IModeleAgenda> model = pclModeleAgenda(control);
  if (!model) return nullptr;
  // Checked before the provider is asked, because the choice below treats whatever is not 0 as the
  // current entry.
  if (which != kSelectedEntry && which != kCurrentEntry) {
    SignaleErreurVM(proxy_, ErrorId::kInvalidValue, which);
    return nullptr;
  }
  IFournisseurSelection& provider = model->SelectionProvider();
  IDonneesRendezVous* entry = nullptr;
  const int answer =
      which == kSelectedEntry ? provider.vnRendezVousSelectionne(entry) : provider.vnRendezVousCourant(entry);
  EntryList entries;
  // With nothing selected the list stays empty and the caller gets an empty array; null is kept
  // for errors.
  if (answer == IFournisseurSelection::kProvided && entry) AjouteDonnees(entries, *entry);
  return ToValues(*model, entries, kind);
}

// The values share the records, so changing one changes the stored entry.
Ref<ITableauVM> CProxyFonctionsModeles::ToValues(IModeleAgenda& model, const EntryList& entries, ItemKind kind) {
  const ItemType& type = kItemTypes[static_cast<int>(kind)];
  const Ref<CFabriqueModeleBase> factory = pclFabriquePour(&model);
  return CreateArray(proxy_.Context(), type.handle, entries.size(), Error(), [&](int32_t index) -> Ref<IValeurObjetVM> {
    IElementPlanifie* item = nullptr;
    Ref<IValeurObjetVM> value = (*factory.*type.create)(proxy_.Vm(), &item, Error());
    // An error that the factory has already raised is kept, and the general one is raised only
    // when there is none.
    if (!item) {
      // The VM knows the type, so only memory can have run out.
      if (!Error()->IsRaised()) SignaleErreurVM(proxy_, ErrorId::kListingTooLarge);
      return nullptr;
    }
    item->Attache(&model, kNoEntryIndex);
    item->SetDonnees(*entries[index]);
    return value;
  });
}

void CProxyFonctionsModeles::SetFirstDate(IModeleAgenda& model, TextView date, uint32_t origin) {
  CXHorodatage moment;
  // A text that does not read as a date raises the error and leaves the displayed date alone.
  if (moment.nLitTexte(date) != 0) return SignaleErreurVM(proxy_, ErrorId::kInvalidDate, date);
  model.vbDefinitDateAffichee(moment, origin);
}

bool CProxyFonctionsModeles::CheckTimes(TextView first, TextView second) {
  for (const TextView text : {first, second}) {
    // Stops at the first text that is no time, so the error names that one.
    if (!ParseTimeText(text)) return RaiseError(Error(), ErrorId::kInvalidTime, text);
  }
  return true;
}

std::optional<int32_t> CProxyFonctionsModeles::CheckWorkingHours(TextView start, TextView end, TextView second_start,
                                                                 TextView second_end, int32_t weekday) {
  if (!CheckTimes(start, end)) return std::nullopt;
  if (weekday < 0 || weekday > CHorairesSemaine::kWeekdays) {
    SignaleErreurVM(proxy_, ErrorId::kInvalidValue, weekday);
    return std::nullopt;
  }
  // The second range counts only when both of its texts are present; with one of them empty, the
  // other is not checked.
  if (!second_start.empty() && !second_end.empty() && !CheckTimes(second_start, second_end)) return std::nullopt;
  // The caller's 1 to 6 stay as they are and Sunday wraps round, 7 % 7 = 0. That is why the
  // caller's 0, the default day, has to be mapped apart, or it would become Sunday.
  return weekday == 0 ? kDefaultWeekday : weekday % CHorairesSemaine::kWeekdays;
}

}  // namespace kz
