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
// Each node holds its array in place. A node without children pays one pointer for it, and so does one with a single
// child, which the array holds in that pointer's place; more children take a single block that holds their slots after
// their count. An array keeps a block, and its revision, once the revision has been asked for.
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
  // Gives back the room that the array does not use, as a reader does once an element is complete.
  void Compact();

  // Changes whenever the array does, so that an index over it can tell that it is stale. Never 0 after a change.
  uint64_t Revision() const;

 private:
  friend class CNoeudDocx;
  friend struct NodeChildren;
  struct Block;

  // Bits of the node's word for its array.
  static constexpr uint8_t kSingle = 1;         // The array holds its one child in place of a block.
  static constexpr uint8_t kKeepsRevision = 2;  // The array has a block from its first change on.
  // The width of the node's hint of where the array last found a child.
  static constexpr int kHintBits = 21;
  static constexpr uint32_t kLargestHint = (uint32_t{1} << kHintBits) - 1;
  // The hint for an index, and the index that a hint stands for, which is the same or somewhat before it.
  static uint32_t HintFor(int index);
  static int HintedIndex(uint32_t hint);

  CTableauEnfantsDocx() : block_(nullptr) {}
  ~CTableauEnfantsDocx();

  uint8_t Flags() const;
  void SetFlag(uint8_t flag, bool on) const;
  bool IsSingle() const { return (Flags() & kSingle) != 0; }
  OwnedElement* Slots() const;
  size_t Capacity() const;
  // Room for at least `capacity` slots in a block; the block keeps its revision.
  void Reserve(size_t capacity);
  // A block of exactly `capacity` slots, at least as many as the array holds.
  void Reallocate(size_t capacity);
  // Room for one more, growing geometrically.
  void MakeRoom();
  // Holds an element in place of a block, in an array that holds nothing.
  void HoldSingle(OwnedElement element);
  // Marks a change, making a block for the revision when one is kept.
  void Changed();
  // Destroys the elements, first to last, after the array has let them go.
  void Clear() noexcept;

  union {
    Block* block_;
    OwnedElement single_;
  };
};

// The base through which a node holds its array, so that the array can tell its node.
struct NodeChildren : CTableauEnfantsDocx {
  CTableauEnfantsDocx& ChildArray() { return *this; }
  const CTableauEnfantsDocx& ChildArray() const { return *this; }
};

}  // namespace kz
