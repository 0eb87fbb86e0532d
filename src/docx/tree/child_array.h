#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "docx/tree/node_type.h"

namespace kz {

class CElementDocx;
class CNoeudDocx;

// An element that is in no tree belongs to whoever holds this: an undo record, or the code about to insert it.
using OwnedElement = std::unique_ptr<CElementDocx>;
using ElementSpan = std::span<const OwnedElement>;

// The children of a node, which it owns. Inserting an element makes the node its parent; detaching leaves it none.
//
// Each node holds its array in place, which costs a node without children one pointer, and one with children a single
// block that holds the slots after their count.
class CTableauEnfantsDocx {
 public:
  static constexpr int kNoIndex = -1;

  CTableauEnfantsDocx(const CTableauEnfantsDocx&) = delete;
  CTableauEnfantsDocx& operator=(const CTableauEnfantsDocx&) = delete;

  CNoeudDocx& Owner() const;
  ElementSpan Elements() const;
  int Count() const;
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
  uint64_t Revision() const;

 private:
  friend class CNoeudDocx;
  friend struct NodeChildren;
  struct Block;

  CTableauEnfantsDocx() = default;
  ~CTableauEnfantsDocx();

  size_t Capacity() const;
  // Room for at least `capacity` slots; the block keeps its revision.
  void Reserve(size_t capacity);
  // Room for one more, growing geometrically.
  void MakeRoom();
  // Marks a change, making a block for the revision when there is none.
  void Changed();
  // Destroys the elements, first to last, after the array has let them go.
  void Clear() noexcept;

  Block* block_ = nullptr;
};

// The base through which a node holds its array, so that the array can tell its node.
struct NodeChildren {
  CTableauEnfantsDocx child_array;
};

}  // namespace kz
