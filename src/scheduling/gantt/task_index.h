#pragma once

#include <cstdint>

#include "foundation/containers/text_tables.h"
#include "scheduling/api/entry.h"

namespace kz {

class CXError;

// Finds a model's tasks by id. It follows the ids as they change, however that comes about, and is rebuilt only when
// one has: storing tasks one by one costs a look-up each.
class TaskIndex {
 public:
  explicit TaskIndex(const EntryList& tasks) : tasks_(tasks) {}

  // The first stored task with that id, or null.
  IDonneesRendezVous* Find(TextView id);
  // The task was stored last. From now on, a change of its id is noticed.
  void Added(IDonneesRendezVous& task);
  // The tasks were removed or reordered.
  void Forget() { stale_ = true; }

 private:
  bool IsCurrent() const;
  void Rebuild();

  const EntryList& tasks_;
  CTableHachageChaines<IDonneesRendezVous*> first_by_id_;
  uint64_t id_changes_seen_ = 0;
  bool stale_ = true;
};

// The positions of some tasks by id, for one walk.
class TaskPositions {
 public:
  // Fails, raising 700048, when two tasks share an id.
  bool bConstruit(const EntryList& tasks, CXError* error);
  // -1 when no task has the id.
  int32_t Find(TextView id) const;

 private:
  CTableHachageChaines<int32_t> positions_;
};

}  // namespace kz
