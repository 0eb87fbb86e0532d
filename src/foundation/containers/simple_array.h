#pragma once

#include <cstdint>
#include <utility>

#include "foundation/containers/array_base.h"

namespace kz {

// The document model's array, which lengthens itself with zeroed elements on demand and holds no storage while empty.
template <class T>
class CTableauSimple : public ArrayBase<T> {
 public:
  CTableauSimple() : CTableauSimple(1) {}
  explicit CTableauSimple(int grow_step) : ArrayBase<T>(grow_step) {}

  using ArrayBase<T>::size;

  // Sets the number of elements; new ones are zero.
  void FixeNombre(int count) {
    if (count <= 0) return Vide();
    MakeRoom(count);
    this->items_.resize(count);
  }

  // Appends, and answers the element's index.
  int nAjoute(T element) {
    MakeRoom(size() + 1);
    this->items_.push_back(std::move(element));
    return size() - 1;
  }

  // `index` is 0 to size().
  void Insere(int index, T element) {
    MakeRoom(size() + 1);
    this->items_.insert(this->items_.begin() + index, std::move(element));
  }

  void SupprimeA(int index) {
    if (!this->HasIndex(index)) return;
    this->Extract(index);
    if (this->empty()) Vide();
  }

  // Both answer the element's address, lengthening the array to reach it.
  T* pA(int index) {
    if (index >= size()) FixeNombre(index + 1);
    return &(*this)[index];
  }
  T* pElementCroissant(int index) { return pA(index); }

  // The element's address; outside the array, that of the first element, or null when there is none.
  T* pElement(int index) { return const_cast<T*>(std::as_const(*this).pElement(index)); }
  const T* pElement(int index) const { return this->empty() ? nullptr : &(*this)[this->HasIndex(index) ? index : 0]; }

  static void CopieElement(T& destination, const T& source) { destination = source; }

  void Vide() { this->Libere(); }

 private:
  void MakeRoom(int count) {
    if (count > this->capacity_) this->GrowTo(count + this->grow_step_);
  }
};

// Pointers to T that the array does not own.
template <class T>
using CTableauPointeurs = CTableauSimple<T*>;

// Records of two fields.
template <class Pair = std::pair<int32_t, int32_t>>
using CTableauPaires = CTableauSimple<Pair>;

// Records of three fields.
template <class Record>
using CTableauSimple12 = CTableauSimple<Record>;

}  // namespace kz
