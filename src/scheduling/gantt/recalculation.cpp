/*
 * Moves tasks to where their links require and stores them again with predecessors ahead of
 * successors. The order is worked out first, from counts of the links each task still waits for;
 * duplicate ids or a cycle stop the run before a task has been moved. Two passes over the ordered
 * tasks then apply the links, and listeners hear of it once, at the end.
 */
#include <algorithm>
#include <tuple>

#include "foundation/errors/error.h"
#include "scheduling/gantt/gantt_model.h"

namespace kz {
namespace {

// Moves each task by the links that lead to it, as the pass says.
class Scheduler final : public IVisiteurLienGantt {
 public:
  Scheduler(ICalculateurTempsTravail& calculator, int pass) : calculator_(calculator), pass_(pass) {}

  void vVisite(IDonneesRendezVous& successor, IDonneesRendezVous& predecessor, int32_t kind) override {
    const CXHorodatage successor_start = successor.pGetDebutEffectif();
    const CXHorodatage predecessor_start = predecessor.pGetDebutEffectif();
    CXHorodatage predecessor_end = predecessor.pGetFinEffective(&calculator_);
    // Works on a local copy, so the predecessor keeps its own end. If the successor's row closes
    // at 17:00 and opens at 08:00, an end at 17:00 becomes 08:00 on the next working day.
    calculator_.vAjusteSurTempsTravail(successor.nGetRessourceNumero(), predecessor_end);
    switch (static_cast<LinkKind>(kind)) {
      case LinkKind::kFinishToStart:
        // The first pass also pulls a task earlier; the second leaves it at the latest end.
        if (pass_ == 0 || successor_start < predecessor_end) successor.SetDebut(predecessor_end);
        break;
      case LinkKind::kStartToStart:
        // Only ever pushes the start later, in both passes.
        if (successor_start < predecessor_start) successor.SetDebut(predecessor_start);
        break;
      case LinkKind::kFinishToFinish: successor.RepousseFinMinimale(predecessor_end); break;
      case LinkKind::kStartToFinish: successor.RepousseFinMinimale(predecessor_start); break;
    }
  }

 private:
  ICalculateurTempsTravail& calculator_;
  int pass_;
};

}  // namespace

// Level by level: a level holds the tasks whose links all come from earlier levels, sorted by start and then by id.
std::optional<std::vector<int32_t>> CModeleGantt::OrderOfTasks(const CParcoursLiensGantt& walk) const {
  const EntryList& tasks = walk.Tasks();
  const auto count = static_cast<size_t>(tasks.size());
  std::vector<int32_t> waiting_for(count, 0);
  std::vector<std::vector<int32_t>> followers(count);
  for (size_t task = 0; task < count; ++task) {
    for (const Ref<CDonneesLienGantt>& link : links_.LeadingTo(tasks[task]->UID())) {
      const int32_t predecessor = walk.PositionOf(link->first);
      // Counting a predecessor that is not in the walk would keep the task waiting for ever.
      if (predecessor < 0) continue;
      // Two links between the same tasks count twice here and list the follower twice, so the
      // count still comes down to zero.
      ++waiting_for[task];
      followers[predecessor].push_back(static_cast<int32_t>(task));
    }
  }

  std::vector<CXHorodatage> starts(count);
  for (size_t task = 0; task < count; ++task) starts[task] = tasks[task]->pGetDebutEffectif();
  // Ids are unique within a walk, so tasks with equal starts still have one definite order.
  const auto key = [&](int32_t task) { return std::tuple(starts[task], tasks[task]->UID().view()); };

  std::vector<int32_t> order;
  order.reserve(count);
  std::vector<int32_t> level;
  for (size_t task = 0; task < count; ++task) {
    if (waiting_for[task] == 0) level.push_back(static_cast<int32_t>(task));
  }
  while (!level.empty()) {
    std::ranges::sort(level, {}, key);
    order.insert(order.end(), level.begin(), level.end());
    std::vector<int32_t> next;
    for (const int32_t task : level) {
      for (const int32_t follower : followers[task]) {
        // A task joins the level after its last predecessor: with links A to B, B to C and A to C,
        // C drops to 1 after A and to 0 only after B.
        if (--waiting_for[follower] == 0) next.push_back(follower);
      }
    }
    level = std::move(next);
  }
  // Tasks on a cycle, or behind one, never reach zero; a task linked to itself counts as a cycle.
  if (order.size() < count) return std::nullopt;
  return order;
}

bool CModeleGantt::vbRecalcule(CXError* error) {
  // False here comes without an error raised.
  if (entries_.size() <= 1) return false;
  const std::unique_ptr<CParcoursLiensGantt> stored = CParcoursLiensGantt::pclNouveau(entries_, links_, error);
  if (!stored) return false;
  const std::optional<std::vector<int32_t>> order = OrderOfTasks(*stored);
  if (!order) return RaiseError(error, ErrorId::kLinkCycle);

  EntryList ordered;
  ordered.Reserve(entries_.size());
  for (const int32_t task : *order) AjouteDonnees(ordered, *stored->Tasks()[task]);
  for (const Ref<IDonneesRendezVous>& task : ordered) task->EffaceFinMinimale();
  const std::unique_ptr<CParcoursLiensGantt> walk = CParcoursLiensGantt::pclNouveau(ordered, links_, error);
  // Say A ends on Tuesday, B on Monday, and both must finish before C starts. The first pass sets
  // C to Tuesday and then back to Monday; the second moves it to Tuesday and leaves it there.
  for (const int pass : {0, 1}) {
    Scheduler scheduler(*this, pass);
    walk->vbParcourt(scheduler);
  }

  for (int32_t index = 0; index < ordered.size(); ++index) entries_.FixeElement(index, ordered[index]);
  // The index holds plain pointers to tasks and the list has just been written over.
  task_index_.Forget();
  if (scale_.unit == DisplayUnit::kCustomRange) vbAjustePlage();
  planning_listeners_.Notify(&IEcouteurPlanning::vSurRecalcul);
  return true;
}

// Visits tasks in their stored order, where a successor may come before its predecessor.
bool CModeleGantt::vbParcourtLiens(IVisiteurLienGantt& visitor, CXError* error) {
  const std::unique_ptr<CParcoursLiensGantt> walk = vpclParcoursLiens(error);
  return walk && walk->vbParcourt(visitor);
}

std::unique_ptr<CParcoursLiensGantt> CModeleGantt::vpclParcoursLiens(CXError* error) {
  return CParcoursLiensGantt::pclNouveau(entries_, links_, error);
}

}  // namespace kz
