#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "docx/tree/attribute_list.h"
#include "docx/tree/attribute_rule.h"
#include "docx/tree/child_array.h"
#include "docx/tree/names.h"
#include "docx/tree/node_memory.h"
#include "docx/tree/node_tracker.h"
#include "docx/tree/node_type.h"
#include "docx/tree/walk.h"
#include "foundation/core/ref.h"

namespace kz {

class CContexteEcritureXml;
class CDocumentDocx;
class CLecteurXmlDocx;
class CNoeudDocx;
class CPartieDocx;
class CXError;
class IRappelCopieDocx;
class PackageDocx;

// One child that a class knows. A rule without a type leaves the child unknown, and only fixes its place.
struct ChildRule {
  std::string_view name;
  ETypeNoeudDocx type = ETypeNoeudDocx::kUnknown;
};
using ChildRules = std::span<const ChildRule>;

// A part or an element. Every node keeps its name, all its attributes as text and all its children in order, whether
// its class knows them or not, and is read, written and copied from those alone. A class therefore holds no second copy
// of a value: it lists its children in ChildSchema, and its accessors go through Get and Set.
//
// Constness is shallow: a const node lends its children and its parent as they are.
class CNoeudDocx : protected NodeChildren {
 public:
  CNoeudDocx(const CNoeudDocx&) = delete;
  CNoeudDocx& operator=(const CNoeudDocx&) = delete;
  virtual ~CNoeudDocx();

  static void* operator new(size_t size) { return AllocateNodeMemory(size); }
  static void operator delete(void* node, size_t size) noexcept { FreeNodeMemory(node, size); }

  ETypeNoeudDocx vnGetType() const { return type_; }
  // This node as the class of T::kType, or null.
  template <class T>
  T* As() const {
    return type_ == T::kType ? static_cast<T*>(const_cast<CNoeudDocx*>(this)) : nullptr;
  }

  // The local name; for an unknown element, the qualified one.
  std::string_view vpszGetNom() const;
  std::string_view LocalName() const { return name_ ? name_->local() : DefaultNameOf(type_).local; }
  // Null while the node bears the default name of its type.
  const QualifiedName* Name() const { return name_.get(); }
  void SetName(const QualifiedName& name) { name_ = &name; }
  // Takes another name of the code, in the namespace of its type.
  void Rename(std::string_view local);

  // Upwards. Each answers null where the chain of parents ends first.
  CNoeudDocx* Parent() const { return parent_; }
  // This node or its nearest ancestor of that type.
  CNoeudDocx* Ancestor(ETypeNoeudDocx type) const;
  template <class T>
  T* Ancestor() const {
    return static_cast<T*>(Ancestor(T::kType));
  }
  virtual CPartieDocx* pclGetPartie() const;
  virtual PackageDocx* Package() const;
  virtual CDocumentDocx* pclGetDocument() const;
  // Whether every step up to a part is held by its parent. False for what is detached, and for a copy not yet inserted.
  bool IsInTree() const;

  // Attributes.
  const ListeAttributsBrutsDocx& Attributes() const { return attributes_; }
  ListeAttributsBrutsDocx& Attributes() { return attributes_; }
  template <class Codec>
  bool Has(const AttributeRule<Codec>& rule) const {
    return attributes_.Find(rule.name).has_value();
  }
  // Nothing when the attribute is absent or not understood.
  template <class Codec>
  std::optional<typename Codec::Value> Find(const AttributeRule<Codec>& rule) const {
    const auto text = attributes_.Find(rule.name);
    return text ? rule.codec.Parse(*text) : std::nullopt;
  }
  template <class Codec>
  typename Codec::Value Get(const AttributeRule<Codec>& rule) const {
    return Find(rule).value_or(rule.fallback);
  }
  template <class Codec>
  void Set(const AttributeRule<Codec>& rule, const typename Codec::Value& value) {
    if (const auto text = rule.codec.Format(value)) {
      attributes_.Set(rule.name, *text);
    } else {
      Unset(rule);
    }
  }
  template <class Codec>
  void SetIfAbsent(const AttributeRule<Codec>& rule, const typename Codec::Value& value) {
    if (!Has(rule)) Set(rule, value);
  }
  template <class Codec>
  void Unset(const AttributeRule<Codec>& rule) {
    attributes_.Remove(rule.name);
  }

  // Children: to read them, and to change them.
  ElementSpan Children() const { return ChildArray().Elements(); }
  uint64_t ChildrenRevision() const { return ChildArray().Revision(); }
  CTableauEnfantsDocx& Enfants() { return ChildArray(); }

  CElementDocx* FirstChild(ETypeNoeudDocx type) const;
  CElementDocx* LastChild(ETypeNoeudDocx type) const;
  template <class T>
  T* FirstChild() const {
    return static_cast<T*>(FirstChild(T::kType));
  }
  template <class T>
  T* LastChild() const {
    return static_cast<T*>(LastChild(T::kType));
  }
  // The last child of that name that is not an unknown element: a repeated property overrides the earlier one.
  CElementDocx* Child(std::string_view name) const;
  template <class T>
  T* Child(std::string_view name) const {
    return static_cast<T*>(Child(name));
  }

  // These take a name of ChildSchema, and give the new child no default content.
  // A child that knows its parent, and that the parent does not hold yet.
  OwnedElement MakeChild(std::string_view name);
  // A new last child.
  CElementDocx& AppendChild(std::string_view name);
  // Child(name), created at its place in the schema when there is none.
  CElementDocx& EnsureChild(std::string_view name);
  // The same, by the name of T's type unless one is given.
  template <class T>
  T& AppendChild(std::string_view name = DefaultNameOf(T::kType).local) {
    return static_cast<T&>(AppendChild(name));
  }
  template <class T>
  T& EnsureChild(std::string_view name = DefaultNameOf(T::kType).local) {
    return static_cast<T&>(EnsureChild(name));
  }
  // Inserts behind the last child that the schema does not put after this one.
  CElementDocx& PlaceChild(OwnedElement child);
  // The index at which PlaceChild would put it.
  int PlaceFor(const CElementDocx& child) const;
  // Destroys every child that Child(name) could answer.
  void RemoveChildren(std::string_view name);
  // Puts the children in the order of the schema. One that it does not list stays behind the child it follows.
  void SortChildren();

  // The children that this class knows, in the order a file must have them.
  virtual ChildRules ChildSchema() const { return {}; }
  // Fills a new node with what a new document needs.
  virtual void vInitialiseDefaut() {}

  // Reading. A child is created, takes its attributes and content, hears vFinLecture, and is then adopted.
  // Chooses the class by local name alone; an unknown element for a name that the schema lacks.
  virtual OwnedElement vpclCreeEnfant(const QualifiedName& name);
  void vbLitAttribut(const QualifiedName& name, std::string_view value) { attributes_.AjouteAttributBrut(name, value); }
  // Character data, in UTF-8. Only a class that holds text keeps it.
  virtual void vAjouteTexte(std::string_view /*text*/) {}
  virtual void vFinLecture(CLecteurXmlDocx& /*reader*/) {}
  // Appends the child. Copying adopts this way too.
  virtual void vbAjouteEnfant(OwnedElement child);

  // Writes what lies between the node's tags: its attributes, then its children.
  virtual bool vbEcritContenu(CContexteEcritureXml& context) const;

  // Offer each child in turn to a visitor. They answer kStop as soon as a child does, and else kNext.
  WalkStep VisitChildren(IVisiteurNoeudsDocx& visitor) const;
  WalkStep VisitChildRelationships(IRelationshipVisitor& visitor) const;

  // For NodeHandle.
  Ref<NodeTracker> Tracker() const;
  // Makes the handles to a destroyed node point at this one, a copy of it that has none yet.
  void TakeOver(NodeTracker& tracker);

 protected:
  explicit CNoeudDocx(ETypeNoeudDocx type);

  // Takes the source's name and attributes, and a copy of each child that the callback allows; then calls FinishCopy.
  void CopieDe(const CNoeudDocx& source, CXError& error, IRappelCopieDocx* callback);
  // Takes whatever else the class holds from a source of the same class.
  virtual void FinishCopy(const CNoeudDocx& /*source*/, CXError& /*error*/, IRappelCopieDocx* /*callback*/) {}

  OwnedElement CreateChild(ETypeNoeudDocx type);

 private:
  friend class CElementDocx;
  friend class CTableauEnfantsDocx;

  const ChildRule* RuleFor(std::string_view name) const;
  // The index of the child's rule, or kNoIndex.
  int RankOf(const CElementDocx& child) const;

  // Together, in one word.
  const ETypeNoeudDocx type_;
  bool held_by_parent_ : 1 = false;
  // How the array of children holds them, and about where it last found one.
  uint32_t children_flags_ : 2;
  uint32_t last_found_child_ : CTableauEnfantsDocx::kHintBits = 0;
  // The number of the tracker, which the node holds a reference to; 0 while it has no handle.
  mutable uint32_t tracker_ = 0;
  CNoeudDocx* parent_ = nullptr;
  Ref<const QualifiedName> name_;
  ListeAttributsBrutsDocx attributes_;
};

}  // namespace kz
