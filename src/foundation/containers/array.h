#pragma once

#include <algorithm>
#include <memory>
#include <utility>

#include "foundation/containers/array_base.h"
#include "foundation/core/ref.h"

namespace kz {

// The common growable array. Elements are taken by value, so an array may be given one of its own.
template <class T>
class CXTableauDyn : public ArrayBase<T> {
 public:
  CXTableauDyn() : CXTableauDyn(1) {}
  explicit CXTableauDyn(int grow_step) : ArrayBase<T>(grow_step) {}

  using ArrayBase<T>::size;

  void Ajoute(T element) {
    if (size() == capacity_) _Agrandit();
    items_.push_back(std::move(element));
  }

  // `index` is 0 to size().
  void Insere(T element, int index) {
    if (size() == capacity_) _Agrandit();
    items_.insert(items_.begin() + index, std::move(element));
  }

  // Stores at `index`, first lengthening the array with fillers if it ends before. A negative index does nothing.
  // At the end, it appends and grows as Ajoute does.
  void FixeElement(int index, T element, T filler) {
    if (index > size()) {
      if (index >= capacity_) this->GrowTo(index + grow_step_);
      items_.resize(index, filler);
    }
    FixeElement(index, std::move(element));
  }
  void FixeElement(int index, T element) {
    if (index < 0) return;
    if (index == size()) return Ajoute(std::move(element));
    if (index > size()) {
      if (index >= capacity_) this->GrowTo(index + grow_step_);
      items_.resize(index + 1);
    }
    std::swap((*this)[index], element);
  }

  // Copies an element out.
  void CopieElement(T& copy, int index) const { copy = (*this)[index]; }

  void Echange(int first, int second) { std::swap((*this)[first], (*this)[second]); }

  // Moves one element; those in between shift to make room.
  void Deplace(int from, int to) {
    T* const items = this->data();
    if (from < to) std::rotate(items + from, items + from + 1, items + to + 1);
    if (from > to) std::rotate(items + to, items + from, items + from + 1);
  }

  // An index outside the array does nothing.
  void Supprime(int index) {
    if (this->HasIndex(index)) this->Extract(index);
  }

  // Removes the last `count` elements and keeps the storage.
  void RetireFin(int count) { items_.erase(items_.end() - std::clamp(count, 0, size()), items_.end()); }

  // Makes room for `count` more elements in one growth.
  void Reserve(int count) {
    const int missing = size() + count - capacity_;
    if (missing > 0) this->GrowTo(capacity_ + (missing + grow_step_ - 1) / grow_step_ * grow_step_);
  }

  // Takes over the other's elements and leaves it empty.
  void Transfere(CXTableauDyn& other) { *this = std::move(other); }

  // Replaces the contents with `count` copies.
  void Remplit(T element, int count) {
    items_.assign(std::max(count, 0), element);
    Ajuste();
  }

  // Gives back the storage that is not in use.
  void Ajuste() {
    items_.shrink_to_fit();
    capacity_ = size();
  }

 protected:
  // Lets go of owned elements from first to last. Each slot is null by the time its object dies.
  void ResetAll() {
    for (int i = 0; i < size(); ++i) (*this)[i] = T();
    items_.clear();
  }

 private:
  using ArrayBase<T>::capacity_;
  using ArrayBase<T>::grow_step_;
  using ArrayBase<T>::items_;

  // A long array of small elements does not grow one by one.
  static constexpr int kLongArray = 101;
  static constexpr int kLongArrayStep = 20;
  static constexpr size_t kLargestSmallElement = 256;

  void _Agrandit() {
    const bool hurry = grow_step_ == 1 && capacity_ >= kLongArray && sizeof(T) <= kLargestSmallElement;
    this->GrowTo(capacity_ + (hurry ? kLongArrayStep : grow_step_));
  }
};

// An array that holds a reference on each of its interfaces.
template <class T>
class CXTableauInterfaces : public CXTableauDyn<Ref<T>> {
 public:
  using CXTableauDyn<Ref<T>>::CXTableauDyn;

  // Releases every element, in order, and keeps the storage.
  void LibereTout() { this->ResetAll(); }
};

// An array that holds a reference on each of its counted objects.
template <class T>
class CXTableauObjetsRef : public CXTableauInterfaces<T> {
 public:
  using CXTableauInterfaces<T>::CXTableauInterfaces;

  // Releases every element, in order, and frees the storage.
  void Vide() {
    this->LibereTout();
    this->Libere();
  }
};

// An array that owns its objects.
template <class T>
class CXTableauObjets : public CXTableauDyn<std::unique_ptr<T>> {
 public:
  using CXTableauDyn<std::unique_ptr<T>>::CXTableauDyn;

  // Both delete every element, in order, and keep the storage.
  void Vide() { this->ResetAll(); }
  void SupprimeTout() { Vide(); }
};

}  // namespace kz
