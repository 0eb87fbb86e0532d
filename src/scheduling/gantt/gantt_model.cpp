/*
 * Stores the tasks and links of a Gantt chart and keeps its working week. Tasks are entries of the
 * underlying planning, and task_index_ finds them by id; the entry hooks keep that index in step
 * with the stored entries. Links name tasks by id and sit apart in links_, with planning listeners
 * told of most changes to them. New tasks go through StoreChecked, which validates them unless the
 * flags say otherwise, and failures are reported through the CXError argument along with a false,
 * null or negative result where there is one.
 */
#include "scheduling/gantt/gantt_model.h"

#include "component/value/value.h"
#include "foundation/errors/error.h"
#include "foundation/text/plain_text.h"
#include "scheduling/gantt/task.h"
#include "scheduling/items/record.h"

namespace kz {
namespace {

// Task number A of a task that vAjouteTacheEtLien puts on the first row.
constexpr int32_t kFirstRowTaskNumber = 70;

}  // namespace

// The unit must be set before the working hours, because vbDefinitHorairesTravail tests it to
// decide whether to adjust the range.
CModeleGantt::CModeleGantt() {
  scale_.unit = DisplayUnit::kCustomRange;
  scale_.visible_hours_mode = 0;
  scale_.option = 0;
  settings_.option3 = 0;
  vbDefinitHeuresAffichees(u"08", u"20");
  vbDefinitHorairesTravail(u"08", u"20");
}

// When the base refuses the hours, the range is left alone. Otherwise it is adjusted, but only in
// custom range mode.
bool CModeleGantt::vbDefinitHorairesTravail(const char16_t* start, const char16_t* end) {
  if (!CModelePlanning::vbDefinitHorairesTravail(start, end)) return false;
  if (scale_.unit == DisplayUnit::kCustomRange) vbAjustePlage();
  return true;
}

void CModeleGantt::OnEntryAdded(IDonneesRendezVous& entry) {
  CModelePlanning::OnEntryAdded(entry);
  task_index_.Added(entry);
}

// An addition updates the index with the one entry, whereas a removal makes it forget as a whole.
void CModeleGantt::OnEntryRemoved(IDonneesRendezVous& entry) {
  CModelePlanning::OnEntryRemoved(entry);
  task_index_.Forget();
}

// Links refer to tasks by id, so they are cleared along with the tasks; left behind, they would
// name tasks that are gone.
void CModeleGantt::OnAllEntriesRemoved() {
  CModelePlanning::OnAllEntriesRemoved();
  task_index_.Forget();
  links_.Clear();
}

// Works for stored and unstored tasks alike. If the index finds nothing or a different record,
// that is the answer; only when it finds the task itself are the entries scanned for a duplicate
// id.
IDonneesRendezVous* CModeleGantt::OtherWithId(const IDonneesRendezVous& task) {
  IDonneesRendezVous* const first = task_index_.Find(task.UID());
  if (first != &task) return first;
  // The task itself is stored: look for a second one.
  for (const Ref<IDonneesRendezVous>& stored : entries_) {
    if (stored != &task && stored->UID() == task.UID()) return stored.get();
  }
  return nullptr;
}

// Stops at the first failed rule. Messages count rows from 1, so row 4 is reported as 5. The id
// must be known to be non-empty before it is used to look for duplicates and links.
bool CModeleGantt::CheckTask(const IDonneesRendezVous& task, Check check, CXError* error) {
  const int32_t row = task.nGetRessourceNumero();
  if (row < 0) return RaiseError(error, ErrorId::kTaskRowInvalid, task.Fields().title, int64_t{row} + 1);
  if (check == Check::kExistingRow && row >= vnNombreRessources()) {
    return RaiseError(error, ErrorId::kTaskRowOutOfRange, task.Fields().title, int64_t{row} + 1);
  }
  if (task.UID().empty()) return RaiseError(error, ErrorId::kTaskWithoutId, task.Fields().title);
  if (const IDonneesRendezVous* const other = OtherWithId(task)) {
    return RaiseError(error, ErrorId::kTaskIdInUse, task.Fields().title, task.UID(), other->Fields().title);
  }
  // vbAjouteLien refuses such a link, but vnInsereLien hands links over without that test, so it
  // is made here as well.
  if (links_.Contains(task.UID(), task.UID())) {
    return RaiseError(error, ErrorId::kTaskLinkedToItself, task.Fields().title, task.UID());
  }
  if (!task.bADuree()) return RaiseError(error, ErrorId::kTaskWithoutDuration, task.Fields().title);
  const CXHorodatage start = task.pGetDebutEffectif();
  if (start.bEstVide()) return RaiseError(error, ErrorId::kTaskWithoutStart, task.Fields().title);
  if (start.TimeOfDay() / kMillisecondsPerHour > 24) {
    CXTexte text;
    start.VersTexte(text);
    return RaiseError(error, ErrorId::kTaskStartInvalid, task.Fields().title, text.view());
  }
  // A warning, not a refusal: a milestone at exactly midnight, on a chart whose first displayed
  // hour is say 08:00, sets the error yet the check still returns true. Callers must go by the
  // result, not by whether the error is set.
  if (task.Fields().milestone && start.TimeOfDay() == 0 && start.Nanoseconds() == 0 &&
      vpPremiereHeureAffichee().TimeOfDay() != 0 && error) {
    error->SetErreur(ErrorId::kMilestoneNotVisible);
  }
  return true;
}

bool CModeleGantt::vbVerifieTache(const IDonneesRendezVous& task, CXError* error) {
  return CheckTask(task, Check::kAnyRow, error);
}

int32_t CModeleGantt::StoreChecked(IDonneesRendezVous& task, uint32_t flags, CXError* error) {
  if (!(flags & kSkipTaskChecks) && !CheckTask(task, Check::kExistingRow, error)) return -1;
  return vnAjouteDonnees(&task, flags, error);
}

// The task is copied into a new record and that record is stored, so the caller's object is not
// itself the entry.
int32_t CModeleGantt::vnAjouteTache(ITacheGantt& task, uint32_t flags, CXError* error) {
  const Ref<IDonneesRendezVous> record = MakeRef<CDonneesRendezVous>();
  task.CopieVers(this, *record);
  return StoreChecked(*record, flags, error);
}

int32_t CModeleGantt::vnAjouteTacheObjet(const CXValeur& value, int32_t row, uint32_t flags, CXError* error) {
  auto* const object = value.IsNull() || value.type() != ValueType::kObject ? nullptr : value.ObjectAs<IObjetVM>();
  ITacheGantt* const task = object ? object->piTacheGantt() : nullptr;
  if (!task) return -1;
  // Written to the caller's own task before the copy is made, so the row stays changed even if the
  // addition then fails.
  task->Donnees().SetRessourceNumero(row);
  // Checks are skipped on this path whatever flags the caller passes, so a task with a duplicate
  // id or missing row is not stopped by CheckTask.
  const int32_t index = vnAjouteTache(*task, flags | kSkipTaskChecks, error);
  // The result counts from 1: index 0 comes back as 1. The sibling functions return the index
  // unshifted.
  return index < 0 ? -1 : index + 1;
}

int32_t CModeleGantt::vnAjouteTacheValeurs(int32_t row, const CXChaine& id, const CXChaine& title,
                                           const CXValeur& start, const CXValeur& duration, uint32_t flags,
                                           CXError* error) {
  CXHorodatage start_date;
  if (!vbValeurVersDate(start, start_date, error)) return -1;
  // Anything but a non-null duration value counts as zero rather than as an error.
  const int64_t milliseconds =
      duration.type() == ValueType::kDuration && !duration.IsNull() ? duration.payload().As<int64_t>() : 0;
  const Ref<IDonneesRendezVous> record = MakeRef<CDonneesRendezVous>();
  record->SetTitre(title);
  record->SetDates(start_date, start_date);
  // Below one full day the unit is working hours, from one day on it is working days: 8 hours
  // (28,800,000 ms) gives hours, 24 hours (86,400,000 ms) gives days.
  record->SetDuree(milliseconds < kMillisecondsPerDay ? DurationUnit::kWorkingHours : DurationUnit::kWorkingDays,
                   milliseconds);
  record->SetCouleur(kDefaultEntryColour);
  record->SetUID(id);
  record->SetRessourceNumero(row);
  return StoreChecked(*record, flags, error);
}

// Errors go into local objects and are dropped, so the caller learns of no failure. The task must
// be stored first; if its link is then refused, the task stays without it.
void CModeleGantt::vAjouteTacheEtLien(int32_t row, const CXChaine& id, const CXChaine& title, const CXHorodatage& start,
                                      int64_t duration, uint32_t /*unused*/, const CXChaine& predecessor) {
  CXError ignored;
  const int32_t index =
      vnAjouteTacheValeurs(row, id, title, CXValeur::DateTime(start), CXValeur::Duration(duration), 0, &ignored);
  IDonneesRendezVous* const added = vpRendezVous(index);
  if (!added) return;
  if (!predecessor.empty()) {
    CXError also_ignored;
    vbAjouteLien(predecessor, id, static_cast<int32_t>(LinkKind::kFinishToStart), &also_ignored);
  }
  if (row == 0) added->EditFields().task_number = kFirstRowTaskNumber;
}

Ref<IValeurObjetVM> CModeleGantt::vpclTache(const CXChaine& id, CXError* error) {
  IDonneesRendezVous* const task = task_index_.Find(id);
  if (!task) {
    RaiseError(error, ErrorId::kUnknownTask, id);
    return nullptr;
  }
  return MakeRef<CTacheGantt>(this, vnIndiceRendezVous(*task));
}

void CModeleGantt::vSupprimeTache(const CXChaine& id, CXError* error) {
  IDonneesRendezVous* const task = task_index_.Find(id);
  if (!task) {
    RaiseError(error, ErrorId::kUnknownTask, id);
    return;
  }
  vSupprimeRendezVous(vnIndiceRendezVous(*task), true);
}

// The order of the ids matters: the link runs from first to second. A pair already linked counts
// as success, but the existing link keeps its kind and listeners are not told.
bool CModeleGantt::vbAjouteLien(const CXChaine& first, const CXChaine& second, int32_t kind, CXError* error) {
  if (first.empty() || second.empty()) return RaiseError(error, ErrorId::kLinkWithoutId);
  if (first == second) return RaiseError(error, ErrorId::kLinkToSameTask, first);
  if (kind >= kLinkKinds) return RaiseError(error, ErrorId::kInvalidLinkKind, kind);
  if (!links_.Contains(first, second)) {
    links_.Insert(MakeRef<CDonneesLienGantt>(first, second, kind));
    planning_listeners_.Notify(&IEcouteurPlanning::vSurLiens);
  }
  return true;
}

bool CModeleGantt::vbAjouteLienFinDebut(const CXChaine& first, const CXChaine& second, CXError* error) {
  return vbAjouteLien(first, second, static_cast<int32_t>(LinkKind::kFinishToStart), error);
}

// Listeners are told once, and only if at least one link leading to the task was removed.
void CModeleGantt::vnSupprimeLiensTache(const CXChaine& id) {
  if (links_.RemoveLeadingTo(id) > 0) planning_listeners_.Notify(&IEcouteurPlanning::vSurLiensSupprimes);
}

// Returns the position the link had before its removal, or -1 if there was none.
int32_t CModeleGantt::vnSupprimeLien(const CXChaine& first, const CXChaine& second) {
  const int32_t index = links_.Find(first, second);
  if (index < 0) return -1;
  links_.Remove(index);
  planning_listeners_.Notify(&IEcouteurPlanning::vSurLiensSupprimes);
  return index;
}

void CModeleGantt::vSignaleLiens(const CXChaine& /*id*/) { planning_listeners_.Notify(&IEcouteurPlanning::vSurLiens); }

Ref<ITableauVM> CModeleGantt::ListLinks(std::span<const Ref<CDonneesLienGantt>> links, const CallContext* context,
                                        CXError* error) {
  return CreateArray(context, ghTypeLienGantt, static_cast<int32_t>(links.size()), error,
                     [&](int32_t index) { return MakeRef<CLienGantt>(links[index], this); });
}

Ref<ITableauVM> CModeleGantt::vpclListeLiens(const CallContext* context, CXError* error) {
  return ListLinks(links_.All(), context, error);
}

Ref<ITableauVM> CModeleGantt::vpclListeLiensTache(const CXChaine& id, const CallContext* context, CXError* error) {
  return ListLinks(links_.LeadingTo(id), context, error);
}

Ref<IValeurObjetVM> CModeleGantt::vpclLien(const CXChaine& first, const CXChaine& second) {
  const int32_t index = links_.Find(first, second);
  return index < 0 ? nullptr : MakeRef<CLienGantt>(links_.At(index), this);
}

// Unlike vbAjouteLien, this makes no checks on ids or kind and notifies nobody; vSignaleLiens can
// do that afterwards. The position is looked up after the insertion instead of being assumed to be
// the last.
int32_t CModeleGantt::vnInsereLien(CDonneesLienGantt* link) {
  if (!link) return -1;
  links_.Insert(link);
  return links_.PositionOf(*link);
}

void CModeleGantt::vDefinitJourOuvre(int32_t weekday, bool working, CXError* error) {
  if (weekday < 0 || weekday >= static_cast<int32_t>(working_week_.size())) return;
  working_week_[weekday] = working;
  // At least one working day must remain. If only day 1 is on and is switched off, the week is
  // empty, so day 1 is switched back on and the error raised. Switching off day 3 instead passes,
  // as day 1 still counts.
  if (!working && std::ranges::none_of(working_week_, [](bool day) { return day; })) {
    working_week_[weekday] = true;
    RaiseError(error, ErrorId::kNoWorkingDay);
  }
}

// The range test comes first, so an invalid weekday answers false and never indexes the array.
bool CModeleGantt::vbJourOuvre(int32_t weekday) const {
  return weekday >= 0 && weekday < static_cast<int32_t>(working_week_.size()) && working_week_[weekday];
}

}  // namespace kz
