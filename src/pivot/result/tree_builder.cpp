/*
 * Builds a result tree in two phases. Each row goes down the levels through CellOf, which adds the
 * nodes and the cell it lacks, while keys that come out of order are set aside by node. Closing
 * then merges those keys in and totals the nodes from the bottom up, joining the subtrees under a
 * node key by key. Targets are held as indices, because adding a node can move the others.
 */
#include "pivot/result/tree_builder.h"

#include <algorithm>
#include <utility>

namespace kz {
namespace {

constexpr int32_t kNone = ResultTree::kNone;

// Visits the cells of a tree's rows, leaving its totals aside.
template <class Enter, class Visit>
class RowWalk {
 public:
  RowWalk(const ResultTree& tree, Enter enter, Visit visit)
      : tree_(tree), enter_(enter), visit_(visit), keys_(tree.Depth()), seen_(tree.NodeCount()) {}

  // False when two paths of rows share a node, as only a forged cube has them do.
  bool Walk(int32_t node, int level) {
    // This also ends the walk on a cycle. A total that shares a child's node does not trip it,
    // since only children are followed.
    if (seen_[node]) return false;
    seen_[node] = true;
    for (const auto& [key, target] : tree_.NodeAt(node).children) {
      // A refused key leaves out the whole subtree under it.
      if (!enter_(key, level)) continue;
      keys_[level] = &key;
      if (tree_.IsLastLevel(level)) {
        visit_(keys_, tree_.CellAt(target));
      } else if (!Walk(target, level + 1)) {
        return false;
      }
    }
    return true;
  }

 private:
  const ResultTree& tree_;
  Enter enter_;
  Visit visit_;
  std::vector<const CXValeur*> keys_;
  std::vector<bool> seen_;
};

}  // namespace

TreeBuilder::TreeBuilder(ResultTree& tree, const MeasureLayout& measures)
    : tree_(tree), measures_(measures), shares_cells_(!measures.UsesProcedure()), path_(tree.Depth()) {}

void TreeBuilder::Descend(const CXValeur& key, int level) {
  // The root is made with the first row, so a source without rows leaves the tree empty.
  if (tree_.bArbreVide()) tree_.SetRoot(tree_.AddNode());
  // The entry of the level above must already be this row's, so levels are taken from the top
  // down.
  path_[level].target = FindOrAddChild(level == 0 ? tree_.Root() : path_[level - 1].target, key, level);
  path_[level].key = key;
}

int32_t TreeBuilder::NewTarget(int level) {
  if (!tree_.IsLastLevel(level)) return tree_.AddNode();
  const int32_t cell = tree_.AddCell();
  measures_.Reinitialise(tree_.CellAt(cell));
  return cell;
}

int32_t TreeBuilder::FindOrAddChild(int32_t node, const CXValeur& key, int level) {
  const KeyOrder& order = tree_.Order(level);
  if (const auto& children = tree_.NodeAt(node).children; children.empty() || order(key, children.back().key) > 0) {
    const int32_t target = NewTarget(level);
    // The node is looked up again, since NewTarget may have added a node and moved the one that
    // children belongs to.
    tree_.NodeAt(node).children.push_back({key, target});
    return target;
  }
  if (const auto* entry = tree_.pclEntreeParValeur(tree_.NodeAt(node), key, level)) return entry->target;

  // Takes a key that lies below the last child and is not among the children. For the keys 1, 5,
  // 3, 3 the first two are appended, the third opens an entry here and the fourth finds it again.
  auto& late = late_children_.try_emplace(node, KeyLess{&order}).first->second;
  const auto [child, added] = late.try_emplace(key, kNone);
  if (added) child->second = NewTarget(level);
  return child->second;
}

void TreeBuilder::MergeLateChildren(int32_t node, int level) {
  auto late = late_children_.extract(node);
  if (late.empty()) return;
  auto& children = tree_.NodeAt(node).children;
  // Marks where the late keys start. Both halves are sorted and share no key: a late key was below
  // the last child when it came, and the last child only grows, so the key cannot be appended
  // afterwards. 1, 5 followed by 3 becomes 1, 3, 5.
  const auto in_order = std::ssize(children);
  for (const auto& [key, target] : late.mapped()) children.push_back({key, target});
  std::ranges::inplace_merge(children, children.begin() + in_order, KeyLess{&tree_.Order(level)},
                             &ResultTree::Entry::key);
}

bool TreeBuilder::KeepBefore(const ResultTree& previous, int level, const CXValeur& start, CXError& error) {
  const auto is_kept = [&](const CXValeur& key, int key_level) {
    return key_level != level || tree_.Order(level)(key, start) < 0;
  };
  const auto copy = [&](std::span<const CXValeur* const> keys, std::span<const CXValeur> cell) {
    // The figures replace those of the new cell and are not added to them, so no row may have been
    // added before.
    std::ranges::copy(cell, CellOf([&](int i) -> const CXValeur& { return *keys[i]; }).begin());
  };
  if (previous.bArbreVide() || RowWalk(previous, is_kept, copy).Walk(previous.Root(), 0)) return true;
  error.SetErreur(ErrorId::kResultTreeInconsistent);
  error.AjouteLigne(u"_bSupprimeNeudsAPartirDe");
  return false;
}

bool TreeBuilder::_bFermeNoeudsAll(CXError& error) { return tree_.bArbreVide() || FermeNoeud(tree_.Root(), 0, error); }

bool TreeBuilder::FermeNoeud(int32_t node, int level, CXError& error) {
  // Late keys are merged at each node before any total above it is made, because joining subtrees
  // relies on children that are in order.
  MergeLateChildren(node, level);
  if (!tree_.IsLastLevel(level)) {
    // By index, since closing a child adds nodes.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0; i < tree_.NodeAt(node).children.size(); ++i) {
      if (!FermeNoeud(tree_.NodeAt(node).children[i].target, level + 1, error)) return false;
    }
  }
  return MakeTotal(node, level, error);
}

bool TreeBuilder::MakeTotal(int32_t node, int level, CXError& error) {
  // The targets are copied out, as Combine may add nodes and so move the node they come from.
  std::vector<int32_t> targets;
  targets.reserve(tree_.NodeAt(node).children.size());
  for (const auto& child : tree_.NodeAt(node).children) targets.push_back(child.target);
  const int32_t total = Combine(targets, level, error);
  tree_.NodeAt(node).total = total;
  return total != kNone;
}

int32_t TreeBuilder::Combine(std::span<const int32_t> targets, int level, CXError& error) {
  const bool cells = tree_.IsLastLevel(level);
  // A single subtree is shared as it is. A single cell is shared only when no procedure is used;
  // otherwise it goes through bCumule into a cell of its own.
  if (targets.size() == 1 && (!cells || shares_cells_)) return targets[0];
  return cells ? CombineCells(targets, error) : FusionneSousArbres(targets, level + 1, error);
}

int32_t TreeBuilder::CombineCells(std::span<const int32_t> cells, CXError& error) {
  const int32_t total = NewTarget(tree_.Depth() - 1);
  for (const int32_t cell : cells) {
    if (!measures_.bCumule(tree_.CellAt(total), tree_.CellAt(cell), &error)) return kNone;
  }
  return total;
}

int32_t TreeBuilder::FusionneSousArbres(std::span<const int32_t> nodes, int level, CXError& error) {
  if (tree_.IsLastLevel(level) && shares_cells_) return MergeCells(nodes, level, error);
  const KeyOrder& order = tree_.Order(level);
  // Two nodes with the keys 1, 3 and 1, 2 give group 1 two targets, and groups 2 and 3 one each.
  // The tree gains no node while the groups are made, so references into it hold.
  KeyMap<std::vector<int32_t>> groups(KeyLess{&order});
  // Each node's children are in order, so they are merged in one pass along the groups made so far.
  for (const int32_t node : nodes) {
    auto group = groups.begin();
    for (const auto& [key, target] : tree_.NodeAt(node).children) {
      int found = 1;
      while (group != groups.end() && (found = order(group->first, key)) < 0) ++group;
      if (group == groups.end() || found > 0) group = groups.emplace_hint(group, key, std::vector<int32_t>{});
      group->second.push_back(target);
    }
  }

  std::vector<ResultTree::Entry> children;
  children.reserve(groups.size());
  for (const auto& [key, targets] : groups) {
    children.push_back({key, Combine(targets, level, error)});
    if (children.back().target == kNone) return kNone;
  }
  const int32_t merged = tree_.AddNode();
  tree_.NodeAt(merged).children = std::move(children);
  return MakeTotal(merged, level, error) ? merged : kNone;
}

int32_t TreeBuilder::MergeCells(std::span<const int32_t> nodes, int level, CXError& error) {
  struct Group {
    int32_t first;
    int count = 0;
    int32_t total = kNone;
  };
  const KeyOrder& order = tree_.Order(level);
  KeyMap<Group> groups(KeyLess{&order});
  // The pointers stay valid while groups are added, since a std::map does not move its elements.
  std::vector<Group*> group_of_cell;  // In the order of the nodes and their children.
  for (const int32_t node : nodes) {
    auto group = groups.begin();
    for (const auto& [key, target] : tree_.NodeAt(node).children) {
      int found = 1;
      while (group != groups.end() && (found = order(group->first, key)) < 0) ++group;
      if (group == groups.end() || found > 0) group = groups.emplace_hint(group, key, Group{target});
      ++group->second.count;
      group_of_cell.push_back(&group->second);
    }
  }
  // The totals are made in the order of their keys, and the cells are added in the order in which they lie; each
  // total still takes its cells in the order of the nodes.
  std::vector<ResultTree::Entry> children;
  children.reserve(groups.size());
  for (auto& [key, group] : groups) {
    // A key found in a single node shares that node's cell, and the second walk leaves it alone.
    group.total = group.count == 1 ? group.first : NewTarget(level);
    children.push_back({key, group.total});
  }
  auto group = group_of_cell.begin();
  for (const int32_t node : nodes) {
    for (const auto& child : tree_.NodeAt(node).children) {
      // This walk takes the children in the same order as the first, so the list of groups runs in
      // step with it.
      const Group& into = **group++;
      if (into.count > 1 && !measures_.bCumule(tree_.CellAt(into.total), tree_.CellAt(child.target), &error)) {
        return kNone;
      }
    }
  }
  const int32_t merged = tree_.AddNode();
  tree_.NodeAt(merged).children = std::move(children);
  return MakeTotal(merged, level, error) ? merged : kNone;
}

}  // namespace kz
