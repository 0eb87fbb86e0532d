#pragma once

#include "scheduling/api/gantt_model.h"
#include "scheduling/gantt/link.h"
#include "scheduling/gantt/task_index.h"

namespace kz {

// Visits, for each task in turn, the links that lead to it from a task of the walk.
class CParcoursLiensGantt {
 public:
  // Fails, raising 700048, when two of the tasks share an id. The links must outlive the walker.
  static std::unique_ptr<CParcoursLiensGantt> pclNouveau(const EntryList& tasks, const GanttLinks& links,
                                                         CXError* error);
  // Use pclNouveau, which indexes the tasks.
  CParcoursLiensGantt(const EntryList& tasks, const GanttLinks& links);
  virtual ~CParcoursLiensGantt() = default;

  // Every task, in the order of the walk.
  virtual bool vbParcourt(IVisiteurLienGantt& visitor);
  // The task's links, in their order.
  virtual void vVisiteTache(IDonneesRendezVous& task, IVisiteurLienGantt& visitor);

  const EntryList& Tasks() const { return tasks_; }
  // The position of the task with that id in the walk, or -1.
  int32_t PositionOf(TextView id) const { return positions_.Find(id); }

 private:
  EntryList tasks_;
  const GanttLinks& links_;
  TaskPositions positions_;
};

}  // namespace kz
