#include "wordproc/setters/border_lines.h"

#include <string_view>

#include "docx/properties/own_properties.h"
#include "docx/properties/paragraph_borders.h"

namespace kz {
namespace {

struct SideRule {
  BorderSide side;
  std::string_view element;
};

// In the order of a frame's sides.
constexpr SideRule kSides[CCadre::kSideCount] = {{BorderSide::kTop, "top"},
                                                 {BorderSide::kLeft, "left"},
                                                 {BorderSide::kBottom, "bottom"},
                                                 {BorderSide::kRight, "right"}};

constexpr double kMicrometresPerMillimetre = 1000;

// The nearest style that a line has.
int32_t LineStyleOf(BorderStyle style) {
  using enum BorderStyle;
  switch (style) {
    case kNil: return ITraitHote::kStyleNil;
    case kNone: return ITraitHote::kStyleNone;
    case kThick:
    case kTriple: return ITraitHote::kStyleThick;
    case kDouble: return ITraitHote::kStyleDouble;
    case kDotted: return ITraitHote::kStyleDotted;
    case kDashed:
    case kDashSmallGap: return ITraitHote::kStyleDashed;
    case kDotDash:
    case kDotDotDash:
    case kDashDotStroked: return ITraitHote::kStyleDotDash;
    default:
      return style >= kThinThickSmallGap && style <= kThinThickThinLargeGap ? ITraitHote::kStyleDotted
                                                                            : ITraitHote::kStyleSingle;
  }
}

FrameLine LineOf(const IBordureDocx* border) {
  if (!border) return {};
  return {LineStyleOf(border->vnGetStyle()), border->vnGetCouleur(),
          border->vnGetLargeur() / kMicrometresPerMillimetre};
}

ITraitHote* LineAt(const CCadre& frame, size_t side) { return frame.Border(static_cast<CCadre::Side>(side)); }

}  // namespace

BorderLines BorderLinesOf(const CCadre& frame) {
  BorderLines lines;
  for (size_t side = 0; side < lines.size(); ++side) {
    const ITraitHote* line = LineAt(frame, side);
    if (!line) continue;
    lines[side] = {line->Style(), line->Colour() ? line->Colour()->Rgb() : kAutomaticColor, line->Thickness()};
  }
  return lines;
}

BorderLines BorderLinesOf(const CElementDocxP& paragraph) {
  BorderLines lines;
  for (size_t side = 0; side < lines.size(); ++side) lines[side] = LineOf(paragraph.vpiGetBordure(kSides[side].side));
  return lines;
}

void SetBorderLines(CCadre& frame, const BorderLines& lines) {
  for (size_t side = 0; side < lines.size(); ++side) {
    ITraitHote* line = LineAt(frame, side);
    if (!line || !lines[side]) continue;
    line->SetStyle(lines[side]->style);
    if (ICouleurHote* color = line->Colour()) color->SetRgb(lines[side]->color);
    line->SetThickness(lines[side]->millimetres);
  }
}

void SetBorderLines(CElementDocxP& paragraph, const BorderLines& lines) {
  for (size_t side = 0; side < lines.size(); ++side) {
    const IBordureDocx* present = paragraph.vpiGetBordure(kSides[side].side);
    const FrameLine current = LineOf(present);
    const FrameLine wanted = lines[side].value_or(current);
    if (wanted == current) continue;

    CopyInheritedGroup(paragraph, EProprieteParagrapheDocx::kBorders);
    auto& borders = OwnParagraphProperties(paragraph)->EnsureChild<CElementDocxPBdr>();
    auto& border = borders.EnsureChild<CElementDocxBordure>(kSides[side].element);
    if (!present || wanted.style != current.style) border.SetLineStyle(wanted.style);
    if (!present || wanted.color != current.color) border.SetLineColor(wanted.color);
    // A new style may count its width in another unit.
    if (wanted.millimetres != LineOf(&border).millimetres) border.SetLineThickness(wanted.millimetres);
  }
}

}  // namespace kz
