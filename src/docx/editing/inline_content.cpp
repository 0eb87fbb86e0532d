/*
 * Finds where inline content sits and makes room for more of it. The run helpers lead from an item
 * to the child of the run that stands for it. OpenPlace climbs from such an element to an ancestor
 * and answers an index at which new content can go in. Its cuts go through the caller's TreeEdit,
 * together with whatever is inserted next.
 */
#include "docx/editing/inline_content.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace kz {
namespace {

using enum ETypeNoeudDocx;

// These take no room, so a holder is not cut for them alone: that would make an empty link, or a second field.
constexpr std::string_view kMarkers[] = {"bookmarkStart", "bookmarkEnd", "proofErr", "fldData"};

bool IsContent(const OwnedElement& child) {
  if (child->vnGetType() != kUnknown) return child->vnGetType() != kRPr;
  return std::ranges::find(kMarkers, child->LocalName()) == std::end(kMarkers);
}

bool HasContent(ElementSpan children) { return std::ranges::any_of(children, IsContent); }

}  // namespace

CElementDocx* RunChildOf(CElementDocx& element) {
  for (CNoeudDocx* node = &element; node->Parent(); node = node->Parent()) {
    if (node->Parent()->vnGetType() == kR) return static_cast<CElementDocx*>(node);
  }
  return nullptr;
}

// The argument must be a direct child of a run, such as RunChildOf answers; the parent is not
// checked.
CElementDocx& RunAround(const CElementDocx& run_child) { return static_cast<CElementDocx&>(*run_child.Parent()); }

bool IsAloneInRun(const CElementDocx& run_child) {
  return std::ranges::all_of(run_child.Parent()->Children(), [&](const OwnedElement& child) {
    return child.get() == &run_child || child->vnGetType() == kRPr;
  });
}

OwnedElement EmptyTwinOf(const CElementDocx& holder) {
  OwnedElement twin = CreateElement(holder.vnGetType());
  if (const QualifiedName* name = holder.Name()) twin->SetName(*name);
  twin->Attributes() = holder.Attributes();
  if (const CElementDocx* properties = holder.FirstChild(kRPr)) twin->vbAjouteEnfant(properties->Clone(twin.get()));
  return twin;
}

int OpenPlace(TreeEdit& edit, CElementDocx& element, Side side, CNoeudDocx& ancestor) {
  int index = element.IndexInParent() + (side == Side::kAfter);
  // The ancestor must lie above the element, as nothing else ends this climb.
  for (CNoeudDocx* node = element.Parent(); node != &ancestor; node = node->Parent()) {
    auto& holder = static_cast<CElementDocx&>(*node);
    // Example: a paragraph has pPr and a run of rPr, t and tab. The place after t is index 2 in
    // the run, with content on both sides, so a twin goes in at 2 in the paragraph and takes the
    // tab; the answer is 2. Before t only rPr precedes, so nothing is cut and the answer is 1, in
    // front of the run.
    const bool content_before = HasContent(holder.Children().first(index));
    const int place = holder.IndexInParent() + content_before;
    if (content_before && HasContent(holder.Children().subspan(index))) {
      edit.MoveTail(holder, index, edit.Insert(EmptyTwinOf(holder), *holder.Parent(), place));
    }
    index = place;
  }
  return index;
}

CElementDocx& InsertRunWith(TreeEdit& edit, ETypeNoeudDocx type, CNoeudDocx& parent, int index) {
  return edit.Insert(CreateElement(kR), parent, index).Enfants().Insere(CreateElement(type), kAtEnd);
}

int ContentStart(const CNoeudDocx& paragraph) {
  const ElementSpan children = paragraph.Children();
  return !children.empty() && children.front()->vnGetType() == kPPr ? 1 : 0;
}

}  // namespace kz
