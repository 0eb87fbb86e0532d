#include "foundation/undo/undo_record.h"

#include <iterator>
#include <ranges>

namespace kz {

void UndoSteps::Ajoute(Ref<IAnnulation> record) {
  if (!record) return;
  // A group that nobody else holds undoes its records last to first where it stands, as their own places here would:
  // it gives them up, and one edit made of others keeps one group instead of one for each. An empty group stays, since
  // it still tells that a change was made.
  auto* group = dynamic_cast<CGroupeAnnulation*>(record.get());
  if (!group || &group->steps_ == this || group->ReferenceCount() != 1 || group->empty()) {
    records_.push_back(std::move(record));
  } else {
    Append(group->TakeSteps());
  }
}

void UndoSteps::Append(UndoSteps other) {
  if (records_.empty()) {
    records_.swap(other.records_);
  } else {
    records_.insert(records_.end(), std::make_move_iterator(other.records_.begin()),
                    std::make_move_iterator(other.records_.end()));
  }
}

void UndoSteps::Annule() const {
  for (const Ref<IAnnulation>& record : std::views::reverse(records_)) record->Annule();
}

}  // namespace kz
