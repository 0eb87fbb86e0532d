#pragma once

#include "docx/tree/element.h"
#include "foundation/undo/undo_record.h"

namespace kz {

// One edit of the tree, made of steps that it records as it makes them. Every operation of this folder is built on it,
// so all their records keep the same promises:
//
// - Undone in the reverse order of the edits, they put every element back where it was, as the same object.
// - A record owns what its edit took out. Until it is undone or released, those elements exist outside the tree, and a
//   later edit may take them back in.
// - A record holds handles, not pointers: a step whose elements have been destroyed meanwhile does nothing.
// - Nobody is told of an edit, or of its undoing.
class TreeEdit {
 public:
  // An index of CTableauEnfantsDocx::kNoIndex stands for the end.
  CElementDocx& Insert(OwnedElement element, CNoeudDocx& parent, int index);
  // The element must be held by its parent. The index counts the new parent's children once the element has left.
  void Move(CElementDocx& element, CNoeudDocx& parent, int index);
  // Moves the children from `first` on to the end of another node.
  void MoveTail(CNoeudDocx& from, int first, CNoeudDocx& to);
  // Takes the element out of its parent, and keeps it as the last child of `keeper`, or of a blank element.
  void Remove(CElementDocx& element, OwnedElement keeper = nullptr);
  // A step made elsewhere. A null record is ignored.
  void Add(Ref<IAnnulation> record) { steps_->Ajoute(std::move(record)); }

  // The record of all the steps; null when there was none.
  Ref<IAnnulation> Finish() { return steps_->OrNull(); }

 private:
  Ref<CGroupeAnnulation> steps_ = MakeRef<CGroupeAnnulation>();
};

}  // namespace kz
