#include "foundation/undo/undo_record.h"

namespace kz {

void CGroupeAnnulation::Ajoute(Ref<IAnnulation> record) {
  if (record) records_.push_back(std::move(record));
}

void CGroupeAnnulation::Annule() {
  for (auto record = records_.rbegin(); record != records_.rend(); ++record) (*record)->Annule();
}

}  // namespace kz
