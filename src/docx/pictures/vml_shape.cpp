/*
 * Presents a VML shape through the same picture interface as DrawingML. Size, position, origins
 * and text distances live in the shape's style attribute: each reading parses that text anew, and
 * each setter parses it, changes a property and writes the whole text back. The wrap mode is
 * spread over a wrap child, the z-index and the position property, so nGetHabillage and
 * SetHabillage must agree on how these combine. The image hangs on an imagedata child that holds a
 * relationship id.
 */
#include "docx/pictures/vml_shape.h"

#include "docx/codecs/name_list.h"
#include "docx/codecs/units.h"
#include "docx/pictures/position.h"
#include "foundation/text/numbers.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr ChildRule kShapeChildren[] = {{"imagedata", kImagedata}, {"wrap", kW10Wrap}};
constexpr ChildRule kHolderChildren[] = {{"shape", kVmlShape}};

constexpr AttributeRule kStyleText{Unprefixed("style"), Utf8Codec{}};
constexpr AttributeRule kImageId{RelationshipName("id"), Utf8Codec{}};

// The wrap type "none" leaves it to the z-index to say where the shape lies.
constexpr auto kNoWrap = static_cast<WrapMode>(7);
constexpr EnumName<WrapMode> kWrapTypeNames[] = {{"square", WrapMode::kSquare},
                                                 {"tight", WrapMode::kTight},
                                                 {"through", WrapMode::kThrough},
                                                 {"topAndBottom", WrapMode::kTopAndBottom},
                                                 {"none", kNoWrap}};
// A wrap without a type reads as kNoWrap too, so the z-index decides there as well.
constexpr AttributeRule kWrapType{Unprefixed("type"), EnumCodec(kWrapTypeNames), kNoWrap};
constexpr std::string_view kWrapSideNames[] = {"both", "left", "right", "largest"};
constexpr AttributeRule kWrapSide{Unprefixed("side"), NameListCodec(WrapSide::kBoth, kWrapSideNames)};

constexpr std::string_view kZIndex = "z-index";
constexpr std::string_view kPosition = "position";
constexpr std::string_view kPositioned = "absolute";
constexpr std::string_view kBehindTextIndex = "-251658752";
constexpr std::string_view kInFrontOfTextIndex = "251658752";

// The order is that of HorizontalOrigin, and below that of VerticalOrigin. So "text", at 2, means
// the column here and the paragraph there.
constexpr std::string_view kHorizontalOriginNames[] = {
    "margin",           "page", "text", "char", "left-margin-area", "right-margin-area", "inner-margin-area",
    "outer-margin-area"};
constexpr std::string_view kVerticalOriginNames[] = {
    "margin",           "page", "text", "line", "top-margin-area", "bottom-margin-area", "inner-margin-area",
    "outer-margin-area"};

// A property of the style whose value is one of a list of names.
template <class Code>
struct NamedProperty {
  std::string_view name;
  NameListCodec<Code> codec;
  Code fallback;

  Code In(const CStyleVml& style) const {
    // A property that is absent and one with an unlisted name both give the fallback.
    return codec.Parse(style.pszGetValeur(name).value_or("")).value_or(fallback);
  }
};

// The kMargin in the codec belongs to the first name of its list; the fallback is a separate
// value, here the column.
constexpr NamedProperty<HorizontalOrigin> kHorizontalOrigin{
    "mso-position-horizontal-relative", {HorizontalOrigin::kMargin, kHorizontalOriginNames}, HorizontalOrigin::kColumn};
constexpr NamedProperty<VerticalOrigin> kVerticalOrigin{
    "mso-position-vertical-relative", {VerticalOrigin::kMargin, kVerticalOriginNames}, VerticalOrigin::kParagraph};
// Without a named alignment the shape lies at its offset, so margin-left and margin-top count.
constexpr NamedProperty<PictureAlignment> kHorizontalAlignment{"mso-position-horizontal", kHorizontalAlignmentCodec,
                                                               PictureAlignment::kOffset};
constexpr NamedProperty<PictureAlignment> kVerticalAlignment{"mso-position-vertical", kVerticalAlignmentCodec,
                                                             PictureAlignment::kOffset};

constexpr double kMicrometresPerMillimetre = 1000;

}  // namespace

void CElementDocxImagedata::SetImage(const LinkedImage& image) { Set(kImageId, image.relationship_id); }
std::string_view CElementDocxImagedata::pszGetIdRelation() const { return Get(kImageId); }

int32_t CElementDocxVmlShape::nGetLargeur() const { return Length("width"); }
int32_t CElementDocxVmlShape::nGetHauteur() const { return Length("height"); }

WrapMode CElementDocxVmlShape::nGetHabillage() const {
  const CElementDocx* wrap = FirstChild<CElementDocxW10Wrap>();
  // A wrap type that names a mode wins over the z-index, which a square or tight shape may have as
  // well.
  if (wrap && wrap->Get(kWrapType) != kNoWrap) return wrap->Get(kWrapType);

  const CStyleVml style = Style();
  const std::string_view z_index = style.pszGetValeur(kZIndex).value_or("");
  if (z_index.empty()) return WrapMode::kInline;
  // Only the sign matters: "-251658752" is behind the text, while "0" and anything above are in
  // front of it.
  return TruncateToInt64(dTexteVersReelA(z_index)) < 0 ? WrapMode::kBehindText : WrapMode::kInFrontOfText;
}

WrapSide CElementDocxVmlShape::nGetCoteHabillage() const {
  const CElementDocx* wrap = FirstChild<CElementDocxW10Wrap>();
  return wrap ? wrap->Get(kWrapSide) : WrapSide::kBoth;
}

int32_t CElementDocxVmlShape::nGetDistanceHaut() const { return Length("mso-wrap-distance-top"); }
int32_t CElementDocxVmlShape::nGetDistanceBas() const { return Length("mso-wrap-distance-bottom"); }
int32_t CElementDocxVmlShape::nGetDistanceGauche() const { return Length("mso-wrap-distance-left"); }
int32_t CElementDocxVmlShape::nGetDistanceDroite() const { return Length("mso-wrap-distance-right"); }

HorizontalOrigin CElementDocxVmlShape::nGetOrigineHorizontale() const { return kHorizontalOrigin.In(Style()); }
PictureAlignment CElementDocxVmlShape::nGetAlignementHorizontal() const { return kHorizontalAlignment.In(Style()); }
int32_t CElementDocxVmlShape::nGetPositionHorizontale() const { return Length("margin-left"); }
VerticalOrigin CElementDocxVmlShape::nGetOrigineVerticale() const { return kVerticalOrigin.In(Style()); }
PictureAlignment CElementDocxVmlShape::nGetAlignementVertical() const { return kVerticalAlignment.In(Style()); }
int32_t CElementDocxVmlShape::nGetPositionVerticale() const { return Length("margin-top"); }

void CElementDocxVmlShape::SetLargeur(int32_t width) { SetLength("width", width); }
void CElementDocxVmlShape::SetHauteur(int32_t height) { SetLength("height", height); }
void CElementDocxVmlShape::SetPositionHorizontale(int32_t offset) { SetLength("margin-left", offset); }
void CElementDocxVmlShape::SetPositionVerticale(int32_t offset) { SetLength("margin-top", offset); }

void CElementDocxVmlShape::SetHabillage(WrapMode mode) {
  CElementDocx* wrap = FirstChild<CElementDocxW10Wrap>();
  if (!wrap) wrap = &AppendChild("wrap");
  const bool layered = mode == WrapMode::kBehindText || mode == WrapMode::kInFrontOfText;
  // Behind and in front have no type name of their own. They are written as "none", and the
  // z-index set below tells them apart.
  wrap->Set(kWrapType, layered ? kNoWrap : mode);
  // A side that was already chosen survives a change of mode.
  if (!wrap->Has(kWrapSide)) wrap->Set(kWrapSide, WrapSide::kBoth);

  CStyleVml style = Style();
  bool changed = false;
  if (layered) {
    // Replaces any former z-index, even one with the right sign, so the shape's earlier stacking
    // order is not kept.
    style.SetValeur(kZIndex, mode == WrapMode::kBehindText ? kBehindTextIndex : kInFrontOfTextIndex);
    changed = true;
  } else if (!wrap->Has(kWrapType)) {
    // With a z-index it would still read as floating.
    changed = style.Remove(kZIndex);
  }
  // Other readers leave a shape in the line unless it is positioned.
  const bool positioned = style.pszGetValeur(kPosition) == kPositioned;
  // Covers the layered modes and those with a wrap type alike.
  if (mode != WrapMode::kInline && !positioned) {
    style.SetValeur(kPosition, kPositioned);
    changed = true;
  } else if (mode == WrapMode::kInline && positioned) {
    // Adds to the flag instead of assigning it, so that a z-index removed above is still written
    // back when there was no position to remove.
    changed |= style.Remove(kPosition);
  }
  // When nothing changed, the style keeps its exact text. Going from square to tight on a
  // positioned shape touches only the wrap.
  if (changed) SetStyle(style);
}

bool CElementDocxVmlShape::SetImage(const CXChaineAnsi& bytes) {
  // Comes first so that refused bytes leave no empty imagedata behind. The natural size is not
  // used: the shape keeps the width and height of its style.
  const std::optional<LinkedImage> image = LinkImage(*this, bytes);
  if (!image) return false;
  auto* data = FirstChild<CElementDocxImagedata>();
  (data ? *data : AppendChild<CElementDocxImagedata>()).SetImage(*image);
  return true;
}

ChildRules CElementDocxVmlShape::ChildSchema() const { return kShapeChildren; }

// Answers a parsed copy; changes to it reach the shape only through SetStyle.
CStyleVml CElementDocxVmlShape::Style() const {
  CStyleVml style;
  style.Analyse(Get(kStyleText));
  return style;
}

void CElementDocxVmlShape::SetStyle(const CStyleVml& style) { Set(kStyleText, style.Construit()); }

int32_t CElementDocxVmlShape::Length(std::string_view property) const {
  // Style lengths are read in millimetres, so 25.4 becomes 25400 micrometres. Any fraction of a
  // micrometre is cut off.
  return TruncateToInt32(Style().dGetLongueurMm(property) * kMicrometresPerMillimetre);
}

void CElementDocxVmlShape::SetLength(std::string_view property, int32_t length) {
  CStyleVml style = Style();
  // Lengths are written in points: 25400 micrometres become 72. The other properties are parsed
  // and written back along with this one.
  style.SetLongueur(property, MicrometresToPoints(length));
  SetStyle(style);
}

// A pict and an object hold their shape in the same way, so one table serves both.
ChildRules CElementDocxPict::ChildSchema() const { return kHolderChildren; }
ChildRules CElementDocxObject::ChildSchema() const { return kHolderChildren; }

}  // namespace kz
