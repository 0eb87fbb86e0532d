#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "docx/tree/node_memory.h"
#include "docx/tree/node_type.h"

namespace kz {

class CElementDocx;
class CNoeudDocx;

// An element that is in no tree belongs to whoever holds this: an undo record, or the code about to insert it.
using OwnedElement = std::unique_ptr<CElementDocx>;
using ElementSpan = std::span<const OwnedElement>;

// The children of a node, which it owns. Inserting an element makes the node its parent; detaching leaves it none.
class CTableauEnfantsDocx {
 public:
  static constexpr int kNoIndex = -1;

  explicit CTableauEnfantsDocx(CNoeudDocx& owner);
  ~CTableauEnfantsDocx();

  static void* operator new(size_t size) { return AllocateNodeMemory(size); }
  static void operator delete(void* array, size_t size) noexcept { FreeNodeMemory(array, size); }

  CNoeudDocx& Owner() const { return owner_; }
  ElementSpan Elements() const { return elements_; }
  int Count() const { return static_cast<int>(elements_.size()); }
  // Null outside the array.
  CElementDocx* pclElement(int index) const;
  // kNoIndex when the element is not here.
  int nIndiceDe(const CElementDocx* element) const;
  // The first of that type, or null.
  CElementDocx* pclChercheType(ETypeNoeudDocx type) const;

  // Appends, and answers the index.
  int nAjoute(OwnedElement element);
  // Inserts before `index`; appends for an index outside the array.
  CElementDocx& Insere(OwnedElement element, int index);
  // Null outside the array.
  OwnedElement Detache(int index);
  // Moves the elements from `first` on, in order, to the end of another array.
  void MoveTail(int first, CTableauEnfantsDocx& target);
  void Supprime(int index);
  void SupprimeTout();
  void SupprimeInconnus();
  // Puts the elements in the order of their ranks, one for each. Equal ranks keep their order.
  void SortByRank(std::span<const int> ranks);

  // Changes whenever the array does, so that an index over it can tell that it is stale. Never 0 after a change.
  uint64_t Revision() const { return revision_; }

 private:
  CNoeudDocx& owner_;
  using ElementVector = std::vector<OwnedElement, NodeAllocator<OwnedElement>>;

  ElementVector elements_;
  uint64_t revision_ = 0;
  mutable int last_found_ = 0;
};

}  // namespace kz
