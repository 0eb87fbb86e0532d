#include "docx/pictures/wrap.h"

#include "docx/codecs/name_list.h"
#include "docx/codecs/on_off.h"
#include "docx/pictures/attributes.h"
#include "foundation/drawing/geometry.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr std::string_view kSideNames[] = {"bothSides", "left", "right", "largest"};
constexpr AttributeRule kSide{Unprefixed("wrapText"), NameListCodec(WrapSide::kBoth, kSideNames)};
constexpr AttributeRule kEdited{Unprefixed("edited"), OnOffCodec{}};

constexpr ChildRule kOutlineChildren[] = {{"wrapPolygon", kWrapPolygon}};
constexpr ChildRule kBoxChildren[] = {{"effectExtent", kEffectExtent}};
constexpr ChildRule kPolygonChildren[] = {{"start", kStart}, {"lineTo", kLineTo}};

// The coordinate of the right and bottom edges in an outline, whatever the size of the picture.
constexpr int32_t kFarEdge = 21600;

}  // namespace

WrapSide CElementDocxWrap::Side() const { return HasSides() ? Get(kSide) : WrapSide::kBoth; }

ChildRules CElementDocxWrap::ChildSchema() const {
  if (vnGetType() == kWrapNone) return {};
  return HasOutline() ? kOutlineChildren : kBoxChildren;
}

void CElementDocxWrap::vInitialiseDefaut() {
  if (HasSides()) Set(kSide, WrapSide::kBoth);
  if (HasOutline()) AppendChild<CElementDocxWrapPolygon>().vInitialiseDefaut();
}

bool CElementDocxWrap::HasOutline() const { return vnGetType() == kWrapTight || vnGetType() == kWrapThrough; }
bool CElementDocxWrap::HasSides() const { return vnGetType() == kWrapSquare || HasOutline(); }

ChildRules CElementDocxWrapPolygon::ChildSchema() const { return kPolygonChildren; }

void CElementDocxWrapPolygon::vInitialiseDefaut() {
  Set(kEdited, false);
  AppendChild<CElementDocxStart>().SetPoint(0, 0);
  for (const auto [x, y] : {Point{0, kFarEdge}, Point{kFarEdge, kFarEdge}, Point{kFarEdge, 0}, Point{0, 0}}) {
    AppendChild<CElementDocxLineTo>().SetPoint(x, y);
  }
}

}  // namespace kz
