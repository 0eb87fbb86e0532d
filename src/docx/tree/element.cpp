/*
 * Finds, detaches, copies and writes a single element. Knowing a parent and being held by it are
 * separate states: a copy has parent_ set before any array holds it, so position and detaching
 * depend on held_by_parent_.
 */
#include "docx/tree/element.h"

#include "docx/tree/copy_callback.h"
#include "docx/tree/xml_writer.h"
#include "foundation/errors/error.h"

namespace kz {

int CElementDocx::IndexInParent() const {
  return held_by_parent_ ? parent_->Enfants().nIndiceDe(this) : CTableauEnfantsDocx::kNoIndex;
}

OwnedElement CElementDocx::Detach() { return held_by_parent_ ? parent_->Enfants().Detache(IndexInParent()) : nullptr; }

OwnedElement CElementDocx::vpclClone(CNoeudDocx* parent, CXError& error, IRappelCopieDocx* callback) const {
  // The callback takes the source as a mutable reference, though copying itself is const.
  auto& source = const_cast<CElementDocx&>(*this);
  if (callback && !callback->bPeutCopierElement(parent, source)) return nullptr;
  OwnedElement copy = CreateElement(type_);
  // The parent is set before the content is copied, so that it is already known while CopieDe
  // runs.
  copy->parent_ = parent;
  copy->CopieDe(*this, error, callback);
  if (callback) callback->ElementCopie(parent, source, *copy);
  return copy;
}

OwnedElement CElementDocx::Clone(CNoeudDocx* parent) const {
  CXError ignored;
  return vpclClone(parent, ignored, nullptr);
}

bool CElementDocx::bEcritElement(CContexteEcritureXml& context) const {
  // Leaving an element out counts as success; false is kept for a write that failed.
  if (!vbDoitEcrire() || LocalName().empty()) return true;
  return context.bDebutElement(*this) && vbEcritContenu(context) && context.bFinElement();
}

std::vector<CElementDocx*> CElementDocxConteneur::ChercheEnfantsType(ETypeNoeudDocx type) const {
  std::vector<CElementDocx*> found;
  for (const OwnedElement& child : Children()) {
    if (child->vnGetType() == type) found.push_back(child.get());
  }
  return found;
}

}  // namespace kz
