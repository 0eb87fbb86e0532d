/*
 * Changes the tree step by step and stores the undo record of each step in one group. A step makes
 * its record before it touches the tree, because the records read the element's parent and index,
 * or the number of children, when they are constructed. Each record empties a handle when it runs,
 * so it works only once.
 */
#include "docx/editing/tree_edit.h"

#include <utility>

#include "docx/tree/handle.h"

namespace kz {
namespace {

class CAnnulationInsertion final : public IAnnulation, public InNodeMemory {
 public:
  explicit CAnnulationInsertion(CElementDocx& element) : element_(&element) {}

  void Annule() override {
    if (CElementDocx* element = std::exchange(element_, {}).get()) element->Detach();
  }

 private:
  NodeHandle<CElementDocx> element_;
};

// Gives an element back to the parent that has it now, from wherever it goes.
class CAnnulationRetrait final : public IAnnulation, public InNodeMemory {
 public:
  CAnnulationRetrait(CElementDocx& element, OwnedElement keeper)
      : element_(&element), parent_(element.Parent()), index_(element.IndexInParent()), keeper_(std::move(keeper)) {}

  void Annule() override {
    CElementDocx* element = std::exchange(element_, {}).get();
    if (!element || !parent_) return;
    // The index was counted with the element in place, so it fits once the element has left again.
    // If B moves from index 1 of A B C D to the end, undo detaches it from A C D B and inserts it
    // at 1.
    if (OwnedElement detached = element->Detach()) parent_->Enfants().Insere(std::move(detached), index_);
  }

 private:
  NodeHandle<CElementDocx> element_;
  NodeHandle<CNoeudDocx> parent_;
  int index_;
  // Holds the element while it is out of the tree; null when it only moved.
  OwnedElement keeper_;
};

class CAnnulationAjoutContenu final : public IAnnulation, public InNodeMemory {
 public:
  // Counted before the move: if the receiver has 4 children, the ones that arrive start at index
  // 4, and undo sends back everything from there on.
  CAnnulationAjoutContenu(CNoeudDocx& from, CNoeudDocx& to) : from_(&from), to_(&to), first_(to.Enfants().Count()) {}

  void Annule() override {
    CNoeudDocx* from = std::exchange(from_, {}).get();
    if (from && to_) to_->Enfants().MoveTail(first_, from->Enfants());
  }

 private:
  NodeHandle<CNoeudDocx> from_;
  NodeHandle<CNoeudDocx> to_;
  int first_;
};

}  // namespace

CElementDocx& TreeEdit::Insert(OwnedElement element, CNoeudDocx& parent, int index) {
  Add(MakeRef<CAnnulationInsertion>(*element));
  return parent.Enfants().Insere(std::move(element), index);
}

void TreeEdit::Move(CElementDocx& element, CNoeudDocx& parent, int index) {
  Add(MakeRef<CAnnulationRetrait>(element, nullptr));
  parent.Enfants().Insere(element.Detach(), index);
}

void TreeEdit::MoveTail(CNoeudDocx& from, int first, CNoeudDocx& to) {
  // Without a step recorded here, an edit that moves nothing can still finish with a null record.
  if (!from.Enfants().pclElement(first) || &from == &to) return;
  Add(MakeRef<CAnnulationAjoutContenu>(from, to));
  from.Enfants().MoveTail(first, to.Enfants());
}

void TreeEdit::Remove(CElementDocx& element, OwnedElement keeper) {
  if (!keeper) keeper = CreateElement(ETypeNoeudDocx::kUnknown);
  // Taken before the keeper's ownership passes to the record, which leaves the pointer empty but
  // the keeper itself alive.
  CTableauEnfantsDocx& kept = keeper->Enfants();
  Add(MakeRef<CAnnulationRetrait>(element, std::move(keeper)));
  kept.nAjoute(element.Detach());
}

}  // namespace kz
