#pragma once

#include <cstdint>
#include <string_view>

#include "docx/codecs/name_list.h"
#include "docx/pictures/placement.h"
#include "docx/tree/text_element.h"

namespace kz {

// DrawingML and VML name the alignments alike.
inline constexpr std::string_view kHorizontalAlignmentNames[] = {"left", "right", "center", "inside", "outside"};
inline constexpr std::string_view kVerticalAlignmentNames[] = {"top", "bottom", "center", "inside", "outside"};
inline constexpr NameListCodec kHorizontalAlignmentCodec{PictureAlignment::kStart, kHorizontalAlignmentNames};
inline constexpr NameListCodec kVerticalAlignmentCodec{PictureAlignment::kStart, kVerticalAlignmentNames};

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
  TextElement& EnsureValue();
  const NameListCodec<PictureAlignment>& AlignmentCodec() const;
};

class CElementDocxPositionH final : public TypedElement<ETypeNoeudDocx::kPositionH, CElementDocxPosition> {
 public:
  HorizontalOrigin Origin() const;
};

class CElementDocxPositionV final : public TypedElement<ETypeNoeudDocx::kPositionV, CElementDocxPosition> {
 public:
  VerticalOrigin Origin() const;
};

// What a positionH or positionV says, read from one of the model's or from one kept as the file gave it (the form that
// an alternative offers readers that know none of its extensions).
HorizontalOrigin HorizontalOriginOf(const CElementDocx& position);
VerticalOrigin VerticalOriginOf(const CElementDocx& position);
PictureAlignment AlignmentOf(const CElementDocx& position);
// In micrometres; 0 for an alignment.
int32_t OffsetOf(const CElementDocx& position);

// An "align" or a "posOffset".
using CElementDocxPositionValeurH = TypedElement<ETypeNoeudDocx::kPositionValueH, TextElement>;
using CElementDocxPositionValeurV = TypedElement<ETypeNoeudDocx::kPositionValueV, TextElement>;

}  // namespace kz
