#pragma once

#include "docx/properties/table_formats.h"
#include "docx/tree/element.h"

namespace kz {

// A table or a cell, as a visitor meets it.
class IBlocTableauDocx {
 public:
  int vnGetCode() const { return 1; }
  // Offers the children to the visitor.
  virtual WalkStep VisitContent(IVisiteurNoeudsDocx& visitor) = 0;
  // A table answers the first, a cell the second, and each null to the other.
  virtual IFormatTableauDocx* vpiGetFormatTableau() { return nullptr; }
  virtual IFormatCelluleDocx* vpiGetFormatCellule() { return nullptr; }

 protected:
  ~IBlocTableauDocx() = default;
};

// A row, as a visitor meets it.
class ILigneDocx {
 public:
  int vnGetCode() const { return 1; }
  // Offers the cells to the visitor, then the end of the row.
  virtual WalkStep VisitContent(IVisiteurNoeudsDocx& visitor) = 0;
  // Never null.
  virtual IFormatLigneDocx* vpiGetFormatLigne() = 0;

 protected:
  ~ILigneDocx() = default;
};

class CElementDocxTbl final : public TypedElement<ETypeNoeudDocx::kTbl, CElementDocxConteneur>,
                              public IBlocTableauDocx,
                              public TableFormatOf<CElementDocxTbl> {
 public:
  WalkStep VisitContent(IVisiteurNoeudsDocx& visitor) override { return VisitChildren(visitor); }
  IFormatTableauDocx* vpiGetFormatTableau() override { return this; }

  ChildRules ChildSchema() const override;
  WalkStep vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) override;
};

class CElementDocxTr final : public TypedElement<ETypeNoeudDocx::kTr, CElementDocxConteneur>,
                             public ILigneDocx,
                             public RowFormatOf<CElementDocxTr> {
 public:
  WalkStep VisitContent(IVisiteurNoeudsDocx& visitor) override;
  IFormatLigneDocx* vpiGetFormatLigne() override { return this; }

  ChildRules ChildSchema() const override;
  // The visitor hears the end of a row that it skips too.
  WalkStep vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) override;
};

class CElementDocxTc final : public TypedElement<ETypeNoeudDocx::kTc, CElementDocxConteneur>,
                             public IBlocTableauDocx,
                             public CellFormatOf<CElementDocxTc> {
 public:
  WalkStep VisitContent(IVisiteurNoeudsDocx& visitor) override { return VisitChildren(visitor); }
  IFormatCelluleDocx* vpiGetFormatCellule() override { return this; }

  ChildRules ChildSchema() const override;
  WalkStep vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) override;
};

}  // namespace kz
