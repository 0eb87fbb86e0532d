#include "docx/properties/border.h"

#include "component/types/drawing_objects.h"
#include "docx/codecs/on_off.h"
#include "docx/codecs/units.h"

namespace kz {
namespace {

constexpr AttributeRule kStyle{Wml("val"), kBorderStyleCodec, BorderStyle::kNone};
// In eighths of a point; in points for an art border.
constexpr AttributeRule kWidth{Wml("sz"), IntegerCodec<uint32_t>{}};
constexpr AttributeRule kSpaceInPoints{Wml("space"), IntegerCodec<uint32_t>{}};
constexpr AttributeRule kShadow{Wml("shadow"), OnOffCodec{}};
constexpr AttributeRule kFrameEffect{Wml("frame"), OnOffCodec{}};

BorderStyle StyleOfLine(int32_t line_style) {
  constexpr std::pair<int32_t, BorderStyle> kStyles[] = {
      {ITraitHote::kStyleNil, BorderStyle::kNil},         {ITraitHote::kStyleNone, BorderStyle::kNone},
      {ITraitHote::kStyleDashed, BorderStyle::kDashed},   {ITraitHote::kStyleDotted, BorderStyle::kDotted},
      {ITraitHote::kStyleDotDash, BorderStyle::kDotDash}, {ITraitHote::kStyleThick, BorderStyle::kThick},
      {ITraitHote::kStyleDouble, BorderStyle::kDouble},
  };
  for (const auto& [line, border] : kStyles) {
    if (line == line_style) return border;
  }
  return BorderStyle::kSingle;
}

}  // namespace

BorderStyle CElementDocxBordure::vnGetStyle() const { return Get(kStyle); }

Color CElementDocxBordure::vnGetCouleur() const { return Get(kLineColor.rgb); }

int32_t CElementDocxBordure::vnGetLargeur() const {
  return IsArtBorder(vnGetStyle()) ? PointsToMicrometres(Get(kWidth)) : EighthPointsToMicrometres(Get(kWidth));
}

int32_t CElementDocxBordure::vnGetEspace() const { return PointsToMicrometres(Get(kSpaceInPoints)); }

bool CElementDocxBordure::vbGetOmbre() const { return Get(kShadow); }

bool CElementDocxBordure::vbGetCadre() const { return Get(kFrameEffect); }

void CElementDocxBordure::CopieDeBordureCadre(const ITraitHote* line) {
  if (!line) return;
  SetLineStyle(line->Style());
  const ICouleurHote* color = line->Colour();
  SetLineColor(color ? color->Rgb() : vnGetCouleur());
  SetLineThickness(line->Thickness());
}

void CElementDocxBordure::SetLineStyle(int32_t style) { Set(kStyle, StyleOfLine(style)); }

void CElementDocxBordure::SetLineColor(Color color) { SetColor(kLineColor, color); }

void CElementDocxBordure::SetLineThickness(double millimetres) {
  if (const uint32_t width = MillimetresToEighthPoints(millimetres)) {
    Set(kWidth, width);
  } else {
    Unset(kWidth);
  }
}

CElementDocxBordure* FindBorder(const CNoeudDocx* borders, std::span<const std::string_view> names, BorderSide side) {
  const auto index = static_cast<size_t>(side);
  return borders && index < names.size() ? borders->Child<CElementDocxBordure>(names[index]) : nullptr;
}

}  // namespace kz
