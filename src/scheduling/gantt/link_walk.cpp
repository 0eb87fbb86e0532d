/*
 * Hands a visitor the links between the tasks of a fixed list, each as successor, predecessor and
 * kind. The factory fills the walker's own task list and then indexes it, so a position found by
 * id is valid in that list.
 */
#include "scheduling/gantt/link_walk.h"

namespace kz {

std::unique_ptr<CParcoursLiensGantt> CParcoursLiensGantt::pclNouveau(const EntryList& tasks, const GanttLinks& links,
                                                                     CXError* error) {
  auto walker = std::make_unique<CParcoursLiensGantt>(tasks, links);
  if (!walker->positions_.bConstruit(walker->tasks_, error)) return nullptr;
  return walker;
}

// Leaves the index empty; until it is built, no predecessor is found and no link is visited.
CParcoursLiensGantt::CParcoursLiensGantt(const EntryList& tasks, const GanttLinks& links) : links_(links) {
  tasks_.Reserve(tasks.size());
  for (const Ref<IDonneesRendezVous>& task : tasks) AjouteDonnees(tasks_, *task);
}

bool CParcoursLiensGantt::vbParcourt(IVisiteurLienGantt& visitor) {
  for (const Ref<IDonneesRendezVous>& task : tasks_) vVisiteTache(*task, visitor);
  return true;
}

void CParcoursLiensGantt::vVisiteTache(IDonneesRendezVous& task, IVisiteurLienGantt& visitor) {
  for (const Ref<CDonneesLienGantt>& link : links_.LeadingTo(task.UID())) {
    const int32_t predecessor = positions_.Find(link->first);
    // A link from a task outside the walk is passed over.
    if (predecessor >= 0) visitor.vVisite(task, *tasks_[predecessor], link->kind);
  }
}

}  // namespace kz
