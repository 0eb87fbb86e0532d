/*
 * Keeps paths in a sorted vector and finds them by binary search, an empty position agreeing with
 * any value. The order is not stored: each call is given one, and it must agree with the order
 * that the paths were inserted under. Insertion goes through the same search as lookup, so a path
 * that agrees with a stored one is not added.
 */
#include "pivot/containers/path_set.h"

#include <algorithm>
#include <utility>

#include "pivot/containers/value_order.h"

namespace kz {

int PathOrder::nCompare(int, const CXValeur& left, const CXValeur& right) const {
  return nCompareValeursTuple(left, right);
}

// Probe (A, empty) against stored (A, B) skips the second position and answers 0.
int PathOrder::nCompareTuples(const CTupleValeursTCD& probe, const CTupleValeursTCD& stored) const {
  for (int position = 0; position < probe.size(); ++position) {
    if (!probe[position] || !stored[position]) continue;
    if (const int order = nCompare(position, *probe[position], *stored[position])) return order;
  }
  return 0;
}

// Here only the stored path's empty positions are passed over: stored (A, empty) matches probe (A,
// B), but stored (A, B) against probe (A, empty) gives -1.
int PathOrder::nCompareTuplesPartiel(const CTupleValeursTCD& stored, const CTupleValeursTCD& probe) const {
  for (int position = 0; position < stored.size(); ++position) {
    if (!stored[position]) continue;
    if (!probe[position]) return -1;
    if (const int order = nCompare(position, *probe[position], *stored[position])) return order;
  }
  return 0;
}

SearchResult CEnsembleTuplesTCD::Search(const CTupleValeursTCD& path, const PathOrder& order) const {
  return SearchSorted(static_cast<int>(paths_.size()), [&](int i) { return order.nCompareTuples(path, paths_[i]); });
}

bool CEnsembleTuplesTCD::Covers(const CTupleValeursTCD& path, const PathOrder& order) const {
  // A linear scan, since this one-sided match is not the comparison that the vector is sorted by.
  return std::ranges::any_of(paths_,
                             [&](const auto& stored) { return order.nCompareTuplesPartiel(stored, path) == 0; });
}

void CEnsembleTuplesTCD::Insere(const CTupleValeursTCD& path, const PathOrder& order) {
  if (const auto [index, found] = Search(path, order); !found) paths_.insert(paths_.begin() + index, path);
}

bool CEnsembleTuplesTCD::bSupprime(const CTupleValeursTCD& path, const PathOrder& order) {
  const auto [index, found] = Search(path, order);
  if (found) paths_.erase(paths_.begin() + index);
  return found;
}

void CEnsembleTuplesTCD::Rearrange(std::span<const int> origins, const PathOrder& order) {
  // The old paths stay alive for the whole loop, so the borrowed values remain valid until Insere
  // copies them. Paths that come to agree after the move are merged there.
  for (const CTupleValeursTCD& old_path : std::exchange(paths_, {})) {
    CTupleValeursTCD path(static_cast<int>(origins.size()));
    for (int position = 0; position < path.size(); ++position) {
      if (origins[position] >= 0) path.Borrow(position, old_path[origins[position]]);
    }
    if (path.HasValue()) Insere(path, order);
  }
}

}  // namespace kz
