#pragma once

#include "docx/pictures/placement.h"
#include "docx/tree/element.h"

namespace kz {

// Any of the five elements that say how text flows around a floating picture. Its type tells which.
class CElementDocxWrap : public CElementDocx {
 public:
  using CElementDocx::CElementDocx;

  WrapSide Side() const;

  ChildRules ChildSchema() const override;
  // Text on both sides, and where an outline is needed, that of the whole picture.
  void vInitialiseDefaut() override;

 private:
  bool HasOutline() const;
  bool HasSides() const;
};

using CElementDocxWrapNone = TypedElement<ETypeNoeudDocx::kWrapNone, CElementDocxWrap>;
using CElementDocxWrapSquare = TypedElement<ETypeNoeudDocx::kWrapSquare, CElementDocxWrap>;
using CElementDocxWrapTight = TypedElement<ETypeNoeudDocx::kWrapTight, CElementDocxWrap>;
using CElementDocxWrapThrough = TypedElement<ETypeNoeudDocx::kWrapThrough, CElementDocxWrap>;
using CElementDocxWrapTopAndBottom = TypedElement<ETypeNoeudDocx::kWrapTopAndBottom, CElementDocxWrap>;

// The outline that text follows in a tight or through wrap.
class CElementDocxWrapPolygon final : public TypedElement<ETypeNoeudDocx::kWrapPolygon> {
 public:
  ChildRules ChildSchema() const override;
  // The picture's rectangle.
  void vInitialiseDefaut() override;
};

}  // namespace kz
