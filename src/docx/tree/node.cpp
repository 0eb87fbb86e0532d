/*
 * Implements what parts and elements share: how a node finds, creates, orders, copies and destroys
 * its children, looks up through its parents and serves its handles. What differs by class is the
 * table that ChildSchema returns: RuleFor finds a name in it, which decides the type of a new
 * child, and RankOf turns the rule into its place. A new child first gets its parent from
 * CreateChild, and is held by that parent only once it is inserted. Handles reach a node through a
 * tracker, which outlives the node while a handle is left.
 */
#include "docx/tree/node.h"

#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

#include "docx/tree/element.h"
#include "docx/tree/xml_writer.h"

namespace kz {
namespace {

// Unknown elements are left out even when the local name fits, since callers cast the result to
// the class they expect.
bool IsKnownAs(const CElementDocx& element, std::string_view name) {
  return element.vnGetType() != ETypeNoeudDocx::kUnknown && element.LocalName() == name;
}

}  // namespace

// A part's array keeps its revision from the start: the parts are those that index their children.
CNoeudDocx::CNoeudDocx(ETypeNoeudDocx type)
    : type_(type), children_flags_(IsPartType(type) ? CTableauEnfantsDocx::kKeepsRevision : 0) {}

CNoeudDocx::~CNoeudDocx() {
  // Handles may outlive the node: they read null from here on, and the tracker is reused only
  // after the last of them lets go.
  if (tracker_) {
    NodeTracker& tracker = NodeTracker::Numbered(std::exchange(tracker_, 0));
    tracker.node = nullptr;
    tracker.Release();
  }
  // While this is still a node, for the children that look up.
  ChildArray().Clear();
}

std::string_view CNoeudDocx::vpszGetNom() const {
  return name_ && type_ == ETypeNoeudDocx::kUnknown ? name_->qualified() : LocalName();
}

void CNoeudDocx::Rename(std::string_view local) {
  // A child that already bears the name by default keeps a null name_, and so needs no name
  // object.
  if (local != LocalName()) name_ = QualifiedName::Of({DefaultNameOf(type_).ns, local});
}

CNoeudDocx* CNoeudDocx::Ancestor(ETypeNoeudDocx type) const {
  auto* node = const_cast<CNoeudDocx*>(this);
  while (node && node->type_ != type) node = node->parent_;
  return node;
}

CPartieDocx* CNoeudDocx::pclGetPartie() const { return parent_ ? parent_->pclGetPartie() : nullptr; }
PackageDocx* CNoeudDocx::Package() const { return parent_ ? parent_->Package() : nullptr; }
CDocumentDocx* CNoeudDocx::pclGetDocument() const { return parent_ ? parent_->pclGetDocument() : nullptr; }

bool CNoeudDocx::IsInTree() const {
  // Stops at the first node that its parent does not hold. For a text inside a detached run that
  // is the run, which is no part, so the answer is false.
  const CNoeudDocx* node = this;
  while (node->held_by_parent_) node = node->parent_;
  return IsPartType(node->type_);
}

CElementDocx* CNoeudDocx::FirstChild(ETypeNoeudDocx type) const { return ChildArray().pclChercheType(type); }

CElementDocx* CNoeudDocx::LastChild(ETypeNoeudDocx type) const {
  for (const OwnedElement& child : std::views::reverse(Children())) {
    if (child->type_ == type) return child.get();
  }
  return nullptr;
}

CElementDocx* CNoeudDocx::Child(std::string_view name) const {
  for (const OwnedElement& child : std::views::reverse(Children())) {
    if (IsKnownAs(*child, name)) return child.get();
  }
  return nullptr;
}

OwnedElement CNoeudDocx::MakeChild(std::string_view name) {
  const ChildRule* rule = RuleFor(name);
  if (rule && rule->type != ETypeNoeudDocx::kUnknown) {
    OwnedElement child = CreateChild(rule->type);
    // One type can serve several tags, as kBorder does for any side, so the type alone does not
    // settle the name.
    child->Rename(name);
    return child;
  }
  OwnedElement child = CreateChild(ETypeNoeudDocx::kUnknown);
  child->SetName(*QualifiedName::Of({DefaultNameOf(type_).ns, name}));
  return child;
}

CElementDocx& CNoeudDocx::AppendChild(std::string_view name) { return Enfants().Insere(MakeChild(name), kNoIndex); }

CElementDocx& CNoeudDocx::EnsureChild(std::string_view name) {
  CElementDocx* child = Child(name);
  return child ? *child : PlaceChild(MakeChild(name));
}

CElementDocx& CNoeudDocx::PlaceChild(OwnedElement child) {
  const int index = PlaceFor(*child);
  return Enfants().Insere(std::move(child), index);
}

// Searches from the end for a listed child of the same or a lower rank. With children of ranks 0,
// none and 2, a new one of rank 1 passes the last two and gets index 1, ahead of the unlisted one.
// A child without a rank goes last.
int CNoeudDocx::PlaceFor(const CElementDocx& child) const {
  const ElementSpan children = Children();
  const int rank = RankOf(child);
  int index = static_cast<int>(children.size());
  for (; rank != kNoIndex && index > 0; --index) {
    const int previous = RankOf(*children[index - 1]);
    if (previous != kNoIndex && previous <= rank) break;
  }
  return index;
}

void CNoeudDocx::RemoveChildren(std::string_view name) {
  // Backwards, because a removal shifts the children behind it, which have been checked by then.
  for (int index = static_cast<int>(Children().size()) - 1; index >= 0; --index) {
    if (IsKnownAs(*Children()[index], name)) ChildArray().Supprime(index);
  }
}

void CNoeudDocx::SortChildren() {
  if (Children().size() < 2) return;
  std::vector<int> ranks;
  ranks.reserve(Children().size());
  for (const OwnedElement& child : Children()) {
    const int rank = RankOf(*child);
    // An unlisted child borrows the rank before it, so that it moves along: ranks 2, none, 0
    // become 2, 2, 0. One at the very front has none to borrow and keeps kNoIndex.
    ranks.push_back(rank == kNoIndex && !ranks.empty() ? ranks.back() : rank);
  }
  if (!std::ranges::is_sorted(ranks)) ChildArray().SortByRank(ranks);
}

OwnedElement CNoeudDocx::vpclCreeEnfant(const QualifiedName& name) {
  const ChildRule* rule = RuleFor(name.local());
  return CreateChild(rule ? rule->type : ETypeNoeudDocx::kUnknown);
}

void CNoeudDocx::vbAjouteEnfant(OwnedElement child) { Enfants().nAjoute(std::move(child)); }

bool CNoeudDocx::vbEcritContenu(CContexteEcritureXml& context) const {
  // The children are not written once the attributes have failed.
  return context.EcritAttributsBruts(*this) && context.bEcritTout(*this);
}

WalkStep CNoeudDocx::VisitChildren(IVisiteurNoeudsDocx& visitor) const {
  // By index, since a visitor may add or remove children as it goes.
  for (size_t index = 0; index < Children().size(); ++index) {
    if (Children()[index]->vnAccepteVisiteur(visitor) == WalkStep::kStop) return WalkStep::kStop;
  }
  return WalkStep::kNext;
}

WalkStep CNoeudDocx::VisitChildRelationships(IRelationshipVisitor& visitor) const {
  for (size_t index = 0; index < Children().size(); ++index) {
    if (Children()[index]->vnAccepteVisiteurRelations(visitor) == WalkStep::kStop) return WalkStep::kStop;
  }
  return WalkStep::kNext;
}

Ref<NodeTracker> CNoeudDocx::Tracker() const {
  // Made on first demand. The reference that Make returns becomes the node's own, which the
  // destructor gives up.
  if (!tracker_) tracker_ = NodeTracker::Make(const_cast<CNoeudDocx*>(this)).Number();
  return &NodeTracker::Numbered(tracker_);
}

void CNoeudDocx::TakeOver(NodeTracker& tracker) {
  // Handles to a living node are not taken away, and a node that has its own tracker keeps it.
  if (tracker.node || tracker_) return;
  tracker.node = this;
  tracker.AddRef();
  tracker_ = tracker.Number();
}

void CNoeudDocx::CopieDe(const CNoeudDocx& source, CXError& error, IRappelCopieDocx* callback) {
  name_ = source.name_;
  attributes_ = source.attributes_;
  for (const OwnedElement& child : source.Children()) {
    // A null copy means that this child is left out. FinishCopy comes after the loop, so it finds
    // the copied children in place.
    if (OwnedElement copy = child->vpclClone(this, error, callback)) vbAjouteEnfant(std::move(copy));
  }
  FinishCopy(source, error, callback);
}

OwnedElement CNoeudDocx::CreateChild(ETypeNoeudDocx type) {
  OwnedElement child = CreateElement(type);
  child->parent_ = this;
  return child;
}

const ChildRule* CNoeudDocx::RuleFor(std::string_view name) const {
  // The front() calls below need at least one character; the sizes are compared first, so the
  // rule's name has one too.
  if (name.empty()) return nullptr;
  // Every element read passes here, and most schemas are long: the first letter rules out nearly all the others.
  for (const ChildRule& rule : ChildSchema()) {
    if (rule.name.size() == name.size() && rule.name.front() == name.front() && rule.name == name) return &rule;
  }
  return nullptr;
}

int CNoeudDocx::RankOf(const CElementDocx& child) const {
  const ChildRule* rule = RuleFor(child.LocalName());
  // An unknown element has no rank under a rule that names a type, even if the names agree. The
  // subtraction relies on ChildSchema returning the same array at each call.
  return rule && rule->type == child.type_ ? static_cast<int>(rule - ChildSchema().data()) : kNoIndex;
}

}  // namespace kz
