#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace kz {

// A short list with a current element, before which it inserts: one bucket of CXTableHachageChainee. A change may move
// its elements.
template <class T>
class CXListeChainee {
 public:
  int size() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }
  T& operator[](int index) { return items_[index]; }
  const T& operator[](int index) const { return items_[index]; }

  // Null in an empty list, and once the walk has passed the last element.
  T* pGetCourant() { return current_ < size() ? &items_[current_] : nullptr; }
  void Rewind() { current_ = 0; }
  void Suivant() { current_ = std::min(current_ + 1, size()); }

  // The element becomes current. It goes at the end when none was.
  void InsertBeforeCurrent(T element) { items_.insert(items_.begin() + current_, std::move(element)); }

  // Its predecessor becomes current, or else the head.
  T ExtractCurrent() {
    T removed = std::move(items_[current_]);
    items_.erase(items_.begin() + current_);
    current_ = std::max(current_ - 1, 0);
    return removed;
  }

  void Reinitialise() {
    current_ = 0;
    std::exchange(items_, {});
  }

 private:
  std::vector<T> items_;
  int current_ = 0;
};

}  // namespace kz
