/*
 * Saves part of a tree as clones plus an Identity tree of node trackers, and puts it back when the
 * undo record runs. Restored looks for each saved element among the children just detached: one
 * that is found is overwritten with the saved content, otherwise the clone goes in and Revive
 * gives it the old trackers. Overwrite and Restored call each other down the subtree, so that
 * choice is made anew at each level.
 */
#include "docx/tree/snapshot.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "docx/tree/handle.h"
#include "docx/tree/text_element.h"

namespace kz {
namespace {

// Which element stood at each place of a subtree.
struct Identity {
  explicit Identity(const CElementDocx& element) : tracker(element.Tracker()) {
    for (const OwnedElement& child : element.Children()) children.emplace_back(*child);
  }

  // The reference outlasts the node, so a node that has been destroyed can still be recognised by
  // its tracker.
  Ref<NodeTracker> tracker;
  std::vector<Identity> children;
};

// Walks both trees by index, so the copy must still have the shape that the identity was taken
// from.
void Revive(CElementDocx& copy, const Identity& identity) {
  copy.TakeOver(*identity.tracker);
  for (size_t index = 0; index < identity.children.size(); ++index) {
    Revive(*copy.Children()[index], identity.children[index]);
  }
}

void Overwrite(CElementDocx& element, CElementDocx& saved, const Identity& identity);

// The element that was saved, out of those that were `present`, or else its copy.
OwnedElement Restored(OwnedElement saved, const Identity& identity, std::vector<OwnedElement>& present) {
  for (OwnedElement& element : present) {
    // Entries moved out by earlier calls are null. Without the first test, such an entry would
    // match a tracker whose node is gone, which is null too.
    if (!element || element.get() != identity.tracker->node) continue;
    Overwrite(*element, *saved, identity);
    return std::move(element);
  }
  Revive(*saved, identity);
  return saved;
}

std::vector<OwnedElement> DetachChildren(CNoeudDocx& node) {
  std::vector<OwnedElement> children(node.Children().size());
  // Going backwards keeps the lower indexes valid while children leave, and the result is still in
  // document order.
  for (int index = static_cast<int>(children.size()) - 1; index >= 0; --index) {
    children[index] = node.Enfants().Detache(index);
  }
  return children;
}

void Overwrite(CElementDocx& element, CElementDocx& saved, const Identity& identity) {
  if (saved.Name()) {
    element.SetName(*saved.Name());
  } else {
    element.Rename(saved.LocalName());
  }
  element.Attributes() = std::move(saved.Attributes());
  // The saved element was cloned from this one, so when the cast succeeds here, the other is a
  // TextElement as well.
  if (auto* text = dynamic_cast<TextElement*>(&element)) text->SetText(static_cast<TextElement&>(saved).Text());

  std::vector<OwnedElement> present = DetachChildren(element);
  std::vector<OwnedElement> former = DetachChildren(saved);
  // Whatever remains in `present` afterwards was not among the saved children and is destroyed
  // with the vector.
  for (size_t index = 0; index < former.size(); ++index) {
    element.Enfants().nAjoute(Restored(std::move(former[index]), identity.children[index], present));
  }
}

class ChildrenSnapshot {
 public:
  ChildrenSnapshot(CNoeudDocx& node, std::initializer_list<std::string_view> names)
      : node_(&node), names_(names.begin(), names.end()) {
    int index = 0;
    for (const OwnedElement& child : node.Children()) {
      if (Covers(*child)) saved_.push_back({index, child->Clone(), Identity(*child)});
      ++index;
    }
  }

  // Moves the saved copies out, so one snapshot can be put back once.
  void operator()() {
    if (!node_) return;
    CTableauEnfantsDocx& children = node_->Enfants();
    std::vector<OwnedElement> present;
    for (int index = children.Count() - 1; index >= 0; --index) {
      if (Covers(*children.pclElement(index))) present.push_back(children.Detache(index));
    }
    // The indexes count the uncovered children too, and rising order makes them fit: with a, x, b
    // and only x uncovered, a goes back to 0 and then b to 2, behind x.
    for (auto& [index, copy, identity] : saved_) children.Insere(Restored(std::move(copy), identity, present), index);
  }

 private:
  struct SavedChild {
    int index;
    OwnedElement copy;
    Identity identity;
  };

  bool Covers(const CElementDocx& child) const {
    // Unknown elements are left alone even if their local name is listed.
    return child.vnGetType() != ETypeNoeudDocx::kUnknown &&
           std::ranges::find(names_, child.LocalName()) != names_.end();
  }

  NodeHandle<CNoeudDocx> node_;
  std::vector<std::string> names_;
  std::vector<SavedChild> saved_;
};

}  // namespace

Ref<IAnnulation> SaveChildren(CNoeudDocx& node, std::initializer_list<std::string_view> names) {
  return UndoWith(ChildrenSnapshot(node, names));
}

Ref<IAnnulation> SaveElement(CElementDocx& element) {
  return UndoWith([saved = element.Clone(), identity = Identity(element)] {
    if (CNoeudDocx* node = identity.tracker->node) Overwrite(static_cast<CElementDocx&>(*node), *saved, identity);
  });
}

}  // namespace kz
