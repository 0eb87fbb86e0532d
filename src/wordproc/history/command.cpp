/*
 * Keeps the records by which a single command is undone, and undoes or redoes the members of a
 * group as one change.
 */
#include "wordproc/history/command.h"

#include <ranges>
#include <utility>

#include "wordproc/text/paragraph_index.h"

namespace kz {

bool RecordingCommand::vbExecute() {
  struct Rollback {
    ~Rollback() {
      if (steps) steps->Annule();
    }
    Ref<CGroupeAnnulation> steps = MakeRef<CGroupeAnnulation>();
  } rollback;

  if (!Apply(*rollback.steps)) return false;
  // Emptying the guard keeps its destructor from undoing the steps; after a false answer or an
  // exception it still holds them.
  steps_ = std::exchange(rollback.steps, nullptr)->TakeSteps();
  return true;
}

void RecordingCommand::vAnnule() { std::exchange(steps_, {}).Annule(); }

void RecordingCommand::TakeRecordsOf(RecordingCommand& newer) { steps_.Append(std::exchange(newer.steps_, {})); }

void CCommandeGroupe::vAnnule() {
  // Newest first, because each member's records assume the state that member left.
  for (auto& member : std::views::reverse(members_)) {
    member->vAnnule();
    index_.Reset();
  }
}

void CCommandeGroupe::vRefait() {
  for (const Ref<CCommande>& member : members_) {
    member->vRefait();
    index_.NoteChange();
  }
}

}  // namespace kz
