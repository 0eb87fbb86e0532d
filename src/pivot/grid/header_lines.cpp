#include "pivot/grid/header_lines.h"

#include <utility>

#include "pivot/containers/value_order.h"

namespace kz {

bool HeaderLines::PathLess::operator()(const CTableauValeursTCD& left, const CTableauValeursTCD& right) const {
  for (int level = 0; level < std::ssize(orders); ++level) {
    if (const int order = ComparePositions(left[level], right[level], std::cref(orders[level]))) return order < 0;
  }
  return false;
}

HeaderLines::HeaderLines(ElementSpan axis, int block_size)
    : orders_(KeyOrdersOf(axis, SortMode::kDisplay)),
      block_size_(block_size),
      blocks_(PathLess{orders_}),
      total_path_(static_cast<int>(axis.size())) {}

HeaderLines::BlockId HeaderLines::nAjouteLignes(CTableauValeursTCD path) {
  if (path.size() == 0) return *ExistingOrTotals(path);
  const auto next_id = static_cast<BlockId>(blocks_.size() + 1);
  return blocks_.try_emplace(std::move(path), next_id).first->second;
}

std::optional<HeaderLines::BlockId> HeaderLines::ExistingOrTotals(const CTableauValeursTCD& path) {
  if (path.size() == 0) {
    has_totals_ = true;
    return kTotals;
  }
  const auto block = blocks_.find(path);
  return block == blocks_.end() ? std::nullopt : std::optional(block->second);
}

std::vector<const CTableauValeursTCD*> HeaderLines::Paths() const {
  std::vector<const CTableauValeursTCD*> paths;
  paths.reserve(blocks_.size());
  for (const auto& [path, id] : blocks_) paths.push_back(&path);
  return paths;
}

int HeaderLines::nCompareValeurs(int level, const CXValeur& left, const CXValeur& right) const {
  return orders_[level](left, right);
}

int HeaderLines::CommonLevels(const CTableauValeursTCD& left, const CTableauValeursTCD& right) const {
  int level = 0;
  while (left[level] && right[level] && nCompareValeurs(level, *left[level], *right[level]) == 0) ++level;
  return level;
}

void HeaderLines::Number() {
  in_order_.clear();
  first_lines_.assign(blocks_.size() + 1, FirstTotalLine());
  for (auto block = blocks_.cbegin(); block != blocks_.cend(); ++block) {
    first_lines_[block->second] = static_cast<int>(in_order_.size()) * block_size_;
    in_order_.push_back(block);
  }
}

HeaderLines::BlockId HeaderLines::BlockOf(int line) const {
  return IsReal(line) ? in_order_[line / block_size_]->second : kTotals;
}

const CTableauValeursTCD& HeaderLines::PathOf(int line) const {
  return IsReal(line) ? in_order_[line / block_size_]->first : total_path_;
}

int HeaderLines::nCherche(const CTableauValeursTCD& path) const {
  const auto block = blocks_.find(path);
  return block == blocks_.end() ? kNoLine : FirstLineOf(block->second);
}

}  // namespace kz
