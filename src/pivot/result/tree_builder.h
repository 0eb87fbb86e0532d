#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "pivot/measures/measure_layout.h"
#include "pivot/result/result_tree.h"

namespace kz {

// Fills a new tree: first the cells of the rows, then all the totals. Rows may come in any order; those that come in
// the tree's own cost one or two comparisons for each level.
class TreeBuilder {
 public:
  TreeBuilder(ResultTree& tree, const MeasureLayout& measures);

  // The cell of the path whose keys `key_at(level)` lends, made ready when it is new.
  template <class KeyAt>
  std::span<CXValeur> CellOf(KeyAt key_at) {
    int level = 0;
    while (level < known_levels_ && tree_.Order(level)(key_at(level), path_[level].key) == 0) ++level;
    for (; level < tree_.Depth(); ++level) Descend(key_at(level), level);
    known_levels_ = tree_.Depth();
    return tree_.CellAt(path_.back().target);
  }

  // Copies, without totals, the cells of `previous` whose key at `level` is below `start`. It must come first.
  bool KeepBefore(const ResultTree& previous, int level, const CXValeur& start, CXError& error);

  // Makes the totals. Only the user's aggregation procedure can make it fail.
  bool _bFermeNoeudsAll(CXError& error);

 private:
  struct KeyLess {
    bool operator()(const CXValeur& left, const CXValeur& right) const { return (*order)(left, right) < 0; }
    const KeyOrder* order;
  };
  template <class Value>
  using KeyMap = std::map<CXValeur, Value, KeyLess>;

  void Descend(const CXValeur& key, int level);
  int32_t FindOrAddChild(int32_t node, const CXValeur& key, int level);
  int32_t NewTarget(int level);
  void MergeLateChildren(int32_t node, int level);

  // These answer false, or kNone, on failure.
  bool FermeNoeud(int32_t node, int level, CXError& error);
  bool MakeTotal(int32_t node, int level, CXError& error);
  // One target that totals the targets of some entries of a level.
  int32_t Combine(std::span<const int32_t> targets, int level, CXError& error);
  int32_t CombineCells(std::span<const int32_t> cells, CXError& error);
  int32_t FusionneSousArbres(std::span<const int32_t> nodes, int level, CXError& error);
  // The same for nodes whose children are cells that their totals may share.
  int32_t MergeCells(std::span<const int32_t> nodes, int level, CXError& error);

  ResultTree& tree_;
  const MeasureLayout& measures_;
  // The total of one cell is that cell, unless a procedure has a say.
  const bool shares_cells_;
  // The entries of the last row.
  std::vector<ResultTree::Entry> path_;
  int known_levels_ = 0;
  // By node, the keys that came after a greater one. Inserting each in its place would be quadratic.
  std::unordered_map<int32_t, KeyMap<int32_t>> late_children_;
};

}  // namespace kz
