/*
 * Turns each path into a row of small numbers, finds or adds its block by those numbers, and later
 * lays the blocks out as display lines. While filling, a path goes through NumbersOf, then HashOf
 * and SlotOf, and a new one through ShareValues into paths_ and numbers_, which grow together.
 * Block ids start at 1 in order of arrival. Number then takes the order from InOrder and fills the
 * arrays by place that the line queries read, so it must run after the last block is added and
 * before lines are asked for.
 */
#include "pivot/grid/header_lines.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "pivot/containers/value_order.h"

namespace kz {
namespace {

// Table sizes stay powers of two, because a slot is picked with hash & (size - 1).
constexpr size_t kFirstSlotCount = 64;

// The type and bytes by which a value is found among the plain numbers, when it has such.
std::optional<std::pair<uint8_t, uint64_t>> PlainBitsOf(const CXValeur& value) {
  if (value.IsNull()) return std::nullopt;
  const auto type = static_cast<uint8_t>(value.type());
  switch (value.type()) {
    case ValueType::kInt32: return std::pair(type, uint64_t{value.payload().As<uint32_t>()});
    case ValueType::kInt64: return std::pair(type, value.payload().As<uint64_t>());
    case ValueType::kDateText: {
      const char16_t* unit = &value.payload().InPlace<char16_t>();
      uint64_t bits = 0;
      for (int place = 0; place < 8 && unit[place] != 0; ++place) {
        // A wider unit could spill into its neighbour's byte and make two texts look alike, so
        // such a value is left to the ordered map.
        if (unit[place] >= 0x80) return std::nullopt;
        // The first character takes the lowest byte: "2024" gives 0x34323032. A shorter text
        // leaves the upper bytes zero.
        bits |= uint64_t{unit[place]} << (8 * place);
      }
      return std::pair(type, bits);
    }
    default: return std::nullopt;
  }
}

// Sorts pairs whose keys differ and fit in `bits` bits, a byte of the key at a time from the lowest.
void SortByKey(std::vector<std::pair<uint64_t, HeaderLines::BlockId>>& keyed, int bits) {
  std::vector<std::pair<uint64_t, HeaderLines::BlockId>> other(keyed.size());
  for (int shift = 0; shift < bits; shift += 8) {
    // Counts are kept one place further on, so that after the running sum starts[d] is where digit
    // d begins. Each pass keeps the order of equal digits, which is what lets a later pass on a
    // higher byte preserve the work of the lower ones. A 20-bit key takes three passes.
    std::array<size_t, 257> starts{};
    for (const auto& [key, block] : keyed) ++starts[((key >> shift) & 0xFF) + 1];
    for (size_t digit = 1; digit < starts.size(); ++digit) starts[digit] += starts[digit - 1];
    for (const auto& entry : keyed) other[starts[(entry.first >> shift) & 0xFF]++] = entry;
    keyed.swap(other);
  }
}

}  // namespace

// Linear probing that ends at the matching entry or at the free one where it belongs. It needs a
// non-empty table with a free entry, which Add ensures by keeping it at most half full. Type and
// bits are compared in full, so a hash collision costs a step but never gives a wrong number.
size_t HeaderLines::PlainNumbers::PlaceOf(uint8_t type, uint64_t bits) const {
  uint64_t hash = (bits ^ (uint64_t{type} << 56)) * 0x9E3779B97F4A7C15U;
  hash ^= hash >> 31;
  const size_t mask = entries_.size() - 1;
  size_t place = hash & mask;
  while (entries_[place].type != 0 && (entries_[place].type != type || entries_[place].bits != bits)) {
    place = (place + 1) & mask;
  }
  return place;
}

int32_t HeaderLines::PlainNumbers::Find(uint8_t type, uint64_t bits, const CXValeur*& shown) const {
  shown = nullptr;
  if (entries_.empty()) return kUnknown;
  const Entry& entry = entries_[PlaceOf(type, bits)];
  shown = entry.shown;
  return entry.type == 0 ? kUnknown : entry.number;
}

// Keeps the first value offered, so every later line is pointed at the same one. Bits that Add has
// not recorded are ignored.
void HeaderLines::PlainNumbers::Show(uint8_t type, uint64_t bits, const CXValeur* value) {
  if (entries_.empty()) return;
  Entry& entry = entries_[PlaceOf(type, bits)];
  if (entry.type != 0 && !entry.shown) entry.shown = value;
}

void HeaderLines::PlainNumbers::Add(uint8_t type, uint64_t bits, int32_t number) {
  // Grows before the table would be more than half full: with 64 entries, the 33rd addition moves
  // it to 128. The old entries are placed afresh, since their place depends on the size, and keep
  // their shown value.
  if (2 * (count_ + 1) > entries_.size()) {
    std::vector<Entry> old = std::exchange(entries_, std::vector<Entry>(std::max<size_t>(64, 2 * entries_.size())));
    count_ = 0;
    for (const Entry& entry : old) {
      if (entry.type == 0) continue;
      entries_[PlaceOf(entry.type, entry.bits)] = entry;
      ++count_;
    }
  }
  Entry& entry = entries_[PlaceOf(type, bits)];
  if (entry.type == 0) {
    ++count_;
    entry = {bits, type, number};
  }
  entry.number = number;
}

HeaderLines::HeaderLines(ElementSpan axis, int block_size)
    : orders_(KeyOrdersOf(axis, SortMode::kDisplay)),
      block_size_(block_size),
      total_path_(static_cast<int>(axis.size())) {
  values_.reserve(orders_.size());
  last_values_.resize(orders_.size(), {nullptr, kEmptyPosition, nullptr});
  shown_probe_.resize(orders_.size());
  // The comparators point into orders_, so that vector must not be resized once the maps exist.
  for (const KeyOrder& order : orders_) values_.emplace_back(ValueLess{&order});
  // Equal bits may stand for equal values only when the module does the comparing at every level;
  // one level outside that turns the shortcut off for the whole axis.
  if (std::ranges::all_of(orders_, &KeyOrder::IsInModule)) plain_numbers_.resize(orders_.size());
}

size_t HeaderLines::HashOf(std::span<const int32_t> numbers) {
  uint64_t hash = 0x9E3779B97F4A7C15U;
  // The cast keeps an empty position, -1, to 32 bits instead of spreading its sign over the whole
  // hash.
  for (const int32_t number : numbers) hash = (hash ^ static_cast<uint32_t>(number)) * 0x100000001B3U;
  return static_cast<size_t>(hash ^ (hash >> 29));
}

// Tries three ways from cheapest to dearest: the same address as last time, the plain bits, then
// the ordered map. Without `add` it stops at the first unknown value, leaving the later numbers
// unset. It also leaves in shown_probe_ what ShareValues needs, so the two must run on the same
// path with no other call between them.
bool HeaderLines::NumbersOf(const CTableauValeursTCD& path, bool add, std::vector<int32_t>& numbers) {
  numbers.resize(orders_.size());
  bool known = true;
  for (int level = 0; level < LevelCount(); ++level) {
    const CXValeur* value = path[level];
    shown_probe_[level] = nullptr;
    if (!value) {
      numbers[level] = kEmptyPosition;
      continue;
    }
    // The lines of one group borrow the same value from the result, one after another, and what a path borrows
    // outlives the header.
    if (value == last_values_[level].value) {
      numbers[level] = last_values_[level].number;
      shown_probe_[level] = last_values_[level].shown;
      continue;
    }
    const auto plain = plain_numbers_.empty() ? std::nullopt : PlainBitsOf(*value);
    if (plain) {
      const CXValeur* shown = nullptr;
      if (const int32_t number = plain_numbers_[level].Find(plain->first, plain->second, shown);
          number != PlainNumbers::kUnknown) {
        numbers[level] = number;
        shown_probe_[level] = shown;
        if (!path.Owns(level)) last_values_[level] = {value, number, shown};
        continue;
      }
    }
    LevelValues& values = values_[level];
    const auto found = values.lower_bound(value);
    int32_t number;
    // lower_bound already rules out a smaller key, so one comparison the other way settles
    // equality.
    if (found != values.end() && !values.key_comp()(value, found->first)) {
      number = found->second;
    } else {
      known = false;
      if (!add) return false;
      // The number is the count of values so far and says nothing about order. A value sorted in
      // ahead of others later leaves their numbers, and the rows in numbers_, valid.
      number = static_cast<int32_t>(values.size());
      values.emplace_hint(found, value, number);
    }
    // The map may already know an equal value under other bits; recording these bits too gives
    // both the same number.
    if (plain) plain_numbers_[level].Add(plain->first, plain->second, number);
    numbers[level] = number;
    // An owned value is not remembered by address, as it lives no longer than its path and another
    // value could later sit there.
    if (!path.Owns(level)) last_values_[level] = {value, number, nullptr};
  }
  return known;
}

// The lookup for const callers: it goes straight to the maps and touches none of the caches. One
// unknown value is enough to prove that no block has the path.
bool HeaderLines::NumbersOf(const CTableauValeursTCD& path, std::vector<int32_t>& numbers) const {
  numbers.resize(orders_.size());
  for (int level = 0; level < LevelCount(); ++level) {
    const CXValeur* value = path[level];
    if (!value) {
      numbers[level] = kEmptyPosition;
      continue;
    }
    const auto found = values_[level].find(value);
    if (found == values_[level].end()) return false;
    numbers[level] = found->second;
  }
  return true;
}

std::span<const int32_t> HeaderLines::NumbersOfBlock(BlockId block) const {
  // Ids start at 1, hence the minus one: with 3 levels, block 4 has the numbers at 9 to 11.
  return std::span(numbers_).subspan(static_cast<size_t>(block - 1) * orders_.size(), orders_.size());
}

// The slots must not be empty, and the search ends because Index and IndexAll leave at least half
// of them free.
size_t HeaderLines::SlotOf(std::span<const int32_t> numbers, size_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const BlockId block = slots_[slot];
    if (block == kTotals || std::ranges::equal(NumbersOfBlock(block), numbers)) return slot;
  }
}

std::optional<HeaderLines::BlockId> HeaderLines::FindNumbers(std::span<const int32_t> numbers, size_t hash) const {
  // Blocks from AddNewPath are not in the table yet, and a lookup before this step would miss
  // them.
  if (indexed_count_ < paths_.size()) IndexAll();
  if (slots_.empty()) return std::nullopt;
  const BlockId block = slots_[SlotOf(numbers, hash)];
  return block == kTotals ? std::nullopt : std::optional(block);
}

// Rebuilds the whole table without comparing blocks, relying on their paths being distinct. 100
// blocks get 512 slots, the power of two at or above 400.
void HeaderLines::IndexAll() const {
  // The blocks are placed in the order of their ids, which reads their numbers in sequence.
  slots_.assign(std::bit_ceil(std::max(kFirstSlotCount, 4 * paths_.size())), kTotals);
  const size_t mask = slots_.size() - 1;
  for (BlockId block = 1; block <= static_cast<BlockId>(paths_.size()); ++block) {
    size_t slot = HashOf(NumbersOfBlock(block)) & mask;
    while (slots_[slot] != kTotals) slot = (slot + 1) & mask;
    slots_[slot] = block;
  }
  indexed_count_ = paths_.size();
}

// Expects the block to be in paths_ and numbers_ already, and all earlier blocks to be in the
// table. With 64 slots, the 33rd block triggers a rebuild to 256. The nested calls cannot trigger
// another, as the new table has at least four slots per block.
void HeaderLines::Index(BlockId block, size_t hash, std::optional<size_t> slot) {
  indexed_count_ = paths_.size();
  if (slots_.size() < 2 * paths_.size()) {
    // The blocks are placed again in the order of their ids, which reads their numbers in sequence.
    slots_.assign(std::bit_ceil(std::max(kFirstSlotCount, 4 * paths_.size())), kTotals);
    for (BlockId each = 1; each <= static_cast<BlockId>(paths_.size()); ++each) {
      if (each != block) Index(each, HashOf(NumbersOfBlock(each)));
    }
    // The caller found its slot in the old table, where the position meant something else.
    slot.reset();
  }
  if (!slot) {
    const size_t mask = slots_.size() - 1;
    slot = hash & mask;
    while (slots_[*slot] != kTotals) slot = (*slot + 1) & mask;
  }
  slots_[*slot] = block;
}

void HeaderLines::ShareValues(CTableauValeursTCD& path) {
  if (plain_numbers_.empty()) return;
  for (int level = 0; level < LevelCount(); ++level) {
    const CXValeur* value = path[level];
    // Owned values and values with flags stay as they are: the first value kept is shown for all
    // the others, so it must carry nothing beyond its type and bytes.
    if (!value || path.Owns(level) || value->flags() != 0) continue;
    if (const CXValeur* shown = shown_probe_[level]) {
      path.Borrow(level, shown);
    } else if (const auto plain = PlainBitsOf(*value)) {
      plain_numbers_[level].Show(plain->first, plain->second, value);
      // Keeps the address shortcut in step, so the next path that borrows this value also learns
      // what is shown for it.
      if (last_values_[level].value == value) last_values_[level].shown = value;
    }
  }
}

// Nothing here checks that the path is new; one added twice would get two blocks. indexed_count_
// is left behind on purpose, which tells the next lookup to call IndexAll.
HeaderLines::BlockId HeaderLines::AddNewPath(CTableauValeursTCD path) {
  if (path.size() == 0) return *ExistingOrTotals(path);
  // probe_ is moved out and back so that its memory serves from one path to the next.
  std::vector<int32_t> numbers = std::move(probe_);
  NumbersOf(path, true, numbers);
  ShareValues(path);
  paths_.push_back(std::move(path));
  numbers_.insert(numbers_.end(), numbers.begin(), numbers.end());
  sorted_is_current_ = false;
  probe_ = std::move(numbers);
  return static_cast<BlockId>(paths_.size());
}

HeaderLines::BlockId HeaderLines::nAjouteLignes(CTableauValeursTCD path) {
  if (path.size() == 0) return *ExistingOrTotals(path);
  // Must come before SlotOf, since a slot found in an incomplete table could be wrongly taken as
  // free.
  if (indexed_count_ < paths_.size()) IndexAll();
  std::vector<int32_t> numbers = std::move(probe_);
  const bool known = NumbersOf(path, true, numbers);
  const size_t hash = HashOf(numbers);
  std::optional<size_t> free_slot;
  // A value new to its level means no block can have this path, so the search is skipped.
  // Otherwise the free slot where the search ended is handed to Index.
  if (known && !slots_.empty()) {
    const size_t slot = SlotOf(numbers, hash);
    if (slots_[slot] != kTotals) {
      probe_ = std::move(numbers);
      return slots_[slot];
    }
    free_slot = slot;
  }
  ShareValues(path);
  paths_.push_back(std::move(path));
  numbers_.insert(numbers_.end(), numbers.begin(), numbers.end());
  const auto block = static_cast<BlockId>(paths_.size());
  Index(block, hash, free_slot);
  sorted_is_current_ = false;
  probe_ = std::move(numbers);
  return block;
}

std::optional<HeaderLines::BlockId> HeaderLines::Find(const CTableauValeursTCD& path) const {
  std::vector<int32_t> numbers;
  if (!NumbersOf(path, numbers)) return std::nullopt;
  return FindNumbers(numbers, HashOf(numbers));
}

// An empty path brings the total lines into being, which adds to LineCount. Any other path is
// looked up without numbering its new values.
std::optional<HeaderLines::BlockId> HeaderLines::ExistingOrTotals(const CTableauValeursTCD& path) {
  if (path.size() == 0) {
    has_totals_ = true;
    return kTotals;
  }
  std::vector<int32_t> numbers = std::move(probe_);
  std::optional<BlockId> found;
  if (NumbersOf(path, false, numbers)) found = FindNumbers(numbers, HashOf(numbers));
  probe_ = std::move(numbers);
  return found;
}

// The blocks in the order of their paths: level by level, an empty position first, then the level's own order.
const std::vector<HeaderLines::BlockId>& HeaderLines::InOrder() const {
  // The size check backs up the flag. Both adding methods clear the flag, so repeated calls
  // between additions cost nothing.
  if (sorted_is_current_ && sorted_.size() == paths_.size()) return sorted_;
  std::vector<std::vector<int32_t>> ranks(orders_.size());
  for (size_t level = 0; level < orders_.size(); ++level) {
    ranks[level].resize(values_[level].size());
    int32_t rank = 0;
    // Walking the map in order turns arrival numbers into ranks, so the sorts below compare
    // integers and not values.
    for (const auto& [value, number] : values_[level]) ranks[level][number] = rank++;
  }
  const size_t levels = orders_.size();
  const auto rank_of = [&](size_t index) {
    const int32_t number = numbers_[index];
    // Ranks move up by one to leave 0 for an empty position, which puts a subtotal path ahead of
    // the paths below it.
    return number == kEmptyPosition ? 0 : ranks[index % levels][number] + 1;
  };
  sorted_.resize(paths_.size());
  // Ranks that fit in one word side by side are sorted as one number.
  int bits = 0;
  // A level with 3 values takes 3 bits and one with 10 takes 4. Ranks 2 and 10 there give the key
  // (2 << 4) | 10 = 42. The first level is highest, so it decides first.
  for (const LevelValues& values : values_) bits += std::bit_width(values.size() + 1);
  if (bits <= 64) {
    std::vector<std::pair<uint64_t, BlockId>> keyed(paths_.size());
    for (size_t block = 0; block < keyed.size(); ++block) {
      uint64_t key = 0;
      for (size_t level = 0; level < levels; ++level) {
        key =
            (key << std::bit_width(values_[level].size() + 1)) | static_cast<uint64_t>(rank_of(block * levels + level));
      }
      keyed[block] = {key, static_cast<BlockId>(block + 1)};
    }
    SortByKey(keyed, bits);
    for (size_t place = 0; place < keyed.size(); ++place) sorted_[place] = keyed[place].second;
  } else {
    // Too many bits for one word: the ranks are laid out like numbers_ and compared row by row.
    std::vector<int32_t> ranked(numbers_.size());
    for (size_t index = 0; index < numbers_.size(); ++index) ranked[index] = rank_of(index);
    for (size_t index = 0; index < sorted_.size(); ++index) sorted_[index] = static_cast<BlockId>(index + 1);
    std::ranges::sort(sorted_, [&](BlockId left, BlockId right) {
      const auto a = ranked.begin() + static_cast<ptrdiff_t>((left - 1) * levels);
      const auto b = ranked.begin() + static_cast<ptrdiff_t>((right - 1) * levels);
      return std::lexicographical_compare(a, a + static_cast<ptrdiff_t>(levels), b, b + static_cast<ptrdiff_t>(levels));
    });
  }
  sorted_is_current_ = true;
  return sorted_;
}

std::vector<const CTableauValeursTCD*> HeaderLines::Paths() const {
  std::vector<const CTableauValeursTCD*> paths;
  paths.reserve(paths_.size());
  // The pointers last because a deque does not move its elements when one is added at the end; the
  // order is that of the moment.
  for (const BlockId block : InOrder()) paths.push_back(&paths_[block - 1]);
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

// Within a level, equal numbers mean equal values, so this needs no value comparison.
int HeaderLines::CommonLevelsOfBlocks(BlockId left, BlockId right) const {
  const std::span<const int32_t> a = NumbersOfBlock(left);
  const std::span<const int32_t> b = NumbersOfBlock(right);
  int level = 0;
  while (level < LevelCount() && a[level] != kEmptyPosition && a[level] == b[level]) ++level;
  return level;
}

int HeaderLines::CommonLevelsWithPrevious(int line) const {
  if (!IsReal(line) || !IsReal(line - 1)) return CommonLevels(PathOf(line), PathOf(line - 1));
  const int place = line / block_size_;
  if ((line - 1) / block_size_ == place) return CommonLevelsOfBlocks(in_order_[place], in_order_[place]);
  return common_with_previous_[place];
}

void HeaderLines::Number() {
  in_order_ = InOrder();
  const size_t levels = orders_.size();
  const size_t count = in_order_.size();
  std::vector<uint32_t> places(count + 1);
  for (size_t place = 0; place < count; ++place) places[in_order_[place]] = static_cast<uint32_t>(place);

  // The blocks are read in the order of their ids, which is where they lie, and what each gives is written at its
  // place.
  first_lines_.assign(count + 1, FirstTotalLine());
  shown_values_.resize(count * levels);
  std::vector<int32_t> numbers_in_order(count * levels);
  auto path = paths_.cbegin();
  for (size_t block = 1; block <= count; ++block, ++path) {
    const size_t place = places[block];
    first_lines_[block] = static_cast<int>(place) * block_size_;
    const std::span<const int32_t> numbers = NumbersOfBlock(static_cast<BlockId>(block));
    for (size_t level = 0; level < levels; ++level) {
      shown_values_[place * levels + level] = (*path)[static_cast<int>(level)];
      numbers_in_order[place * levels + level] = numbers[level];
    }
  }

  common_with_previous_.assign(count, 0);
  // One byte holds 8 levels. With more, the array stays empty and HasValueAt reads the path
  // instead. Values at levels 0 and 2 give 5.
  valued_levels_.assign(levels <= 8 ? count : 0, 0);
  for (size_t place = 0; place < count; ++place) {
    const int32_t* numbers = &numbers_in_order[place * levels];
    if (place > 0) {
      const int32_t* previous = numbers - levels;
      size_t level = 0;
      while (level < levels && numbers[level] != kEmptyPosition && numbers[level] == previous[level]) ++level;
      common_with_previous_[place] = static_cast<uint8_t>(level);
    }
    if (valued_levels_.empty()) continue;
    for (size_t level = 0; level < levels; ++level) {
      if (numbers[level] != kEmptyPosition) valued_levels_[place] |= static_cast<uint8_t>(1U << level);
    }
  }
}

HeaderLines::BlockId HeaderLines::BlockOf(int line) const {
  // A line out of range also answers kTotals, so callers must check the range themselves to tell
  // the two apart.
  return IsReal(line) ? in_order_[line / block_size_] : kTotals;
}

const CTableauValeursTCD& HeaderLines::PathOf(int line) const {
  return IsReal(line) ? paths_[in_order_[line / block_size_] - 1] : total_path_;
}

// Needs Number to have run since the last addition, as first_lines_ has no entry for a newer
// block. Find never answers kTotals, so the total lines are not reached this way.
int HeaderLines::nCherche(const CTableauValeursTCD& path) const {
  const auto block = Find(path);
  return block ? FirstLineOf(*block) : kNoLine;
}

}  // namespace kz
