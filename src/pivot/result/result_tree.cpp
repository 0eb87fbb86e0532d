/*
 * Answers lookups by walking from the root, one level for each position of the path, with nodes
 * and cells held in two separate arrays.
 */
#include "pivot/result/result_tree.h"

namespace kz {

ResultTree::ResultTree(ElementSpan elements, int slot_count)
    : orders_(KeyOrdersOf(elements, SortMode::kTree)), cells_(slot_count) {}

SearchResult ResultTree::Search(const Node& node, const CXValeur& key, int level) const {
  return SearchSorted(static_cast<int>(node.children.size()),
                      [&](int i) { return orders_[level](key, node.children[i].key); });
}

const ResultTree::Entry* ResultTree::pclEntreeParValeur(const Node& node, const CXValeur& key, int level) const {
  const auto [index, found] = Search(node, key, level);
  return found ? &node.children[index] : nullptr;
}

// With two levels, the path (A, empty) goes from the root to A's node and from there to that
// node's total, a cell. An empty tree answers kNone at once, as the walk starts from its root.
int32_t ResultTree::_pclRechecheSousArbreParChemin(const CTupleValeursTCD& path, int depth) const {
  int32_t target = root_;
  for (int level = 0; level < depth && target != kNone; ++level) {
    const Node& node = nodes_[target];
    if (!path[level]) {
      target = node.total;
    } else {
      const Entry* entry = pclEntreeParValeur(node, *path[level], level);
      target = entry ? entry->target : kNone;
    }
  }
  return target;
}

std::optional<std::span<const CXValeur>> ResultTree::pclValeursCellule(const CTupleValeursTCD& path) const {
  // At full depth the target is a cell, no longer a node.
  const int32_t cell = _pclRechecheSousArbreParChemin(path, Depth());
  return cell == kNone ? std::nullopt : std::optional(CellAt(cell));
}

int32_t ResultTree::AddNode() {
  nodes_.emplace_back();
  return NodeCount() - 1;
}

int32_t ResultTree::AddCell() {
  cells_.Append();
  return static_cast<int32_t>(cells_.size() - 1);
}

}  // namespace kz
