#pragma once

#include <utility>

#include "foundation/containers/array.h"

namespace kz {

// A walk over an array of keys in which each key is offered once, however often it is asked for.
template <class Key>
class CIterateurCles {
 public:
  explicit CIterateurCles(const CXTableauDyn<Key>& keys) : keys_(keys) {}

  // Whether a key stands here that has not been offered yet.
  bool bPremier() { return position_ < keys_.size() && !std::exchange(offered_, true); }
  const Key& Current() const { return keys_[position_]; }
  void Advance() {
    offered_ = false;
    ++position_;
  }

 private:
  const CXTableauDyn<Key>& keys_;
  int position_ = 0;
  bool offered_ = false;
};

}  // namespace kz
