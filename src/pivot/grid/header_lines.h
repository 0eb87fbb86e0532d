#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "pivot/containers/value_path.h"
#include "pivot/dimensions/element_list.h"

namespace kz {

// The lines of a header. Each distinct path over the axis has a block of lines, and the path without positions has the
// block of total lines, which comes last. A block keeps the id that it got on arrival while others are sorted in before
// it, so nothing has to move while a grid is filled.
//
// A grid adds a line for each of its cells, so a path is found without comparing it with other paths: each level
// numbers its distinct values in a small ordered map, and a path is found by its numbers in a hash table. The order
// of the lines is made from the levels' orders only when it is asked for.
class HeaderLines {
 public:
  using BlockId = int;
  static constexpr BlockId kTotals = 0;
  static constexpr int kNoLine = -1;

  HeaderLines(ElementSpan axis, int block_size);

  // Filling. Both answer the path's block; only the first adds a block that is not the totals'.
  BlockId nAjouteLignes(CTableauValeursTCD path);
  std::optional<BlockId> ExistingOrTotals(const CTableauValeursTCD& path);
  // Adds a block for a path that the caller knows no block has, without looking it up. The table of the blocks is
  // made when a path is next looked up.
  BlockId AddNewPath(CTableauValeursTCD path);
  int BlockCount() const { return static_cast<int>(paths_.size()); }
  bool bLigneExiste(const CTableauValeursTCD& path) const { return Find(path).has_value(); }
  // In display order, without the totals'. The paths stay where they are when more are added.
  std::vector<const CTableauValeursTCD*> Paths() const;
  int nCompareValeurs(int level, const CXValeur& left, const CXValeur& right) const;
  // How many leading levels have the same value in both paths.
  int CommonLevels(const CTableauValeursTCD& left, const CTableauValeursTCD& right) const;
  // The same for a line and the one before it. Real lines need Number().
  int CommonLevelsWithPrevious(int line) const;

  int LineCount() const { return RealLineCount() + (has_totals_ ? block_size_ : 0); }
  int FirstTotalLine() const { return has_totals_ ? RealLineCount() : kNoLine; }

  // Gives the lines their numbers, which the operations below need.
  void Number();
  int FirstLineOf(BlockId block) const { return first_lines_[block]; }
  BlockId BlockOf(int line) const;
  int IndexInBlock(int line) const { return line % block_size_; }
  // All of its positions are empty for a total line, and for a line that does not exist.
  const CTableauValeursTCD& PathOf(int line) const;
  // Whether the line's path has a value at the level, read in display order for real lines.
  bool HasValueAt(int line, int level) const {
    if (IsReal(line) && !valued_levels_.empty()) return (valued_levels_[line / block_size_] >> level) & 1;
    return PathOf(line)[level] != nullptr;
  }
  // The line's value at the level, or null; read in display order for real lines.
  const CXValeur* ValueAt(int line, int level) const {
    if (IsReal(line) && level < LevelCount() && !shown_values_.empty())
      return shown_values_[(line / block_size_) * LevelCount() + level];
    return PathOf(line)[level];
  }
  // The first line of a path, or kNoLine.
  int nCherche(const CTableauValeursTCD& path) const;

 private:
  static constexpr int32_t kEmptyPosition = -1;

  struct ValueLess {
    bool operator()(const CXValeur* left, const CXValeur* right) const { return (*order)(*left, *right) < 0; }
    const KeyOrder* order;
  };
  // The distinct values of one level, each with its number.
  using LevelValues = std::map<const CXValeur*, int32_t, ValueLess>;

  int RealLineCount() const { return static_cast<int>(paths_.size()) * block_size_; }
  bool IsReal(int line) const { return line >= 0 && line < RealLineCount(); }
  int LevelCount() const { return static_cast<int>(orders_.size()); }

  // The numbers of the path's values; false when a value is new to its level, which then numbers it only if `add`.
  bool NumbersOf(const CTableauValeursTCD& path, bool add, std::vector<int32_t>& numbers);
  bool NumbersOf(const CTableauValeursTCD& path, std::vector<int32_t>& numbers) const;
  std::optional<BlockId> Find(const CTableauValeursTCD& path) const;
  // A block's slot in the table, or the free slot where it belongs.
  size_t SlotOf(std::span<const int32_t> numbers, size_t hash) const;
  std::optional<BlockId> FindNumbers(std::span<const int32_t> numbers, size_t hash) const;
  std::span<const int32_t> NumbersOfBlock(BlockId block) const;
  int CommonLevelsOfBlocks(BlockId left, BlockId right) const;
  static size_t HashOf(std::span<const int32_t> numbers);
  // Puts the block in the table, at `slot` when it is free and the table needs no more room.
  void Index(BlockId block, size_t hash, std::optional<size_t> slot = std::nullopt);
  // Puts the blocks that AddNewPath added in the table.
  void IndexAll() const;
  const std::vector<BlockId>& InOrder() const;

  std::vector<KeyOrder> orders_;
  int block_size_;
  std::vector<LevelValues> values_;  // By level.
  std::deque<CTableauValeursTCD> paths_;
  std::vector<int32_t> numbers_;  // LevelCount() for each block, in the order of the ids.
  // An open-addressed table of the blocks by their numbers; kTotals marks a free slot. Holds the first
  // indexed_count_ blocks.
  mutable std::vector<BlockId> slots_;
  mutable size_t indexed_count_ = 0;
  bool has_totals_ = false;
  CTableauValeursTCD total_path_;
  std::vector<int32_t> probe_;
  // The numbers of a level's values that their type and bytes alone tell apart: integers and ASCII dates, when the
  // module compares the level's values. It only spares the ordered map its comparisons.
  class PlainNumbers {
   public:
    static constexpr int32_t kUnknown = -1;
    // Also gives the value that the lines show for these bits, or null.
    int32_t Find(uint8_t type, uint64_t bits, const CXValeur*& shown) const;
    void Add(uint8_t type, uint64_t bits, int32_t number);
    // The first value with these bits that a line kept; it must have no flags.
    void Show(uint8_t type, uint64_t bits, const CXValeur* value);

   private:
    struct Entry {
      uint64_t bits = 0;
      uint8_t type = 0;  // 0 marks a free entry.
      int32_t number = kUnknown;
      const CXValeur* shown = nullptr;
    };
    size_t PlaceOf(uint8_t type, uint64_t bits) const;
    std::vector<Entry> entries_;
    size_t count_ = 0;
  };
  std::vector<PlainNumbers> plain_numbers_;  // By level; empty when the host compares.
  // By level, the value last numbered, its number and the value shown for it. A value that the lines borrow keeps its
  // address.
  struct LastValue {
    const CXValeur* value;
    int32_t number;
    const CXValeur* shown;
  };
  std::vector<LastValue> last_values_;
  // By level, the shown value that NumbersOf found last, or null.
  std::vector<const CXValeur*> shown_probe_;
  // Has a new line borrow, for each value of plain bits, the first such value that a line kept. The lines of a large
  // grid then show a few values that stay at hand rather than as many copies scattered over the result.
  void ShareValues(CTableauValeursTCD& path);

  // The blocks in display order: as sorted last, and as numbered last.
  mutable std::vector<BlockId> sorted_;
  mutable bool sorted_is_current_ = true;
  std::vector<BlockId> in_order_;
  std::vector<int> first_lines_;               // By block.
  std::vector<uint8_t> common_with_previous_;  // By place in display order.
  std::vector<uint8_t> valued_levels_;         // By place, a bit for each level that has a value; none past 8 levels.
  std::vector<const CXValeur*> shown_values_;  // By place, the path's value at each level.
};

}  // namespace kz
