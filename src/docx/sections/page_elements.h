#pragma once

#include "docx/sections/section_geometry.h"
#include "docx/tree/ordered_element.h"

// The children of sectPr that describe the page. Lengths are in micrometres.
namespace kz {

class CElementDocxPgSz final : public TypedElement<ETypeNoeudDocx::kPgSz> {
 public:
  // A4.
  static Size DefaultSize();

  Size GetSize() const;
  void SetSize(const Size& size);
  PageOrientation GetOrientation() const;
  void SetOrientation(PageOrientation orientation);

  void vInitialiseDefaut() override;
};

class CElementDocxPgMar final : public TypedElement<ETypeNoeudDocx::kPgMar> {
 public:
  static PageMargins DefaultMargins();

  // A margin that the element does not state is 0.
  PageMargins GetMargins() const;
  void SetMargins(const PageMargins& margins);

  void vInitialiseDefaut() override;
};

class CElementDocxPgBorders final : public TypedElement<ETypeNoeudDocx::kPgBorders, OrderedElement> {
 public:
  // Null when that side has no border.
  CElementDocxBordure* Border(BorderSide side) const;

  ChildRules ChildSchema() const override;
};

class CElementDocxCols final : public TypedElement<ETypeNoeudDocx::kCols> {
 public:
  void vInitialiseDefaut() override;
};

class CElementDocxDocGrid final : public TypedElement<ETypeNoeudDocx::kDocGrid> {
 public:
  void vInitialiseDefaut() override;
};

}  // namespace kz
