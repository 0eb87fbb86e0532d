#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "pivot/containers/value_table.h"
#include "pivot/dimensions/element_list.h"

namespace kz {

// The figures of a cube, with one level for each element. A node has an entry for each key of its level and a total
// over them all, so that any mix of keys and totals along the levels leads to a cell.
//
// Nodes and cells are known by index. Where a total has only one thing to sum up it shares that, so several entries may
// have one target.
class ResultTree {
 public:
  static constexpr int32_t kNone = -1;

  // The target is a cell at the last level, and a node of the next level above it.
  struct Entry {
    CXValeur key;
    int32_t target = kNone;
  };
  struct Node {
    std::vector<Entry> children;  // In the level's order.
    int32_t total = kNone;        // A target.
  };

  ResultTree() = default;
  // The levels keep the order that the elements have now.
  ResultTree(ElementSpan elements, int slot_count);

  int Depth() const { return static_cast<int>(orders_.size()); }
  bool IsLastLevel(int level) const { return level == Depth() - 1; }
  const KeyOrder& Order(int level) const { return orders_[level]; }
  bool bArbreVide() const { return root_ == kNone; }
  int32_t Root() const { return root_; }
  // Every node is in use.
  int32_t NodeCount() const { return static_cast<int32_t>(nodes_.size()); }
  const Node& NodeAt(int32_t index) const { return nodes_[index]; }
  std::span<const CXValeur> CellAt(int32_t index) const { return cells_[index]; }

  // Where the key is among the children of a node of that level, or where it belongs.
  SearchResult Search(const Node& node, const CXValeur& key, int level) const;
  const Entry* pclEntreeParValeur(const Node& node, const CXValeur& key, int level) const;
  // The target that the first `depth` positions of a path lead to, an empty one taking the total; kNone when a key is
  // missing.
  int32_t _pclRechecheSousArbreParChemin(const CTupleValeursTCD& path, int depth) const;
  std::optional<std::span<const CXValeur>> pclValeursCellule(const CTupleValeursTCD& path) const;

  // Building. Adding a node moves the others; a cell never moves, and starts with empty values.
  int32_t AddNode();
  int32_t AddCell();
  Node& NodeAt(int32_t index) { return nodes_[index]; }
  std::span<CXValeur> CellAt(int32_t index) { return cells_[index]; }
  void SetRoot(int32_t root) { root_ = root; }

 private:
  std::vector<KeyOrder> orders_;
  std::vector<Node> nodes_;
  ValueTable cells_;
  int32_t root_ = kNone;
};

}  // namespace kz
