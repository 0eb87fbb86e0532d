/*
 * Owns the children of a node and keeps them in order. An array holds nothing, one child in place
 * (kSingle), or a block of slots with a revision that counts changes. The flags and the search
 * hint are fields of the owner node, not of the array. Once Revision has been called,
 * kKeepsRevision keeps the array from going back to a child in place, so that the count goes on;
 * only Clear drops it.
 */
#include "docx/tree/child_array.h"

#include <algorithm>
#include <memory>
#include <new>
#include <numeric>
#include <type_traits>
#include <utility>
#include <vector>

#include "docx/tree/element.h"
#include "docx/tree/node_memory.h"

namespace kz {

// The slots follow the header in the same block.
struct CTableauEnfantsDocx::Block {
  uint64_t revision;
  // Only the first count slots hold constructed owners; the rest, up to capacity, is raw memory.
  uint32_t count;
  uint32_t capacity;

  OwnedElement* slots() { return std::launder(reinterpret_cast<OwnedElement*>(this + 1)); }

  static size_t SizeFor(size_t capacity) { return sizeof(Block) + capacity * sizeof(OwnedElement); }
  static Block* Make(uint64_t revision, size_t capacity) {
    if (capacity > UINT32_MAX) throw std::bad_alloc();
    return new (AllocateNodeMemory(SizeFor(capacity))) Block{revision, 0, static_cast<uint32_t>(capacity)};
  }
  // The size is worked out again from the capacity, which must therefore stay as Make set it.
  static void Free(Block* block) noexcept {
    if (block) FreeNodeMemory(block, SizeFor(block->capacity));
  }
};

static_assert(alignof(OwnedElement) <= alignof(uint64_t), "the slots are aligned as the header");

namespace {

// Appending is how a reader or a copy fills an array: enough for most runs and their properties, which would
// otherwise grow three times. An edit inserts one child at a time, and its arrays grow by what they hold.
constexpr size_t kUsualCount = 5;

// The hint holds an index exactly up to here, and beyond rounded down to a multiple of 2^kCoarseBits, so that the
// search from it stays short in the largest arrays too.
constexpr uint32_t kExactHints = uint32_t{1} << 20;
constexpr int kCoarseBits = 11;

}  // namespace

CTableauEnfantsDocx::~CTableauEnfantsDocx() { Clear(); }

// Index 1048576 + 5000 gives hint 1048576 + 2, which HintedIndex turns back into 1048576 + 4096,
// so the search starts 904 slots early.
uint32_t CTableauEnfantsDocx::HintFor(int index) {
  static_assert(kExactHints + ((uint32_t{INT32_MAX} - kExactHints) >> kCoarseBits) <= kLargestHint,
                "every index has a hint");
  const auto exact = static_cast<uint32_t>(index);
  return exact < kExactHints ? exact : kExactHints + ((exact - kExactHints) >> kCoarseBits);
}

int CTableauEnfantsDocx::HintedIndex(uint32_t hint) {
  return static_cast<int>(hint < kExactHints ? hint : kExactHints + ((hint - kExactHints) << kCoarseBits));
}

CNoeudDocx& CTableauEnfantsDocx::Owner() const {
  // Every array is the base of a node's.
  return static_cast<CNoeudDocx&>(static_cast<NodeChildren&>(const_cast<CTableauEnfantsDocx&>(*this)));
}

uint8_t CTableauEnfantsDocx::Flags() const { return static_cast<uint8_t>(Owner().children_flags_); }

void CTableauEnfantsDocx::SetFlag(uint8_t flag, bool on) const {
  CNoeudDocx& owner = Owner();
  owner.children_flags_ = on ? owner.children_flags_ | flag : owner.children_flags_ & ~uint32_t{flag};
}

// block_ means something only while kSingle is off, so IsSingle must be asked first.
OwnedElement* CTableauEnfantsDocx::Slots() const {
  return IsSingle() ? const_cast<OwnedElement*>(&single_) : block_ ? block_->slots() : nullptr;
}

// A view of the slots themselves, not a copy: a change to the array or a move of its storage ends
// its validity.
ElementSpan CTableauEnfantsDocx::Elements() const { return ElementSpan(Slots(), Count()); }

int CTableauEnfantsDocx::Count() const { return IsSingle() ? 1 : block_ ? static_cast<int>(block_->count) : 0; }

// Although const, the first call may move a single child into a block, because only a block has
// room for a revision.
uint64_t CTableauEnfantsDocx::Revision() const {
  auto& array = const_cast<CTableauEnfantsDocx&>(*this);
  if (!(Flags() & kKeepsRevision)) {
    // Nobody has seen a revision of this array, so any that differs from 0 once it has changed will do.
    if (IsSingle()) array.Reserve(1);
    SetFlag(kKeepsRevision, true);
  }
  return block_ ? block_->revision : 0;
}

size_t CTableauEnfantsDocx::Capacity() const { return IsSingle() ? 1 : block_ ? block_->capacity : 0; }

CElementDocx* CTableauEnfantsDocx::pclElement(int index) const {
  return index >= 0 && index < Count() ? Slots()[index].get() : nullptr;
}

// Const, yet it stores the hint in the owner. From a start of 10 it compares 10, 9, 11, 8 and so
// on, so the neighbours of the last find come first and a bad hint costs time, not correctness.
int CTableauEnfantsDocx::nIndiceDe(const CElementDocx* element) const {
  // Outwards from the last one found: edits mostly follow one another through a document, in either direction.
  const int count = Count();
  const ElementSpan elements = Elements();
  CNoeudDocx& owner = Owner();
  const auto found = [&owner](int index) {
    owner.last_found_child_ = HintFor(index);
    return index;
  };
  // Removals do not update the hint, so it may point past the end.
  const int start = std::min(HintedIndex(owner.last_found_child_), count);
  for (int after = start, before = after - 1; after < count || before >= 0; ++after, --before) {
    if (after < count && elements[after].get() == element) return found(after);
    if (before >= 0 && elements[before].get() == element) return found(before);
  }
  return kNoIndex;
}

CElementDocx* CTableauEnfantsDocx::pclChercheType(ETypeNoeudDocx type) const {
  for (const OwnedElement& element : Elements()) {
    if (element->vnGetType() == type) return element.get();
  }
  return nullptr;
}

// A single child moves to a block whatever the capacity asked for; Revision and nAjoute rely on
// this.
void CTableauEnfantsDocx::Reserve(size_t capacity) {
  if (IsSingle() || capacity > Capacity()) Reallocate(capacity);
}

// Makes the new block before touching the old storage, so a failed allocation leaves the array as
// it was. Only the owners move, and pointers to the elements stay valid. A capacity below the
// count is raised to it.
void CTableauEnfantsDocx::Reallocate(size_t capacity) {
  const int count = Count();
  // A single child has no revision yet: any but 0 will do.
  Block* moved = Block::Make(IsSingle() ? 1 : (block_ ? block_->revision : 0), std::max<size_t>(capacity, count));
  moved->count = count;
  std::uninitialized_move_n(Slots(), count, moved->slots());
  if (IsSingle()) {
    std::destroy_at(&single_);
    SetFlag(kSingle, false);
  } else if (block_) {
    std::destroy_n(block_->slots(), count);
    Block::Free(block_);
  }
  block_ = moved;
}

// Leaves a block with at least one free slot. Repeated insertions double the capacity: 1, 2, 4, 8.
void CTableauEnfantsDocx::MakeRoom() {
  if (Count() < static_cast<int>(Capacity())) return;
  Reserve(std::max<size_t>(1, 2 * Capacity()));
}

// The array must be empty and own no block at this point, since nothing here releases one.
void CTableauEnfantsDocx::HoldSingle(OwnedElement element) {
  new (&single_) OwnedElement(std::move(element));
  SetFlag(kSingle, true);
}

void CTableauEnfantsDocx::Changed() {
  if (IsSingle()) return;
  // An empty array without a block has nowhere to count, so a watched one gets a block with no
  // slots.
  if (!block_ && (Flags() & kKeepsRevision)) block_ = Block::Make(0, 0);
  if (block_) ++block_->revision;
}

// The first child is held in place, the second brings a block of kUsualCount slots, and the sixth
// doubles it to 10.
int CTableauEnfantsDocx::nAjoute(OwnedElement element) {
  if (IsSingle()) Reserve(kUsualCount);
  Insere(std::move(element), kNoIndex);
  return Count() - 1;
}

CElementDocx& CTableauEnfantsDocx::Insere(OwnedElement element, int index) {
  // A watched array never takes this form, as a child in place has no revision.
  const bool single = Count() == 0 && !block_ && !(Flags() & kKeepsRevision);
  if (!single) MakeRoom();
  element->parent_ = &Owner();
  element->held_by_parent_ = true;
  if (single) {
    HoldSingle(std::move(element));
    return *single_;
  }
  Changed();
  OwnedElement* slots = block_->slots();
  const int count = Count();
  // An index outside the array appends.
  const int place = pclElement(index) ? index : count;
  new (slots + count) OwnedElement();
  // The empty slot built at the end lets the tail shift by assignment. Putting X at 1 in A, B, C
  // moves C to 3, then B to 2, and X takes slot 1.
  std::move_backward(slots + place, slots + count, slots + count + 1);
  slots[place] = std::move(element);
  ++block_->count;
  return *slots[place];
}

// Hands ownership to the caller and unlinks the element from its parent; null for an index outside
// the array.
OwnedElement CTableauEnfantsDocx::Detache(int index) {
  if (!pclElement(index)) return nullptr;
  OwnedElement element;
  if (IsSingle()) {
    element = std::move(single_);
    std::destroy_at(&single_);
    SetFlag(kSingle, false);
    block_ = nullptr;
  } else {
    OwnedElement* slots = block_->slots();
    element = std::move(slots[index]);
    // Closes the gap, which leaves an empty owner in the last slot to destroy.
    std::move(slots + index + 1, slots + Count(), slots + index);
    std::destroy_at(slots + Count() - 1);
    --block_->count;
    Changed();
  }
  element->parent_ = nullptr;
  element->held_by_parent_ = false;
  return element;
}

// Moves the children from first to the end of target, in order; Insere gives them their new
// parent.
void CTableauEnfantsDocx::MoveTail(int first, CTableauEnfantsDocx& target) {
  if (!pclElement(first) || &target == this) return;
  const int moved = Count() - first;
  // An array that the move fills holds only what it takes; one that grows by repeated moves grows geometrically.
  if (target.Capacity() == 0 && moved > 1) target.Reserve(moved);
  if (IsSingle()) {
    target.Insere(Detache(0), kNoIndex);
    return;
  }
  OwnedElement* slots = block_->slots();
  for (int index = first; index < Count(); ++index) target.nAjoute(std::move(slots[index]));
  // These owners were emptied by the moves, so no element is destroyed here.
  std::destroy_n(slots + first, moved);
  block_->count = first;
  Changed();
}

void CTableauEnfantsDocx::Supprime(int index) { Detache(index); }

void CTableauEnfantsDocx::SupprimeTout() {
  // The array is empty, and its storage gone, before the first element is destroyed.
  if (IsSingle()) {
    OwnedElement element = Detache(0);
    return;
  }
  Block* former = std::exchange(block_, nullptr);
  // The new block carries the revision on: after 7, Changed makes it 8, and whoever saw 7 can tell
  // that the array changed.
  if (former && (Flags() & kKeepsRevision)) block_ = Block::Make(former->revision, 0);
  Changed();
  if (!former) return;
  std::destroy_n(former->slots(), former->count);
  Block::Free(former);
}

void CTableauEnfantsDocx::SupprimeInconnus() {
  if (IsSingle()) {
    if (single_->vnGetType() == ETypeNoeudDocx::kUnknown) Supprime(0);
    return;
  }
  if (block_) {
    OwnedElement* slots = block_->slots();
    // Keeps the order of the known children.
    OwnedElement* kept = std::remove_if(slots, slots + Count(), [](const OwnedElement& element) {
      return element->vnGetType() == ETypeNoeudDocx::kUnknown;
    });
    std::destroy(kept, slots + Count());
    block_->count = static_cast<uint32_t>(kept - slots);
  }
  Changed();
}

// ranks is indexed by the present positions and needs an entry for each child. Ranks 2, 0, 1 give
// the order 1, 2, 0; children of equal rank keep their order.
void CTableauEnfantsDocx::SortByRank(std::span<const int> ranks) {
  std::vector<int> order(Count());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [ranks](int index) { return ranks[index]; });

  std::vector<OwnedElement> sorted;
  // Room is reserved before the first owner leaves its slot, so the moves that follow need no
  // allocation.
  sorted.reserve(order.size());
  OwnedElement* slots = Slots();
  for (const int index : order) sorted.push_back(std::move(slots[index]));
  std::ranges::move(sorted, slots);
  Changed();
}

// Drops spare slots. An unwatched block with spare room and one child goes back to holding it in
// place, and an empty one is freed.
void CTableauEnfantsDocx::Compact() {
  if (IsSingle() || !block_ || block_->capacity == block_->count) return;
  if (block_->count > 1 || (Flags() & kKeepsRevision)) return Reallocate(block_->count);
  // block_ is cleared before HoldSingle, which needs an array without a block.
  Block* former = std::exchange(block_, nullptr);
  if (former->count == 1) HoldSingle(std::move(former->slots()[0]));
  std::destroy_n(former->slots(), former->count);
  Block::Free(former);
}

// Unlike SupprimeTout it allocates nothing and lets the revision go, which allows it to be
// noexcept.
void CTableauEnfantsDocx::Clear() noexcept {
  if (IsSingle()) {
    const OwnedElement element = std::move(single_);
    std::destroy_at(&single_);
    SetFlag(kSingle, false);
    block_ = nullptr;
    return;
  }
  Block* former = std::exchange(block_, nullptr);
  if (!former) return;
  std::destroy_n(former->slots(), former->count);
  Block::Free(former);
}

}  // namespace kz
