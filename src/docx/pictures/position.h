#pragma once

#include <cstdint>

#include "docx/pictures/placement.h"
#include "docx/tree/text_element.h"

namespace kz {

// positionH or positionV: where a floating picture lies along one axis.
class CElementDocxPosition : public CElementDocx {
 public:
  using CElementDocx::CElementDocx;

  PictureAlignment Alignment() const;
  // In micrometres; 0 for an alignment.
  int32_t Offset() const;
  void SetOffset(int32_t offset);

  ChildRules ChildSchema() const override;
  // At the left, or the top, of the margin.
  void vInitialiseDefaut() override;

 private:
  bool IsHorizontal() const { return vnGetType() == ETypeNoeudDocx::kPositionH; }
  TextElement* Value() const;
};

class CElementDocxPositionH final : public TypedElement<ETypeNoeudDocx::kPositionH, CElementDocxPosition> {
 public:
  HorizontalOrigin Origin() const;
};

class CElementDocxPositionV final : public TypedElement<ETypeNoeudDocx::kPositionV, CElementDocxPosition> {
 public:
  VerticalOrigin Origin() const;
};

// An "align" or a "posOffset".
using CElementDocxPositionValeurH = TypedElement<ETypeNoeudDocx::kPositionValueH, TextElement>;
using CElementDocxPositionValeurV = TypedElement<ETypeNoeudDocx::kPositionValueV, TextElement>;

}  // namespace kz
