/*
 * Moves a path one step at a time between the collapsed and expanded sets, so that a path enters
 * one set only when it is absent from the other.
 */
#include "pivot/dimensions/display_state.h"

namespace kz {
namespace {

// Takes the path out of one set, or else puts it into the other.
bool Step(CEnsembleTuplesTCD& from, CEnsembleTuplesTCD& to, const CTupleValeursTCD& path, const PathOrder& order) {
  // Expanding a collapsed path three times answers true (now neither), true (now explicitly
  // expanded), then false (nothing changed).
  if (from.bSupprime(path, order)) return true;
  if (to.bCherche(path, order)) return false;
  to.Insere(path, order);
  return true;
}

}  // namespace

bool CEtatAffichageTCD::bEstDeveloppe(const CTupleValeursTCD& path, const PathOrder& order) const {
  return !collapsed_.bCherche(path, order) || expanded_.bCherche(path, order);
}

bool CEtatAffichageTCD::bDeveloppe(const CTupleValeursTCD& path, const PathOrder& order) {
  return Step(collapsed_, expanded_, path, order);
}

bool CEtatAffichageTCD::bReduit(const CTupleValeursTCD& path, const PathOrder& order) {
  return Step(expanded_, collapsed_, path, order);
}

void CEtatAffichageTCD::Rearrange(std::span<const int> origins, const PathOrder& order) {
  for (CEnsembleTuplesTCD* set : {&collapsed_, &expanded_, &marked_}) set->Rearrange(origins, order);
}

}  // namespace kz
