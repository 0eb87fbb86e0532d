#pragma once

#include <type_traits>

#include "docx/editing/run_operations.h"
#include "docx/editing/tree_edit.h"

// The steps that the edits inside a paragraph share. A holder is a run, a hyperlink or a simple field.
namespace kz {

inline constexpr int kAtEnd = CTableauEnfantsDocx::kNoIndex;

template <class T>
void Deliver(T** out, std::type_identity_t<T>* value) {
  if (out) *out = value;
}

// The child of a run that the element is, or lies in, such as the drawing of a picture; null outside a run.
CElementDocx* RunChildOf(CElementDocx& element);
CElementDocx& RunAround(const CElementDocx& run_child);
// Whether its run has nothing else, properties apart.
bool IsAloneInRun(const CElementDocx& run_child);

// A holder with the same attributes and properties, and no content or parent.
OwnedElement EmptyTwinOf(const CElementDocx& holder);

// Makes the place on one side of an element lie between two children of an ancestor, by cutting each holder on the way
// that has content on both sides. Answers the index of the second of those children.
int OpenPlace(TreeEdit& edit, CElementDocx& element, Side side, CNoeudDocx& ancestor);

// Inserts a new run that holds a new element of that type, and answers that element.
CElementDocx& InsertRunWith(TreeEdit& edit, ETypeNoeudDocx type, CNoeudDocx& parent, int index);
template <class T>
T& InsertRunWith(TreeEdit& edit, CNoeudDocx& parent, int index) {
  return static_cast<T&>(InsertRunWith(edit, T::kType, parent, index));
}

// The index at which the content of a paragraph starts.
int ContentStart(const CNoeudDocx& paragraph);

}  // namespace kz
