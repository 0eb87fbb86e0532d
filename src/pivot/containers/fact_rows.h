#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "pivot/containers/value_table.h"

namespace kz {

// The batch of fact rows that a reader has read, with a cursor.
class CTableauLignesFait {
 public:
  explicit CTableauLignesFait(size_t width = 0) : table_(width), sorted_(width) {}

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
  // The same order, for a batch where many rows share their keys: rows are first grouped by `hash`, which equal rows
  // share, and `order` (negative, zero or positive) then sorts one row of each group.
  template <class Hash, class Order>
  void DebutParGroupes(Hash hash, Order order);
  // The same order again, for a batch whose keys the caller has packed, row by row in order of arrival, into numbers
  // that compare as the rows do.
  void DebutParNombres(std::span<const uint64_t> numbers);
  bool bSuivant() {
    if (cursor_ + 1 >= rows_.size()) return false;
    ++cursor_;
    return true;
  }
  std::span<const CXValeur> pCourant() const { return {rows_[cursor_], table_.width()}; }
  size_t size() const { return rows_.size(); }
  // A row of the batch, before Debut: by arrival.
  const CXValeur* Row(size_t index) const { return rows_[index]; }

  void Vide() {
    rows_.clear();
    table_.Truncate(0);
    sorted_.Truncate(0);
    cursor_ = 0;
  }

 private:
  ValueTable table_;
  // The rows of a batch in their sorted order, once DebutParGroupes has moved them there.
  ValueTable sorted_;
  std::vector<const CXValeur*> rows_;
  size_t cursor_ = 0;

  // Moves the rows to their sorted places, given their arrivals in sorted order.
  void Arrange(std::span<const uint32_t> arranged);
};

template <class Hash, class Order>
void CTableauLignesFait::DebutParGroupes(Hash hash, Order order) {
  struct Group {
    const CXValeur* first;
    uint64_t key;
    uint32_t first_arrival;
    std::vector<uint32_t> later;  // By arrival; most groups have none.
  };
  std::vector<Group> groups;
  groups.reserve(rows_.size());
  // The groups by their hashes, open-addressed; 0 is a free slot, else the group's index plus 1.
  std::vector<uint32_t> slots(std::bit_ceil(2 * rows_.size() + 2), 0);
  const size_t mask = slots.size() - 1;
  for (uint32_t arrival = 0; arrival < rows_.size(); ++arrival) {
    const CXValeur* row = rows_[arrival];
    const uint64_t key = hash(row);
    uint32_t group = UINT32_MAX;
    size_t slot = (key ^ (key >> 31)) & mask;
    for (; slots[slot] != 0; slot = (slot + 1) & mask) {
      const Group& candidate = groups[slots[slot] - 1];
      if (candidate.key == key && order(candidate.first, row) == 0) {
        group = slots[slot] - 1;
        break;
      }
    }
    if (group == UINT32_MAX) {
      slots[slot] = static_cast<uint32_t>(groups.size() + 1);
      groups.push_back({row, key, arrival, {}});
    } else {
      groups[group].later.push_back(arrival);
    }
  }
  std::vector<uint32_t> sorted(groups.size());
  for (uint32_t group = 0; group < sorted.size(); ++group) sorted[group] = group;
  std::ranges::stable_sort(
      sorted, [&](uint32_t left, uint32_t right) { return order(groups[left].first, groups[right].first) < 0; });
  // Groups that the order finds equal, though their hashes differ, are one: their rows keep their arrival order.
  std::vector<uint32_t> arranged;  // Arrivals, in their sorted order.
  arranged.reserve(rows_.size());
  std::vector<uint32_t> members;
  for (size_t start = 0; start < sorted.size();) {
    size_t end = start + 1;
    const auto add_members = [&](const Group& group) {
      members.push_back(group.first_arrival);
      members.insert(members.end(), group.later.begin(), group.later.end());
    };
    members.clear();
    add_members(groups[sorted[start]]);
    for (; end < sorted.size() && order(groups[sorted[start]].first, groups[sorted[end]].first) == 0; ++end) {
      add_members(groups[sorted[end]]);
    }
    if (end - start > 1) std::ranges::sort(members);
    arranged.insert(arranged.end(), members.begin(), members.end());
    start = end;
  }
  Arrange(arranged);
}

inline void CTableauLignesFait::DebutParNombres(std::span<const uint64_t> numbers) {
  // A stable sort by the numbers, a byte at a time from the lowest, of only the bytes in which they differ.
  std::vector<std::pair<uint64_t, uint32_t>> keyed(numbers.size());
  uint64_t differing = 0;
  for (uint32_t arrival = 0; arrival < keyed.size(); ++arrival) {
    keyed[arrival] = {numbers[arrival], arrival};
    differing |= numbers[arrival] ^ numbers[0];
  }
  std::vector<std::pair<uint64_t, uint32_t>> other(keyed.size());
  for (int shift = 0; shift < 64; shift += 8) {
    if (((differing >> shift) & 0xFF) == 0) continue;
    std::array<uint32_t, 257> starts{};
    for (const auto& entry : keyed) ++starts[((entry.first >> shift) & 0xFF) + 1];
    for (size_t digit = 1; digit < starts.size(); ++digit) starts[digit] += starts[digit - 1];
    for (const auto& entry : keyed) other[starts[(entry.first >> shift) & 0xFF]++] = entry;
    keyed.swap(other);
  }
  std::vector<uint32_t> arranged(keyed.size());
  for (size_t index = 0; index < keyed.size(); ++index) arranged[index] = keyed[index].second;
  Arrange(arranged);
}

inline void CTableauLignesFait::Arrange(std::span<const uint32_t> arranged) {
  // A small batch stays at hand wherever its rows lie, so only their order changes.
  constexpr size_t kRowsAtHand = 1024;
  if (arranged.size() <= kRowsAtHand) {
    const std::vector<const CXValeur*> arrived = rows_;
    for (size_t index = 0; index < arranged.size(); ++index) rows_[index] = arrived[arranged[index]];
    cursor_ = 0;
    return;
  }
  // The rows move to their places in the order of arrival: the batch is read in sequence and written in one run per
  // group. Read in their sorted order where they lie, the rows of a large batch would each wait for memory.
  std::vector<uint32_t> place(arranged.size());
  for (uint32_t index = 0; index < arranged.size(); ++index) place[arranged[index]] = index;
  sorted_.Truncate(0);
  for (size_t index = 0; index < arranged.size(); ++index) sorted_.Append();
  for (uint32_t arrival = 0; arrival < place.size(); ++arrival) {
    std::ranges::move(table_[arrival], sorted_[place[arrival]].begin());
  }
  for (uint32_t index = 0; index < rows_.size(); ++index) rows_[index] = sorted_[index].data();
  cursor_ = 0;
}

}  // namespace kz
