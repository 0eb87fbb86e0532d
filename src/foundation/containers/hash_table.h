#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/containers/hashing.h"

namespace kz {

// The bucket count of each size class of CTableHachage.
inline constexpr std::array<uint32_t, 29> kHashPrimes{
    17,       53,       97,        193,       389,       769,       1543,       3079,       6151,      12289,
    24593,    49157,    98317,     196613,    393241,    786433,    1572869,    3145739,    6291469,   12582917,
    25165843, 50331653, 100663319, 201326611, 402653189, 805306457, 1610612741, 3221225473, 4294967291};

// A hash table whose entries lie in one array of slots, half as many as it has buckets. `Keys` is a key policy (see
// hashing.h); look-ups take whatever its two functions do.
//
// Its orders show in written documents, so callers may rely on them. A walk runs in slot order, which is the order of
// insertion until something is removed; a new entry takes the slot freed last. A key may occur twice, and the later
// entry is then the one found.
//
// An insertion or a removal may move the entries, except that removals move nothing while a walk is running.
template <class Key, class Value, class Keys = ScalarKeys>
class CTableHachage {
 public:
  struct Entry {
    Key key;
    Value value;
  };

  template <bool kIsConst>
  class Walk;
  using Iterateur = Walk<false>;

  CTableHachage() = default;
  CTableHachage(const CTableHachage& other) : state_(other.state_) {}
  CTableHachage(CTableHachage&& other) noexcept : state_(std::exchange(other.state_, {})) {}
  CTableHachage& operator=(CTableHachage other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }

  int size() const { return static_cast<int>(state_.count); }
  bool empty() const { return state_.count == 0; }
  uint32_t BucketCount() const { return kHashPrimes[state_.size_class]; }
  uint32_t Capacity() const { return CapacityOf(state_.size_class); }

  // Adds an entry without looking for its key. Fails only when memory cannot be had.
  bool bAjoute(Key key, Value value) { return Insert(std::move(key), std::move(value)) != nullptr; }

  // Fails when the key is present.
  bool bAjouteSiAbsent(Key key, Value value) { return !bContient(key) && bAjoute(std::move(key), std::move(value)); }

  // The key's value, added empty if need be; null only when memory cannot be had.
  template <class K>
  Value* FindOrAdd(const K& key) {
    Entry* entry = pTrouve(key);
    if (!entry) entry = Insert(Key(key), Value());
    return entry ? &entry->value : nullptr;
  }

  // The key's entry, null when there is none.
  template <class K>
  Entry* pTrouve(const K& key) {
    return const_cast<Entry*>(std::as_const(*this).pTrouve(key));
  }
  template <class K>
  const Entry* pTrouve(const K& key) const {
    const Link found = Find(key);
    return found == kNone ? nullptr : &*At(found).entry;
  }

  template <class K>
  bool bContient(const K& key) const {
    return Find(key) != kNone;
  }

  // Copies the key's value out, when there is one and `value` is not null.
  template <class K>
  bool bTrouve(const K& key, Value* value = nullptr) const {
    const Entry* entry = pTrouve(key);
    if (entry && value) *value = entry->value;
    return entry != nullptr;
  }

  // Removes the entry that a look-up would find; fails when there is none.
  template <class K>
  bool bSupprime(const K& key) {
    const Link found = Find(key);
    if (found == kNone) return false;
    // Dies once the table is whole again: its destructor may look at the table.
    [[maybe_unused]] const Entry removed = std::move(*At(found).entry);
    Unchain(found);
    Free(found);
    --state_.count;
    return bReduitSiPossible();
  }

  // Both go back to the first size class; Vide leaves an empty table as it is.
  void _Initialise() { std::exchange(state_, {}); }
  void Vide() {
    if (!empty()) _Initialise();
  }

  // Drops to a smaller size class when the entries would fill under half of it and no walk is running. Fails only when
  // memory cannot be had.
  bool bReduitSiPossible() {
    size_t size_class = state_.size_class;
    if (walks_ > 0 || size_class == 0 || state_.count >= kHashPrimes[size_class - 1] / 4) return true;
    do {
      --size_class;
    } while (size_class > 0 && state_.count < CapacityOf(size_class - 1));
    return Resize(size_class);
  }
  bool bDoitCroitre() { return bReduitSiPossible(); }

  // One step of a walk whose cursor starts at 0; `entry` is then slot `cursor - 1`. The table does not shrink until the
  // walk has answered false or been given to EndWalk. A range-for needs no such care.
  bool bSuivant(uint32_t& cursor, Entry*& entry) {
    if (cursor == 0) ++walks_;
    const uint32_t used = NextUsed(cursor);
    if (used == kPastTheEnd) {
      EndWalk();
      return false;
    }
    entry = &*state_.slots[used].entry;
    cursor = used + 1;
    return true;
  }
  void EndWalk() {
    if (walks_ > 0) --walks_;
  }

  Walk<false> begin() { return {*this, NextUsed(0)}; }
  Walk<true> begin() const { return {*this, NextUsed(0)}; }
  std::default_sentinel_t end() const { return {}; }

  // A position in a walk. A walk over a const table changes nothing in it, so several threads may read at once.
  template <bool kIsConst>
  class Walk {
   public:
    using Table = std::conditional_t<kIsConst, const CTableHachage, CTableHachage>;

    Walk(Table& table, uint32_t index) : table_(table), index_(index) {
      if constexpr (!kIsConst) ++table_.walks_;
    }
    Walk(const Walk& other) : Walk(other.table_, other.index_) {}
    ~Walk() {
      if constexpr (!kIsConst) table_.EndWalk();
    }

    auto& operator*() const { return *table_.state_.slots[index_].entry; }
    auto* operator->() const { return &**this; }
    Walk& operator++() {
      index_ = table_.NextUsed(index_ + 1);
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return index_ == kPastTheEnd; }

   private:
    Table& table_;
    uint32_t index_;
  };

 private:
  // A slot's index plus one.
  using Link = uint32_t;
  static constexpr Link kNone = 0;
  static constexpr uint32_t kPastTheEnd = UINT32_MAX;

  // A used slot is in its bucket's chain; a free one is in the free list, through `next` alone.
  struct Slot {
    Link previous = kNone;
    Link next = kNone;
    uint32_t hash = 0;
    std::optional<Entry> entry;
  };

  // Both arrays stay unallocated until the first insertion.
  struct State {
    std::vector<Slot> slots;
    std::vector<Link> buckets;
    Link first_free = kNone;
    uint32_t count = 0;
    size_t size_class = 0;
  };

  static constexpr uint32_t CapacityOf(size_t size_class) { return kHashPrimes[size_class] / 2; }

  Slot& At(Link link) { return state_.slots[link - 1]; }
  const Slot& At(Link link) const { return state_.slots[link - 1]; }
  Link& BucketOf(const Slot& slot) { return state_.buckets[slot.hash % BucketCount()]; }

  template <class K>
  Link Find(const K& key) const {
    if (empty()) return kNone;
    const uint32_t hash = Keys::Hash(key);
    Link link = state_.buckets[hash % BucketCount()];
    while (link != kNone && !(At(link).hash == hash && Keys::Equal(At(link).entry->key, key))) link = At(link).next;
    return link;
  }

  uint32_t NextUsed(uint32_t index) const {
    while (index < state_.slots.size() && !state_.slots[index].entry) ++index;
    return index < state_.slots.size() ? index : kPastTheEnd;
  }

  Entry* Insert(Key key, Value value) {
    if (state_.first_free == kNone && !_bAgrandit()) return nullptr;
    const Link link = state_.first_free;
    Slot& slot = At(link);
    slot.hash = Keys::Hash(key);
    slot.entry.emplace(Entry{std::move(key), std::move(value)});
    state_.first_free = slot.next;
    Chain(link);
    ++state_.count;
    return &*slot.entry;
  }

  void Chain(Link link) {
    Slot& slot = At(link);
    slot.previous = kNone;
    slot.next = std::exchange(BucketOf(slot), link);
    if (slot.next != kNone) At(slot.next).previous = link;
  }

  void Unchain(Link link) {
    const Slot& slot = At(link);
    (slot.previous == kNone ? BucketOf(slot) : At(slot.previous).next) = slot.next;
    if (slot.next != kNone) At(slot.next).previous = slot.previous;
  }

  void Free(Link link) {
    At(link).entry.reset();
    At(link).next = std::exchange(state_.first_free, link);
  }

  bool _bAgrandit() {
    const size_t size_class = state_.slots.empty() ? 0 : state_.size_class + 1;
    return size_class < kHashPrimes.size() && Resize(size_class);
  }

  // Entries keep their slots. Those beyond a smaller capacity go, from the top down, to the lowest free slots.
  bool Resize(size_t size_class) {
    State resized{.count = state_.count, .size_class = size_class};
    try {
      resized.slots.resize(CapacityOf(size_class));
      resized.buckets.resize(kHashPrimes[size_class]);
    } catch (const std::bad_alloc&) {
      return false;
    }
    std::vector<Slot>& old_slots = state_.slots;
    for (size_t i = 0; i < old_slots.size() && i < resized.slots.size(); ++i)
      resized.slots[i] = std::move(old_slots[i]);
    auto vacancy = resized.slots.begin();
    for (size_t i = old_slots.size(); i-- > resized.slots.size();) {
      if (!old_slots[i].entry) continue;
      while (vacancy->entry) ++vacancy;
      *vacancy = std::move(old_slots[i]);
    }
    state_ = std::move(resized);
    Rehache();
    return true;
  }

  // Builds the chains, highest slot first, and the free list, lowest slot first, over empty buckets.
  void Rehache() {
    for (Link link = 1; link <= Capacity(); ++link) {
      if (At(link).entry) Chain(link);
    }
    for (Link link = Capacity(); link != kNone; --link) {
      if (!At(link).entry) Free(link);
    }
  }

  State state_;
  uint32_t walks_ = 0;
};

// Keyed by a small integer or by a pointer; with the default value, a set.
template <class Key = uint32_t, class Value = uint8_t>
using CTableHachageU32 = CTableHachage<Key, Value>;

}  // namespace kz
