#pragma once

#include <map>
#include <optional>
#include <vector>

#include "pivot/containers/value_path.h"
#include "pivot/dimensions/element_list.h"

namespace kz {

// The lines of a header. Each distinct path over the axis has a block of lines, and the path without positions has the
// block of total lines, which comes last. A block keeps the id that it got on arrival while others are sorted in before
// it, so nothing has to move while a grid is filled.
class HeaderLines {
 public:
  using BlockId = int;
  static constexpr BlockId kTotals = 0;
  static constexpr int kNoLine = -1;

  HeaderLines(ElementSpan axis, int block_size);

  // Filling. Both answer the path's block; only the first adds a block that is not the totals'.
  BlockId nAjouteLignes(CTableauValeursTCD path);
  std::optional<BlockId> ExistingOrTotals(const CTableauValeursTCD& path);
  bool bLigneExiste(const CTableauValeursTCD& path) const { return blocks_.contains(path); }
  // In display order, without the totals'. The paths stay where they are when more are added.
  std::vector<const CTableauValeursTCD*> Paths() const;
  int nCompareValeurs(int level, const CXValeur& left, const CXValeur& right) const;
  // How many leading levels have the same value in both paths.
  int CommonLevels(const CTableauValeursTCD& left, const CTableauValeursTCD& right) const;

  int LineCount() const { return RealLineCount() + (has_totals_ ? block_size_ : 0); }
  int FirstTotalLine() const { return has_totals_ ? RealLineCount() : kNoLine; }

  // Gives the lines their numbers, which the operations below need.
  void Number();
  int FirstLineOf(BlockId block) const { return first_lines_[block]; }
  BlockId BlockOf(int line) const;
  int IndexInBlock(int line) const { return line % block_size_; }
  // All of its positions are empty for a total line, and for a line that does not exist.
  const CTableauValeursTCD& PathOf(int line) const;
  // The first line of a path, or kNoLine.
  int nCherche(const CTableauValeursTCD& path) const;

 private:
  struct PathLess {
    bool operator()(const CTableauValeursTCD& left, const CTableauValeursTCD& right) const;
    std::vector<KeyOrder> orders;
  };
  using Blocks = std::map<CTableauValeursTCD, BlockId, PathLess>;

  int RealLineCount() const { return static_cast<int>(blocks_.size()) * block_size_; }
  bool IsReal(int line) const { return line >= 0 && line < RealLineCount(); }

  std::vector<KeyOrder> orders_;
  int block_size_;
  Blocks blocks_;
  bool has_totals_ = false;
  CTableauValeursTCD total_path_;

  std::vector<Blocks::const_iterator> in_order_;
  std::vector<int> first_lines_;  // By block.
};

}  // namespace kz
