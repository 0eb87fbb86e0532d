/*
 * Turns iCalendar text into appointment values or into entries of a control's model, and turns
 * values or a model's entries back into text. The exports that take a control pass null for a
 * resource or date they were not given and meet in ICalExporteModele. There EntriesToExport picks
 * the entries by period, AsExported settles their dates and rule, and the writer reads them one
 * after the other through a single view. An export that fails answers an empty text, not a partial
 * one.
 */
#include <new>

#include "scheduling/agenda/agenda_model.h"
#include "scheduling/functions/scheduler_functions.h"
#include "scheduling/ical/calendar_reader.h"
#include "scheduling/ical/calendar_writer.h"
#include "scheduling/items/item.h"
#include "scheduling/recurrence/rule.h"

namespace kz {
namespace {

// An export with a start but no end still needs an upper bound for its period, and this is it.
constexpr CXHorodatage kEndOfTime(CXDateHeure::kMaxYear, 12, 31, 23, 59, 59);

// A text that is neither 8-bit nor a buffer counts as empty.
std::string_view BytesOf(const AnyText& text) {
  const bool is_bytes = text.type == CodeOf(ValueType::kAnsiText) || text.type == CodeOf(ValueType::kBuffer);
  return AnsiView(is_bytes ? static_cast<const char*>(text.text) : nullptr);
}

CXChaineAnsi WriteEvents(const ItemList& items) { return CICalTamponEcriture().ICalEcritCalendrier(items); }

// Null for anything but a RendezVous.
IElementPlanifie* AsAppointment(IValeurObjetVM* value, const CXBlocParametres& call, CXError* error) {
  CXObjetBase* object = nullptr;
  return value && value->bConvertit(object, ghTypeRendezVous, &call, error) ? object->piElementPlanifie() : nullptr;
}

// An entry as it goes out: at the dates that the model computes for it, so a task ends after its working time, and,
// when `once`, as an event that happens once.
Ref<IDonneesRendezVous> AsExported(IDonneesRendezVous& entry, ICalculateurTempsTravail* calculator, bool once) {
  const bool computed = calculator && entry.bADuree();
  // The stored entry itself goes out here, not a copy, so the receiver must not write to it.
  if (!computed && !once) return &entry;
  // The clone takes the changed dates and rule, so that exporting leaves the stored entry as it
  // was.
  Ref<IDonneesRendezVous> exported = entry.pclClone();
  if (computed || entry.bDebutHorsRegle()) entry.CalculeEtendue(exported->start, exported->end, calculator);
  // Each occurrence goes out as its own event. If the rule stayed, three weekly occurrences in the
  // period would become three repeating series.
  if (once) exported->Rule().Efface();
  return exported;
}

// Without dates, every entry. From a date, the entries and the whole series that reach it. Between two dates, each
// occurrence by itself. False when there are more than a listing may hold.
bool EntriesToExport(IModeleAgenda& model, const char16_t* resource, const CXDateHeure* from, const CXDateHeure* to,
                     EntryList& entries) {
  if (!from) {
    // Not a listing over all time, which would lose the entries that have no start.
    for (int32_t index = 0; index < model.vnNombreRendezVous(); ++index) {
      IDonneesRendezVous& entry = *model.vpRendezVous(index);
      if (!resource || entry.bMemeRessource(resource)) AjouteDonnees(entries, entry);
    }
  } else if (!to) {
    if (!model.vListeOccurrences(resource, CXHorodatage(*from), kEndOfTime, entries, listing::kSeriesInPeriod)) {
      return false;
    }
  } else {
    CXHorodatage last(*to);
    // An end within the first second of a day stands for that whole day: 500 ms after midnight is
    // below 1000 and moves to the end of the day, while 00:00:01 stays as given.
    if (last.TimeOfDay() < kMillisecondsPerSecond) last.FixeFinDeJour();
    if (!ListForPeriod(model, resource, CXHorodatage(*from), last, entries,
                       listing::kOccurrences | listing::kOccurrencesInPeriodOnly)) {
      return false;
    }
  }
  ICalculateurTempsTravail* const calculator = model.vpiContexteDates();
  // This replaces elements of the list, not entries of the model. The rule is dropped when both
  // dates are given, because that listing holds single occurrences.
  for (Ref<IDonneesRendezVous>& entry : entries) entry = AsExported(*entry, calculator, from && to);
  return true;
}

}  // namespace

Ref<ITableauVM> CProxyFonctionsModeles::pclICalVersRendezVous(const AnyText& text) {
  ItemList items;
  ICalLitTexte(BytesOf(text), items);
  return CreateArray(proxy_.Context(), ghTypeRendezVous, static_cast<int32_t>(items.size()), Error(),
                     [&items](int32_t index) { return items[index]; });
}

CXChaineAnsi CProxyFonctionsModeles::ICalDepuisTableauRendezVous(ITableauVM* array) {
  if (!array) return {};
  ItemList items;
  for (int32_t index = 0; index < array->Count(); ++index) {
    // One element that is no appointment ends the export with an empty text, whatever came before
    // it. emplace_back answers the element just added, so the test is on that item.
    if (!items.emplace_back(AsAppointment(array->At(index), proxy_.CallParameters(), Error()))) return {};
  }
  return WriteEvents(items);
}

CXChaineAnsi CProxyFonctionsModeles::ICalDepuisRendezVous(IValeurObjetVM* value) {
  IElementPlanifie* const item = AsAppointment(value, proxy_.CallParameters(), Error());
  return item ? WriteEvents({item}) : CXChaineAnsi();
}

void CProxyFonctionsModeles::ICalImporteDansControleRessource(IControleHote* control, const char16_t* resource,
                                                              const AnyText& text) {
  // The temporary reference from pclModeleAgenda lives until this call returns, which keeps the
  // raw model pointer valid. For a wrong control the error is raised there and null is passed on.
  ICalImporteDansModele(pclModeleAgenda(control).get(), resource, text);
}

void CProxyFonctionsModeles::ICalImporteDansControle(IControleHote* control, const AnyText& text) {
  ICalImporteDansModele(pclModeleAgenda(control).get(), nullptr, text);
}

void CProxyFonctionsModeles::ICalImporteDansModele(IModeleAgenda* model, const char16_t* resource,
                                                   const AnyText& text) {
  if (!model) return;
  const CXChaine shared_resource = resource;
  ICalLitCalendrier(BytesOf(text), [&](IElementPlanifie& item) {
    // Set before the model receives the item, so that the entry is added under the caller's
    // resource.
    item.SetRessource(shared_resource);
    model->vnAjouteElement(item, nullptr, 0, nullptr);
  });
}

CXChaineAnsi CProxyFonctionsModeles::ICalExporteControle(IControleHote* control) {
  return ICalExporteControleRessource(control, nullptr);
}

CXChaineAnsi CProxyFonctionsModeles::ICalExporteControleDepuis(IControleHote* control, const CXDateHeure& from) {
  return ICalExporteControleRessourceDepuis(control, nullptr, from);
}

CXChaineAnsi CProxyFonctionsModeles::ICalExporteControleEntre(IControleHote* control, const CXDateHeure& from,
                                                              const CXDateHeure& to) {
  return ICalExporteControleRessourceEntre(control, nullptr, from, to);
}

CXChaineAnsi CProxyFonctionsModeles::ICalExporteControleRessource(IControleHote* control, const char16_t* resource) {
  return ICalExporteModele(pclModeleAgenda(control).get(), resource, nullptr, nullptr);
}

CXChaineAnsi CProxyFonctionsModeles::ICalExporteControleRessourceDepuis(IControleHote* control,
                                                                        const char16_t* resource,
                                                                        const CXDateHeure& from) {
  return ICalExporteModele(pclModeleAgenda(control).get(), resource, &from, nullptr);
}

CXChaineAnsi CProxyFonctionsModeles::ICalExporteControleRessourceEntre(IControleHote* control, const char16_t* resource,
                                                                       const CXDateHeure& from, const CXDateHeure& to) {
  return ICalExporteModele(pclModeleAgenda(control).get(), resource, &from, &to);
}

CXChaineAnsi CProxyFonctionsModeles::ICalExporteModele(IModeleAgenda* model, const char16_t* resource,
                                                       const CXDateHeure* from, const CXDateHeure* to) {
  if (!model) return {};
  try {
    // The list and the view live inside the try block, so their memory is released before the
    // error below is raised.
    EntryList entries;
    if (EntriesToExport(*model, resource, from, to, entries)) {
      const Ref<CRendezVous> view = MakeRef<CRendezVous>(model);
      return CICalTamponEcriture().ICalEcritCalendrier(entries.size(), [&](size_t index) -> const IElementPlanifie& {
        // The same object is answered for each index with its record swapped, so a reference to it
        // describes an entry only until the next index is asked for.
        view->SetDonnees(*entries[static_cast<int>(index)]);
        return *view;
      });
    }
  } catch (const std::bad_alloc&) {
    // Memory, or the length that a text may take, ran out before the text was whole.
  }
  // Reached both when the listing was refused and when memory ran out.
  SignaleErreurVM(proxy_, ErrorId::kListingTooLarge);
  return {};
}

}  // namespace kz
