/*
 * Collects invalidated areas while a batched update is open, one entry per owner, and passes them
 * to the target when the last level closes. The mutex guards only the bookkeeping and is released
 * before the target is told: it is not recursive, so a listener that invalidates again would
 * otherwise deadlock.
 */
#include "wordproc/context/observers.h"

#include <algorithm>
#include <utility>

namespace kz {

void CRegroupementModifications::Open() {
  const std::lock_guard guard(lock_);
  ++open_levels_;
}

void CRegroupementModifications::FinModificationGroupee() {
  std::unique_lock guard(lock_);
  if (--open_levels_ > 0) return;
  const bool whole_document = std::exchange(whole_document_, false);
  const std::vector<CZoneInvalide> areas = std::exchange(areas_, {});
  guard.unlock();

  if (whole_document) return target_.NotifieParam(nullptr);
  for (const CZoneInvalide& area : areas) target_.NotifieParam(&area);
}

void CRegroupementModifications::Invalidate(const CZoneInvalide* area) {
  std::unique_lock guard(lock_);
  if (open_levels_ > 0) return FusionneZone(area);
  guard.unlock();
  target_.NotifieParam(area);
}

void CRegroupementModifications::FusionneZone(const CZoneInvalide* area) {
  if (!area) {
    whole_document_ = true;
    return;
  }
  const auto pending = std::ranges::find(areas_, area->owner, &CZoneInvalide::owner);
  if (pending == areas_.end()) return areas_.push_back(*area);

  // An empty rectangle stands for the whole page, so it must win over any other instead of being
  // united with it.
  const bool whole_page = pending->rectangle.bEstVide() || area->rectangle.bEstVide();
  pending->rectangle = whole_page ? CXRectangle() : CXRectangle::Union(pending->rectangle, area->rectangle);
}

}  // namespace kz
