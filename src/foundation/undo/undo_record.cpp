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
    Push(std::move(record));
  } else {
    Append(group->TakeSteps());
  }
}

void UndoSteps::Append(UndoSteps other) {
  if (empty()) {
    *this = std::move(other);
    return;
  }
  for (Ref<IAnnulation>& record : other.first_) {
    if (record) Push(std::move(record));
  }
  if (!other.rest_) return;
  if (!rest_) {
    rest_ = std::move(other.rest_);
  } else {
    rest_->insert(rest_->end(), std::make_move_iterator(other.rest_->begin()),
                  std::make_move_iterator(other.rest_->end()));
  }
}

void UndoSteps::Push(Ref<IAnnulation> record) {
  for (Ref<IAnnulation>& place : first_) {
    if (!place) {
      place = std::move(record);
      return;
    }
  }
  if (!rest_) rest_ = std::make_unique<std::vector<Ref<IAnnulation>>>();
  rest_->push_back(std::move(record));
}

void UndoSteps::Annule() const {
  if (rest_) {
    for (const Ref<IAnnulation>& record : std::views::reverse(*rest_)) record->Annule();
  }
  for (const Ref<IAnnulation>& record : std::views::reverse(first_)) {
    if (record) record->Annule();
  }
}

}  // namespace kz
