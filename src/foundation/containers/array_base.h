#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace kz {

// What the growable arrays share: contiguous elements, counted and indexed by `int`. Any growth may move them.
//
// An array's capacity advances by its grow step, but the storage beneath at least doubles, so appending takes
// amortised constant time whatever the step.
template <class T>
class ArrayBase {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  int size() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }
  bool HasIndex(int index) const { return index >= 0 && index < size(); }

  T& operator[](int index) { return items_[static_cast<size_t>(index)]; }
  const T& operator[](int index) const { return items_[static_cast<size_t>(index)]; }
  T& front() { return items_.front(); }
  const T& front() const { return items_.front(); }
  T& back() { return items_.back(); }
  const T& back() const { return items_.back(); }

  T* data() { return items_.data(); }
  const T* data() const { return items_.data(); }
  T* begin() { return data(); }
  const T* begin() const { return data(); }
  T* end() { return data() + size(); }
  const T* end() const { return data() + size(); }

  // The index of the first element equal to `value`, -1 when there is none.
  template <class U>
  int IndexOf(const U& value) const {
    const T* found = std::find(begin(), end(), value);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }

  int Capacity() const { return capacity_; }
  void SetGrowStep(int step) { grow_step_ = std::max(step, 1); }

  // Empties the array and frees its storage.
  void Libere() {
    capacity_ = 0;
    std::exchange(items_, {});
  }

 protected:
  explicit ArrayBase(int grow_step) { SetGrowStep(grow_step); }
  ArrayBase(const ArrayBase& other) : items_(other.items_), capacity_(other.size()), grow_step_(other.grow_step_) {}
  ArrayBase(ArrayBase&& other) noexcept
      : items_(std::move(other.items_)), capacity_(std::exchange(other.capacity_, 0)), grow_step_(other.grow_step_) {}
  // Takes the elements and keeps its own grow step.
  ArrayBase& operator=(const ArrayBase& other) { return *this = ArrayBase(other); }
  ArrayBase& operator=(ArrayBase&& other) noexcept {
    ArrayBase taken(std::move(other));
    items_.swap(taken.items_);
    capacity_ = taken.capacity_;
    return *this;
  }
  ~ArrayBase() = default;

  void GrowTo(int capacity) {
    const auto wanted = static_cast<size_t>(capacity);
    if (wanted > items_.capacity()) items_.reserve(std::max(wanted, 2 * items_.capacity()));
    capacity_ = capacity;
  }

  // The element is handed back so that it dies once the array is whole again: its destructor may look at the array.
  T Extract(int index) {
    T removed = std::move((*this)[index]);
    items_.erase(items_.begin() + index);
    return removed;
  }

  std::vector<T> items_;
  int capacity_ = 0;
  int grow_step_ = 1;
};

}  // namespace kz
