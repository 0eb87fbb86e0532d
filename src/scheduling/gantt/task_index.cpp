/*
 * Looks tasks up by id in two ways. The lasting index keeps the first of several tasks with one id
 * and rebuilds itself on demand; the table for a walk refuses duplicates, since each id must give
 * one position.
 */
#include "scheduling/gantt/task_index.h"

#include "foundation/errors/error.h"
#include "scheduling/items/record.h"

namespace kz {

IDonneesRendezVous* TaskIndex::Find(TextView id) {
  if (!IsCurrent()) Rebuild();
  IDonneesRendezVous* task = nullptr;
  return first_by_id_.bTrouve(id, &task) ? task : nullptr;
}

void TaskIndex::Added(IDonneesRendezVous& task) {
  task.WatchUID();
  // A table that is out of date is left alone: the next Find rebuilds it from the whole list.
  if (IsCurrent()) first_by_id_.bAjouteSiAbsent(task.UID(), &task);
}

// Compares counts of id changes, so one changed id is enough to bring about a full rebuild.
bool TaskIndex::IsCurrent() const { return !stale_ && id_changes_seen_ == WatchedUIDChanges(); }

void TaskIndex::Rebuild() {
  first_by_id_.Vide();
  for (const Ref<IDonneesRendezVous>& task : tasks_) first_by_id_.bAjouteSiAbsent(task->UID(), task.get());
  id_changes_seen_ = WatchedUIDChanges();
  stale_ = false;
}

bool TaskPositions::bConstruit(const EntryList& tasks, CXError* error) {
  positions_.Vide();
  for (int32_t position = 0; position < tasks.size(); ++position) {
    const IDonneesRendezVous& task = *tasks[position];
    if (const auto* const other = positions_.pTrouve(task.UID())) {
      return RaiseError(error, ErrorId::kDuplicateTaskId, task.UID(), task.Fields().title,
                        tasks[other->value]->Fields().title);
    }
    positions_.bAjoute(task.UID(), position);
  }
  return true;
}

int32_t TaskPositions::Find(TextView id) const {
  int32_t position = -1;
  positions_.bTrouve(id, &position);
  return position;
}

}  // namespace kz
