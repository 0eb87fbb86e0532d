#pragma once

#include <string_view>

#include "docx/tree/element.h"
#include "foundation/text/string.h"

namespace kz {

// Runs that lead somewhere. A text that the link does not state is empty.
class ILienHypertexteDocx : public IParagraphItem {
 public:
  ILienHypertexteDocx* vpiGetLienHypertexte() final { return this; }

  // Offers the link's runs.
  virtual WalkStep VisitContent(IVisiteurNoeudsDocx& visitor) = 0;
  virtual CXChaine Tooltip() const = 0;
  // The address, from the relationships of the part that holds the link.
  virtual CXChaine Target() const = 0;
  // The bookmark at that address, or in this document.
  virtual CXChaine Anchor() const = 0;

 protected:
  ~ILienHypertexteDocx() = default;
};

class CElementDocxHyperlink final : public TypedElement<ETypeNoeudDocx::kHyperlink, CElementDocxConteneur>,
                                    public ILienHypertexteDocx {
 public:
  std::string_view RelationshipId() const;

  WalkStep VisitContent(IVisiteurNoeudsDocx& visitor) override;
  CXChaine Tooltip() const override;
  CXChaine Target() const override;
  CXChaine Anchor() const override;
  CElementDocx& Element() override { return *this; }

  IParagraphItem* vpiGetInterface() override { return this; }
  WalkStep vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) override;
  ChildRules ChildSchema() const override;
};

}  // namespace kz
