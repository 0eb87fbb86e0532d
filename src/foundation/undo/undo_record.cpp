#include "foundation/undo/undo_record.h"

#include <ranges>

namespace kz {

void CGroupeAnnulation::Ajoute(Ref<IAnnulation> record) {
  if (record) records_.push_back(std::move(record));
}

void CGroupeAnnulation::Annule() {
  for (const Ref<IAnnulation>& record : std::views::reverse(records_)) record->Annule();
}

}  // namespace kz
