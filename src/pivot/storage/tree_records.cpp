/*
 * Stores a result tree as flat records, reads it back and restores the order of its keys. Writing,
 * checking and sorting share one walk, ParcourtNoeuds, which follows the level of each node, since
 * the level decides whether targets are nodes or cells. Reading creates the nodes first and fills
 * them from records that name their own index, so the order of the records does not matter. The
 * walk then checks the shape, because a damaged buffer could hold loops, orphans or misplaced
 * leaves.
 */
#include "pivot/storage/tree_records.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "pivot/containers/object_block.h"

namespace kz {
namespace {

constexpr size_t kLeastRecordSize = 12;
constexpr size_t kLeastEntrySize = 6;

// Visits each node once, with its level: a node, the nodes of its children, then that of its total. False when a visit
// answers false, or when a node lies at two levels.
template <class Visit>
bool ParcourtNoeuds(const ResultTree& tree, Visit visit) {
  constexpr int kUnseen = -1;
  std::vector<int> levels(tree.NodeCount(), kUnseen);
  std::vector<std::pair<int32_t, int>> pending;
  if (!tree.bArbreVide()) pending.emplace_back(tree.Root(), 0);

  while (!pending.empty()) {
    const auto [index, level] = pending.back();
    pending.pop_back();
    // A shared node met again at its own level is skipped. Met at another level it ends the walk,
    // so a loop cannot run forever: going round it would reach the same node deeper.
    if (levels[index] == level) continue;
    if (std::exchange(levels[index], level) != kUnseen || !visit(index, level)) return false;
    if (tree.IsLastLevel(level)) continue;

    const ResultTree::Node& node = tree.NodeAt(index);
    // The stack gives back the last entry first. For children A and B and total T it receives T,
    // B, A, so A and the nodes below it come out first and T last.
    pending.emplace_back(node.total, level + 1);
    for (const auto& child : std::views::reverse(node.children)) pending.emplace_back(child.target, level + 1);
  }
  return true;
}

void WriteNode(CXBufferBinaire& buffer, const ResultTree& tree, int32_t index, bool is_leaf) {
  const auto write_target = [&](int32_t target) {
    if (!is_leaf) {
      buffer.EcritU32(target);
      return;
    }
    // Neither the cell's number nor its count of values is stored: the reader adds a cell of its
    // own and fills as many values as its tree gives a cell.
    for (const CXValeur& value : tree.CellAt(target)) value.Ecrit(buffer);
  };
  const ResultTree::Node& node = tree.NodeAt(index);
  buffer.EcritU32(is_leaf).EcritU32(index).EcritU32(static_cast<uint32_t>(node.children.size()));
  for (const auto& [key, target] : node.children) {
    key.Ecrit(buffer);
    write_target(target);
  }
  write_target(node.total);
}

class TreeReader {
 public:
  TreeReader(CXBufferBinaire& buffer, ResultTree& tree) : buffer_(buffer), tree_(tree) {}

  bool Read() {
    const uint32_t count = ReadCount(buffer_, kLeastRecordSize);
    if (count == 0) return ReadInt32(buffer_) == ResultTree::kNone && !buffer_.ReadFailed();

    leaf_flags_.resize(count);
    // The nodes all exist before any record is read, so a target may name a node whose record
    // comes later.
    for (uint32_t i = 0; i < count; ++i) tree_.AddNode();
    tree_.SetRoot(ReadNodeIndex());
    for (uint32_t i = 0; i < count && !buffer_.ReadFailed(); ++i) ReadNode();
    return !buffer_.ReadFailed() && IsWhole();
  }

 private:
  int32_t ReadNodeIndex() {
    const uint32_t index = buffer_.LitU32();
    if (index < leaf_flags_.size()) return static_cast<int32_t>(index);
    buffer_.SetReadFailed();
    return 0;
  }

  int32_t ReadTarget(bool is_leaf) {
    if (!is_leaf) return ReadNodeIndex();
    const int32_t cell = tree_.AddCell();
    for (CXValeur& value : tree_.CellAt(cell)) value.Lit(buffer_);
    return cell;
  }

  void ReadNode() {
    const bool is_leaf = buffer_.LitU32() != 0;
    const int32_t index = ReadNodeIndex();
    // A second record for one index is refused. With as many records as nodes, this leaves no node
    // without a record.
    if (std::exchange(leaf_flags_[index], is_leaf).has_value()) return buffer_.SetReadFailed();

    ResultTree::Node& node = tree_.NodeAt(index);
    node.children.resize(ReadCount(buffer_, kLeastEntrySize));
    for (auto& [key, target] : node.children) {
      if (buffer_.ReadFailed()) return;
      key.Lit(buffer_);
      target = ReadTarget(is_leaf);
    }
    node.total = ReadTarget(is_leaf);
  }

  // Whether every node hangs from the root, and the leaves are those of the last level.
  bool IsWhole() const {
    int32_t reached = 0;
    const auto fits = [&](int32_t index, int level) {
      ++reached;
      return level < tree_.Depth() && leaf_flags_[index] == tree_.IsLastLevel(level);
    };
    return ParcourtNoeuds(tree_, fits) && reached == tree_.NodeCount();
  }

  CXBufferBinaire& buffer_;
  ResultTree& tree_;
  std::vector<std::optional<bool>> leaf_flags_;  // By node; empty until its record is read.
};

}  // namespace

void WriteTree(CXBufferBinaire& buffer, const ResultTree& tree) {
  buffer.EcritU32(tree.NodeCount()).EcritU32(tree.Root());
  ParcourtNoeuds(tree, [&](int32_t index, int level) {
    WriteNode(buffer, tree, index, tree.IsLastLevel(level));
    return true;
  });
}

bool ReadTree(CXBufferBinaire& buffer, ResultTree& tree) { return TreeReader(buffer, tree).Read(); }

void RestoreKeyOrder(ResultTree& tree) {
  ParcourtNoeuds(tree, [&](int32_t index, int level) {
    const auto less = [&](const auto& left, const auto& right) { return tree.Order(level)(left.key, right.key) < 0; };
    auto& children = tree.NodeAt(index).children;
    // Equal keys keep their stored order. Only entries move within the node, so the indices of
    // nodes and cells stay valid.
    if (!std::ranges::is_sorted(children, less)) std::ranges::stable_sort(children, less);
    return true;
  });
}

}  // namespace kz
