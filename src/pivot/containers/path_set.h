#pragma once

#include <span>
#include <vector>

#include "pivot/containers/sorted_search.h"
#include "pivot/containers/value_path.h"

namespace kz {

// How the values at each position of a path compare. The base is the plain order.
class PathOrder {
 public:
  virtual ~PathOrder() = default;
  virtual int nCompare(int position, const CXValeur& left, const CXValeur& right) const;

  // Passes over the positions that either path leaves empty.
  int nCompareTuples(const CTupleValeursTCD& probe, const CTupleValeursTCD& stored) const;
  // Over the positions that the stored path fills; -1 when the probe leaves one of them empty.
  int nCompareTuplesPartiel(const CTupleValeursTCD& stored, const CTupleValeursTCD& probe) const;
};

// A sorted set of paths, which it owns. A path is found by any that agrees with it wherever both have a value.
class CEnsembleTuplesTCD {
 public:
  bool empty() const { return paths_.empty(); }
  std::span<const CTupleValeursTCD> Paths() const { return paths_; }

  bool bCherche(const CTupleValeursTCD& path, const PathOrder& order) const { return Search(path, order).found; }
  // Whether the path has every value of some path of the set.
  bool Covers(const CTupleValeursTCD& path, const PathOrder& order) const;
  // Adds a copy, unless the path is found.
  void Insere(const CTupleValeursTCD& path, const PathOrder& order);
  bool bSupprime(const CTupleValeursTCD& path, const PathOrder& order);
  void Vide() { paths_.clear(); }

  // Gives position i of every path the value that it had at origins[i], or none for -1. `order` is for the new
  // positions. A path left without any value is dropped, since it would match everything.
  void Rearrange(std::span<const int> origins, const PathOrder& order);

 private:
  SearchResult Search(const CTupleValeursTCD& path, const PathOrder& order) const;

  std::vector<CTupleValeursTCD> paths_;
};

}  // namespace kz
