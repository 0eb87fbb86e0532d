#pragma once

#include "docx/sections/header_footer.h"
#include "docx/sections/section_geometry.h"
#include "docx/tree/element.h"

namespace kz {

// How a section starts, and whether its first page has a header and footer of its own.
using CElementDocxType = TypedElement<ETypeNoeudDocx::kType>;
using CElementDocxTitlePg = TypedElement<ETypeNoeudDocx::kTitlePg>;

// The properties of a section. They stand at its end: in the pPr of its last paragraph or, for the last section, among
// the children of the body.
class CElementDocxSectPr final : public TypedElement<ETypeNoeudDocx::kSectPr>, public IGeometrieSectionDocx {
 public:
  Size GetPageSize() const override;
  void SetPageSize(const Size& size) override;
  Edges GetPageMargins() const override;
  void SetPageMargins(const Edges& margins) override;
  PageMargins GetAllMargins() const override;
  void SetAllMargins(const PageMargins& margins) override;
  PageOrientation GetOrientation() const override;
  void SetOrientation(PageOrientation orientation) override;
  // Never kNone: a section starts on the next page unless it says otherwise.
  SectionBreak vnGetTypeSaut() const override;
  void vSetTypeSaut(SectionBreak kind) override;
  Ref<IAnnulation> PrepareWrite(Property property) override;

  IBordureDocx* vpiGetBordure(BorderSide side) const override;
  IReferenceEnTetePiedDocx* vpiGetEntete(PageKind page) const override;
  IReferenceEnTetePiedDocx* vpiGetPied(PageKind page) const override;
  CElementDocx& Element() override { return *this; }

  ChildRules ChildSchema() const override;
  // An A4 page with one column.
  void vInitialiseDefaut() override;

 private:
  // These take kHeaderReference or kFooterReference.
  IReferenceEnTetePiedDocx* ReferenceInForce(ETypeNoeudDocx type, PageKind page) const;
  IReferenceEnTetePiedDocx* OwnReference(ETypeNoeudDocx type, HeaderFooterType wanted) const;
};

}  // namespace kz
