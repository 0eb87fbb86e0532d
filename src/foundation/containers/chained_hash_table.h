#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "foundation/containers/chained_list.h"
#include "foundation/containers/hashing.h"

namespace kz {

// A hash table with a fixed number of buckets. `Keys` is a key policy (see hashing.h); look-ups take whatever its two
// functions do. Where the order of a walk does not matter, CTableHachage is the one that scales.
//
// A walk runs bucket by bucket. Within a bucket a new entry goes before the current one, which bCherche moves: so after
// a search that failed it goes last, and additions with no search between them come out in reverse.
template <class Key, class Value, class Keys>
class CXTableHachageChainee {
 public:
  struct Entry {
    Key key;
    Value value;
  };

  explicit CXTableHachageChainee(int bucket_count) : buckets_(std::max(bucket_count, 1)) {}

  int size() const { return count_; }
  bool empty() const { return count_ == 0; }

  // Does not look for the key.
  void Ajoute(Key key, Value value) {
    Bucket& bucket = buckets_[IndexOf(key)];
    bucket.InsertBeforeCurrent({std::move(key), std::move(value)});
    ++count_;
  }

  // The first entry of that key, which becomes its bucket's current one; null when there is none.
  template <class K>
  Entry* Seek(const K& key) {
    return Seek(buckets_[IndexOf(key)], key);
  }

  // The same search, copying out to whichever of `value` and `stored_key` is not null.
  template <class K>
  bool bCherche(const K& key, Value* value = nullptr, Key* stored_key = nullptr) {
    const Entry* entry = Seek(key);
    if (entry && value) *value = entry->value;
    if (entry && stored_key) *stored_key = entry->key;
    return entry != nullptr;
  }

  // A search that leaves the bucket's current entry where it is.
  template <class K>
  bool bTrouve(const K& key, Value* value = nullptr) const {
    const Bucket& bucket = buckets_[IndexOf(key)];
    for (int i = 0; i < bucket.size(); ++i) {
      if (!Keys::Equal(bucket[i].key, key)) continue;
      if (value) *value = bucket[i].value;
      return true;
    }
    return false;
  }

  template <class K>
  bool bSupprime(const K& key) {
    Bucket& bucket = buckets_[IndexOf(key)];
    if (!Seek(bucket, key)) return false;
    --count_;
    bucket.ExtractCurrent();
    return true;
  }

  void Vide() {
    if (std::exchange(count_, 0) == 0) return;
    for (Bucket& bucket : buckets_) bucket.Reinitialise();
  }

  // A position in a walk. Walking moves no current entry.
  template <class Table>
  class Walk {
   public:
    explicit Walk(Table& table) : table_(table) { SkipSpentBuckets(); }

    auto& operator*() const { return table_.buckets_[bucket_][index_]; }
    auto* operator->() const { return &**this; }
    Walk& operator++() {
      ++index_;
      SkipSpentBuckets();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return bucket_ == table_.buckets_.size(); }

   private:
    void SkipSpentBuckets() {
      for (; bucket_ < table_.buckets_.size() && index_ >= table_.buckets_[bucket_].size(); ++bucket_) index_ = 0;
    }

    Table& table_;
    size_t bucket_ = 0;
    int index_ = 0;
  };

  auto begin() { return Walk<CXTableHachageChainee>(*this); }
  auto begin() const { return Walk<const CXTableHachageChainee>(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  using Bucket = CXListeChainee<Entry>;

  template <class K>
  size_t IndexOf(const K& key) const {
    return Keys::Hash(key) % buckets_.size();
  }

  template <class K>
  static Entry* Seek(Bucket& bucket, const K& key) {
    bucket.Rewind();
    while (bucket.pGetCourant() && !Keys::Equal(bucket.pGetCourant()->key, key)) bucket.Suivant();
    return bucket.pGetCourant();
  }

  std::vector<Bucket> buckets_;
  int count_ = 0;
};

template <class Value>
using CXTableHachageEntier = CXTableHachageChainee<uint32_t, Value, ScalarKeys>;

}  // namespace kz
