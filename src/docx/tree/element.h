#pragma once

#include <memory>
#include <vector>

#include "docx/tree/node.h"

namespace kz {

// An XML element. A type without behaviour of its own needs no class but this one.
class CElementDocx : public CNoeudDocx {
 public:
  explicit CElementDocx(ETypeNoeudDocx type) : CNoeudDocx(type) {}

  // Where the parent holds this element, or CTableauEnfantsDocx::kNoIndex.
  int IndexInParent() const;
  // Takes the element out of its parent. Null when the parent does not hold it.
  OwnedElement Detach();

  // The element as an item of a paragraph, or null.
  virtual IParagraphItem* vpiGetInterface() { return nullptr; }
  // Offer the element to a visitor. An answer of kStop ends the walk, and any other goes on.
  virtual WalkStep vnAccepteVisiteur(IVisiteurNoeudsDocx&) { return WalkStep::kNext; }
  virtual WalkStep vnAccepteVisiteurRelations(IRelationshipVisitor&) { return WalkStep::kNext; }

  // A deep copy that knows `parent`, which does not hold it yet. Null when the callback refuses this element; a child
  // that it refuses is left out.
  OwnedElement vpclClone(CNoeudDocx* parent, CXError& error, IRappelCopieDocx* callback) const;
  // The same without a callback, which cannot fail.
  OwnedElement Clone(CNoeudDocx* parent = nullptr) const;

  // An element that answers false, or has no name, stays in the tree and out of the file.
  virtual bool vbDoitEcrire() const { return true; }
  bool bEcritElement(CContexteEcritureXml& context) const;
};

// An element whose children the visitors see.
class CElementDocxConteneur : public CElementDocx {
 public:
  using CElementDocx::CElementDocx;

  std::vector<CElementDocx*> ChercheEnfantsType(ETypeNoeudDocx type) const;
  CElementDocx* pclDerniereMarqueSection() const { return LastChild(ETypeNoeudDocx::kSectionMark); }

  WalkStep vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) override { return VisitChildren(visitor); }
  WalkStep vnAccepteVisiteurRelations(IRelationshipVisitor& visitor) override {
    return VisitChildRelationships(visitor);
  }
};

// The base of the class of exactly one type, or that class itself when `Base` has all the behaviour.
template <ETypeNoeudDocx kElementType, class Base = CElementDocx>
class TypedElement : public Base {
 public:
  static constexpr ETypeNoeudDocx kType = kElementType;

  TypedElement() : Base(kElementType) {}
};

// A new element of the class of that type, without parent. It is defined with the table of classes, above all of them.
OwnedElement CreateElement(ETypeNoeudDocx type);

template <class T>
std::unique_ptr<T> DowncastElement(OwnedElement element) {
  return std::unique_ptr<T>(static_cast<T*>(element.release()));
}

}  // namespace kz
