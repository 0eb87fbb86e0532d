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
  undo_ = std::move(rollback.steps);
  return true;
}

void RecordingCommand::vAnnule() {
  if (const Ref<CGroupeAnnulation> steps = std::move(undo_)) steps->Annule();
}

void RecordingCommand::TakeRecordsOf(RecordingCommand& newer) {
  // After a redo that found nothing to do there are no records of its own.
  if (!undo_) undo_ = MakeRef<CGroupeAnnulation>();
  undo_->Ajoute(std::move(newer.undo_));
}

void CCommandeGroupe::vAnnule() {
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
