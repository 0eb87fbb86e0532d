/*
 * Carries out the Gantt functions of the language. Each one starts with pclModeleGantt, which
 * reports a control of another kind, so the rest of the function runs on a real Gantt model. What
 * a Gantt chart shares with an agenda or a planning is then handed to the function of that
 * control, and tasks, links, working days and row hours go to IModeleGantt. Texts are parsed and
 * numbers brought to the model's 0-based form before the model is changed.
 */
#include <span>

#include "foundation/errors/error.h"
#include "scheduling/api/scheduler_control.h"
#include "scheduling/functions/scheduler_functions.h"
#include "scheduling/gantt/link.h"

namespace kz {
namespace {

// Which links function 40 lists.
constexpr int32_t kAllLinks = 0;
// This choice needs the task's id, which kAllLinks ignores.
constexpr int32_t kLinksOfTask = 1;

// The origin of a first date that the language sets on a Gantt chart.
constexpr uint32_t kGanttDateOrigin = 0xC0000001;

// The language numbers weekdays from 1, Monday, to 7, Sunday, which 0 also stands for.
constexpr int32_t kLanguageSunday = 7;

// A text of this length or more holds a time after its date.
constexpr size_t kDateTimeTextLength = 10;

}  // namespace

// The cast gives null for a null control and for one that is no scheduler, and Gantt() gives null
// for a scheduler of another kind. All three cases end in the same error and a null result.
Ref<IModeleGantt> CProxyFonctionsModeles::pclModeleGantt(IControleHote* control) {
  auto* const scheduler = dynamic_cast<ISchedulerControl*>(control);
  Ref<IModeleGantt> gantt = scheduler ? scheduler->Gantt() : nullptr;
  if (!gantt) ReportWrongControl(control);
  return gantt;
}

// Answers the link behind an object of the language. Null, after an error, for no object or for
// one that is not a link; callers only have to stop.
ILienGantt* CProxyFonctionsModeles::LinkOf(CXObjetBase* object) {
  ILienGantt* const link = object ? object->piLienGantt() : nullptr;
  if (!link) SignaleErreurVM(proxy_, ErrorId::kControlHasNoModel, proxy_.NomFonctionCourante(), CXChaine());
  return link;
}

void CProxyFonctionsModeles::GanttRecalcule(IControleHote* control) {
  if (const Ref<IModeleGantt> gantt = pclModeleGantt(control)) gantt->vbRecalcule(Error());
}

void CProxyFonctionsModeles::GanttSupprimeTacheSelectionnee(IControleHote* control) {
  // The model is fetched here just to refuse other controls; the agenda function would accept them
  // and finds the model again by itself.
  if (pclModeleGantt(control)) AgendaSupprimeRendezVousSelectionne(control);
}

void CProxyFonctionsModeles::GanttSupprimeTache(IControleHote* control, const char16_t* id) {
  if (const Ref<IModeleGantt> gantt = pclModeleGantt(control)) gantt->vSupprimeTache(id, Error());
}

void CProxyFonctionsModeles::GanttSupprimeTout(IControleHote* control) {
  const Ref<IModeleGantt> gantt = pclModeleGantt(control);
  if (!gantt) return;
  // Entries and periods go through the agenda function; the absences of the rows are not part of
  // it and are emptied next.
  AgendaSupprimeTout(control);
  gantt->vVideIndisponibilites();
}

Ref<IValeurObjetVM> CProxyFonctionsModeles::pclGanttTache(IControleHote* control, const char16_t* id) {
  const Ref<IModeleGantt> gantt = pclModeleGantt(control);
  return gantt ? gantt->vpclTache(id, Error()) : nullptr;
}

// Narrows the planning function to the two scales allowed on a Gantt chart. Any other constant
// raises an error before the display changes.
void CProxyFonctionsModeles::GanttChangeModeAffichage(IControleHote* control, int32_t constant, int32_t number) {
  if (!pclModeleGantt(control)) return;
  if (constant != kCustomRangeScale && constant != kSomeDaysScale) {
    return SignaleErreurVM(proxy_, ErrorId::kInvalidValue, constant);
  }
  PlanningChangeModeAffichage(control, constant, number);
}

void CProxyFonctionsModeles::GanttDefinitJourOuvre(IControleHote* control, int32_t weekday, bool working) {
  const Ref<IModeleGantt> gantt = pclModeleGantt(control);
  // The model counts from 0, Sunday, so 7 becomes 0, while 1 to 6 mean the same day on both sides.
  if (gantt) gantt->vDefinitJourOuvre(weekday == kLanguageSunday ? 0 : weekday, working, Error());
}

// Shows the chart from a date that may be followed by a time.
void CProxyFonctionsModeles::GanttAppliqueDate(IControleHote* control, const char16_t* date) {
  const Ref<IModeleGantt> gantt = pclModeleGantt(control);
  if (!gantt) return;
  const TextView text = date;
  CXHorodatage moment;
  // The date part is cut off and read first, and the remainder is read as a time only when the
  // text is longer than a date. A text with a good date and a bad time is refused as a whole.
  const bool read =
      moment.bLitDateTexte(text.substr(0, CXDateHeure::kDateTextLength)) &&
      (text.size() <= CXDateHeure::kDateTextLength || moment.bLitHeureTexte(text.substr(CXDateHeure::kDateTextLength)));
  if (!read) return SignaleErreurVM(proxy_, ErrorId::kInvalidDate, text);
  // The origin contains both kOriginLanguage (0x80000000) and kOriginExactDate (0x40000000), the
  // pair with which a custom range keeps the exact date instead of going back to its start.
  gantt->vpiModele()->vbDefinitDateAffichee(moment, kGanttDateOrigin);
}

Ref<ITableauVM> CProxyFonctionsModeles::pclGanttListeTaches(IControleHote* control) {
  // The control is checked first because ListStored serves the other schedulers too; the item kind
  // makes the list one of tasks.
  return pclModeleGantt(control) ? ListStored(control, nullptr, ItemKind::kGanttTask) : nullptr;
}

Ref<ITableauVM> CProxyFonctionsModeles::pclGanttListeTachesDepuis(IControleHote* control, const CXDateHeure& from) {
  if (!pclModeleGantt(control)) return nullptr;
  return ListPeriod(control, nullptr, CXValeur::DateTime(from), nullptr, ItemKind::kGanttTask);
}

Ref<ITableauVM> CProxyFonctionsModeles::pclGanttListeTachesEntre(IControleHote* control, const CXDateHeure& from,
                                                                 const CXDateHeure& to) {
  if (!pclModeleGantt(control)) return nullptr;
  // Must outlive the call below, which receives its address.
  const CXValeur end = CXValeur::DateTime(to);
  return ListPeriod(control, nullptr, CXValeur::DateTime(from), &end, ItemKind::kGanttTask);
}

Ref<ITableauVM> CProxyFonctionsModeles::pclGanttListeTachesCourantes(IControleHote* control, int32_t which) {
  return pclModeleGantt(control) ? ListChosen(control, which, ItemKind::kGanttTask) : nullptr;
}

void CProxyFonctionsModeles::GanttAjouteLien(IControleHote* control, const char16_t* first, const char16_t* second,
                                             int32_t kind) {
  const Ref<IModeleGantt> gantt = pclModeleGantt(control);
  // A null id is turned into an empty text, and the model decides what to do with it.
  if (gantt) gantt->vbAjouteLien(first ? first : u"", second ? second : u"", kind, Error());
}

// The object only supplies the two ids and the kind. The model is given these values, not the
// object itself.
void CProxyFonctionsModeles::GanttAjouteLienObjet(IControleHote* control, CXObjetBase* link) {
  const Ref<IModeleGantt> gantt = pclModeleGantt(control);
  // LinkOf is called only once the model is known, so a wrong control raises one error and not a
  // second one about the link.
  ILienGantt* const given = gantt ? LinkOf(link) : nullptr;
  if (!given) return;
  const CDonneesLienGantt& record = given->Donnees();
  gantt->vbAjouteLien(record.first, record.second, record.kind, Error());
}

// Null for a wrong control or an unknown choice, each with an error.
Ref<ITableauVM> CProxyFonctionsModeles::pclGanttListeLiens(IControleHote* control, int32_t which, const char16_t* id) {
  const Ref<IModeleGantt> gantt = pclModeleGantt(control);
  if (!gantt) return nullptr;
  if (which == kAllLinks) return gantt->vpclListeLiens(proxy_.Context(), Error());
  if (which == kLinksOfTask) return gantt->vpclListeLiensTache(id, proxy_.Context(), Error());
  SignaleErreurVM(proxy_, ErrorId::kInvalidValue, which);
  return nullptr;
}

void CProxyFonctionsModeles::GanttSupprimeLiensTache(IControleHote* control, const char16_t* id) {
  if (const Ref<IModeleGantt> gantt = pclModeleGantt(control)) gantt->vnSupprimeLiensTache(id);
}

void CProxyFonctionsModeles::GanttSupprimeLien(IControleHote* control, const char16_t* first, const char16_t* second) {
  if (const Ref<IModeleGantt> gantt = pclModeleGantt(control)) gantt->vnSupprimeLien(first, second);
}

void CProxyFonctionsModeles::GanttSupprimeLienObjet(IControleHote* control, CXObjetBase* link) {
  const Ref<IModeleGantt> gantt = pclModeleGantt(control);
  ILienGantt* const given = gantt ? LinkOf(link) : nullptr;
  // Found by its two ids alone; the kind held by the object plays no part.
  if (given) gantt->vnSupprimeLien(given->Donnees().first, given->Donnees().second);
}

void CProxyFonctionsModeles::GanttDefinitHeuresAffichees(IControleHote* control, const char16_t* first,
                                                         const char16_t* last) {
  if (pclModeleGantt(control)) AgendaDefinitHeuresAffichees(control, first, last);
}

// Answers the 1-based number of the new task, or -1 when the control is no Gantt chart, the object
// is no task or the model refuses it.
int32_t CProxyFonctionsModeles::nGanttAjouteTache(IControleHote* control, CXObjetBase* task) {
  const Ref<IModeleGantt> gantt = pclModeleGantt(control);
  ITacheGantt* const given = gantt && task ? task->piTacheGantt() : nullptr;
  if (!given) return -1;
  const int32_t index = gantt->vnAjouteTache(*given, kAddedByLanguage, Error());
  // A warning of the checks does not make the call fail.
  if (Error()->Level() == ErrorLevel::kWarning) {
    // The warning is handed to the VM, when there is one, and then cleared in either case, so that
    // it is not taken for an error of the call. A real error has another level and stays in place.
    if (IContexteProprieteVM* const vm = proxy_.Vm()) vm->ReportWarning(*Error());
    Error()->Efface();
  }
  return index < 0 ? -1 : index + 1;
}

// Makes a row unavailable between two dates. The row number is 1-based.
void CProxyFonctionsModeles::GanttDefinitPeriodeRessource(IControleHote* control, int32_t row, const char16_t* from,
                                                          const char16_t* to) {
  const Ref<IModeleGantt> gantt = pclModeleGantt(control);
  if (!gantt) return;
  CXHorodatage bounds[2];
  // A null text is read as an empty one.
  const TextView texts[] = {from ? from : u"", to ? to : u""};
  for (int bound = 0; bound < 2; ++bound) {
    const TextView text = texts[bound];
    // The length picks the reader: a text of 8 characters such as 20240315 is read as a date
    // alone, and one of 10 or more as a date with its time. The two readers report success
    // differently, 0 for the first and true for the second.
    const bool read =
        text.size() >= kDateTimeTextLength ? bounds[bound].nLitTexte(text) == 0 : bounds[bound].bAffecteDateTexte(text);
    // Both bounds are read before the model is called, so a bad second date does not leave a
    // half-made absence.
    if (!read) return SignaleErreurVM(proxy_, ErrorId::kInvalidDate, text);
  }
  // Row 1 of the language is row 0 of the model. An end without a time stands for that whole day,
  // as an end at midnight does for a row.
  gantt->vDefinitIndisponibilite(row - 1, bounds[0], bounds[1]);
}

// Sets the hours of one row, by its 1-based number, once the given texts have passed the model's
// own time check.
void CProxyFonctionsModeles::GanttDefinitHorairesRessource(IControleHote* control, int32_t row, const char16_t* start,
                                                           const char16_t* end, const char16_t* second_start,
                                                           const char16_t* second_end) {
  const Ref<IModeleGantt> gantt = pclModeleGantt(control);
  const Ref<IModeleAgenda> model = gantt ? gantt->vpiModele() : nullptr;
  if (!model) return;
  const TextView texts[] = {start ? start : u"", end ? end : u"", second_start ? second_start : u"",
                            second_end ? second_end : u""};
  // The second range is checked here only when both of its texts are given; the row refuses one without its end.
  const size_t checked = second_start && second_end ? 4 : 2;
  // The span covers the first 2 or all 4 texts. Every one is checked before the row is touched,
  // and the first bad one ends the call with an error that quotes it.
  for (const TextView text : std::span(texts, checked)) {
    if (!model->vbHeureValide(text)) return SignaleErreurVM(proxy_, ErrorId::kInvalidTime, text);
  }
  // All four texts are passed on even when only two were checked; a second range left out arrives
  // as two empty texts.
  gantt->vDefinitHorairesLigne(row - 1, texts[0], texts[1], texts[2], texts[3]);
}

}  // namespace kz
