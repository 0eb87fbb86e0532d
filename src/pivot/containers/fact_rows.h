#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "pivot/containers/value_table.h"

namespace kz {

// The batch of fact rows that a reader has read, with a cursor.
class CTableauLignesFait {
 public:
  explicit CTableauLignesFait(size_t width = 0) : table_(width) {}

  bool empty() const { return rows_.empty(); }

  // A row of empty values to fill. The next draft replaces it, unless nInsereTrie has kept it.
  std::span<CXValeur> DraftRow() {
    table_.Truncate(rows_.size());
    return table_.Append();
  }
  // Keeps the draft, which takes its sorted place at Debut.
  void nInsereTrie() { rows_.push_back(table_[rows_.size()].data()); }

  // Sorts the rows and puts the cursor on the first. Rows that `precedes` leaves equal stay in order of arrival.
  template <class Precedes>
  void Debut(Precedes precedes) {
    std::stable_sort(rows_.begin(), rows_.end(), precedes);
    cursor_ = 0;
  }
  bool bSuivant() {
    if (cursor_ + 1 >= rows_.size()) return false;
    ++cursor_;
    return true;
  }
  std::span<const CXValeur> pCourant() const { return {rows_[cursor_], table_.width()}; }

  void Vide() {
    rows_.clear();
    table_.Truncate(0);
    cursor_ = 0;
  }

 private:
  ValueTable table_;
  std::vector<const CXValeur*> rows_;
  size_t cursor_ = 0;
};

}  // namespace kz
