/*
 * Keeps, for each noted child, a tracker of the live element and a clone of its state when noted.
 * Write leaves a child out while it still equals its clone, and For carries the notes over to a
 * copied node. The tracker lets a note outlast its child: its node is then null and matches
 * nothing.
 */
#include "docx/tree/made_up.h"

#include <algorithm>

#include "docx/tree/text_element.h"
#include "docx/tree/xml_writer.h"

namespace kz {
namespace {

bool SameName(const QualifiedName& first, const QualifiedName& second) {
  // The address test spares the comparison of strings when both elements share one name object.
  return &first == &second ||
         (first.ns() == second.ns() && first.qualified() == second.qualified() && first.uri() == second.uri());
}

// Walks both lists in step, so order counts: a="1" b="2" differs from b="2" a="1".
bool SameAttributes(const ListeAttributsBrutsDocx& first, const ListeAttributsBrutsDocx& second) {
  auto other = second.begin();
  for (const CAttributBrutDocx attribute : first) {
    if (other == second.end()) return false;
    const CAttributBrutDocx counterpart = *other;
    if (!SameName(attribute.name, counterpart.name) || attribute.value != counterpart.value) return false;
    ++other;
  }
  // Catches a second list that is longer than the first.
  return other == second.end();
}

// An element of another class gives an empty text, so two of those compare as equal here.
std::string_view TextOf(const CElementDocx& element) {
  const auto* text = dynamic_cast<const TextElement*>(&element);
  return text ? text->Text() : std::string_view();
}

}  // namespace

bool SameContent(const CElementDocx& first, const CElementDocx& second) {
  if (first.vnGetType() != second.vnGetType() || first.vpszGetNom() != second.vpszGetNom()) return false;
  // When either element lacks a name object, the comparison of vpszGetNom above has to do.
  if (first.Name() && second.Name() && !SameName(*first.Name(), *second.Name())) return false;
  if (!SameAttributes(first.Attributes(), second.Attributes()) || TextOf(first) != TextOf(second)) return false;
  return std::ranges::equal(first.Children(), second.Children(),
                            [](const OwnedElement& a, const OwnedElement& b) { return SameContent(*a, *b); });
}

void MadeUpChildren::Note(const CElementDocx& child) { made_.push_back({child.Tracker(), child.Clone()}); }

bool MadeUpChildren::IsUnchanged(const CNoeudDocx& node, const Entry& entry, const CElementDocx& child) {
  // The cheap tests of identity and parent come first, so that the deep comparison runs only for
  // the noted child itself.
  return entry.child->node == &child && child.Parent() == &node && SameContent(child, *entry.as_made);
}

bool MadeUpChildren::Write(const CNoeudDocx& node, CContexteEcritureXml& context) const {
  // Attributes belong to the start tag, so they must go out before any child.
  if (!context.EcritAttributsBruts(node)) return false;
  for (const OwnedElement& child : node.Children()) {
    const bool unchanged =
        std::ranges::any_of(made_, [&](const Entry& entry) { return IsUnchanged(node, entry, *child); });
    if (!unchanged && !child->bEcritElement(context)) return false;
  }
  return true;
}

MadeUpChildren MadeUpChildren::For(const CNoeudDocx& source, const CNoeudDocx& copy) const {
  // The counterpart is the copy's child of the same type and rank among those of its type, since a copy may leave out
  // children or make some of its own.
  const auto rank_in = [](const CNoeudDocx& parent, const CElementDocx& child) {
    // Counts only earlier siblings of the same type: among types A, B, A, the second A has rank 1.
    int rank = 0;
    for (const OwnedElement& sibling : parent.Children()) {
      if (sibling.get() == &child) return rank;
      rank += sibling->vnGetType() == child.vnGetType();
    }
    return -1;
  };
  MadeUpChildren notes;
  for (const Entry& entry : made_) {
    const auto* child = static_cast<const CElementDocx*>(entry.child->node);
    // A child that was destroyed or moved to another node gets -1, which ends the loop below
    // before child is dereferenced.
    int rank = child && child->Parent() == &source ? rank_in(source, *child) : -1;
    for (const OwnedElement& counterpart : copy.Children()) {
      if (rank < 0) break;
      // The type is tested first, so rank falls only at siblings of that type. From rank 1 in A,
      // B, A, the first A lowers it to 0, B leaves it, and the second A matches and lowers it to
      // -1.
      if (counterpart->vnGetType() == child->vnGetType() && rank-- == 0) {
        // Clones the state first noted and not the counterpart, so a child changed before the copy
        // still counts as changed in it.
        notes.made_.push_back({counterpart->Tracker(), entry.as_made->Clone()});
      }
    }
  }
  return notes;
}

}  // namespace kz
