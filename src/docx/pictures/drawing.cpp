#include "docx/pictures/drawing.h"

#include <algorithm>

#include "docx/codecs/on_off.h"
#include "docx/pictures/attributes.h"
#include "docx/pictures/graphic.h"
#include "docx/pictures/position.h"
#include "docx/pictures/wrap.h"
#include "docx/tree/xml_writer.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr std::string_view kInlineName = "inline";
constexpr std::string_view kAnchorName = "anchor";
constexpr ChildRule kDrawingChildren[] = {{kInlineName, kAnchor}, {kAnchorName, kAnchor}};

constexpr ChildRule kAnchorChildren[] = {
    {"simplePos", kSimplePos},
    {"positionH", kPositionH},
    {"positionV", kPositionV},
    {"extent", kExtent},
    {"effectExtent", kEffectExtent},
    {"wrapNone", kWrapNone},
    {"wrapSquare", kWrapSquare},
    {"wrapTight", kWrapTight},
    {"wrapThrough", kWrapThrough},
    {"wrapTopAndBottom", kWrapTopAndBottom},
    {"docPr", kDocPr},
    {"cNvGraphicFramePr", kCNvGraphicFramePr},
    {"graphic", kGraphic},
};

constexpr AttributeRule kDistanceTop{Unprefixed("distT"), ExtentCodec{}};
constexpr AttributeRule kDistanceBottom{Unprefixed("distB"), ExtentCodec{}};
constexpr AttributeRule kDistanceLeft{Unprefixed("distL"), ExtentCodec{}};
constexpr AttributeRule kDistanceRight{Unprefixed("distR"), ExtentCodec{}};
constexpr AttributeRule kBehindText{Unprefixed("behindDoc"), OnOffCodec{}};
// Only a floating picture has these. Each starts as "0".
constexpr std::string_view kFloatingAttributes[] = {"simplePos",    "relativeHeight", "behindDoc",   "locked",
                                                    "layoutInCell", "hidden",         "allowOverlap"};

constexpr AttributeRule kEffectLeft{Unprefixed("l"), CoordinateCodec{}};
constexpr AttributeRule kEffectRight{Unprefixed("r"), CoordinateCodec{}};
constexpr AttributeRule kEffectTop{Unprefixed("t"), CoordinateCodec{}};
constexpr AttributeRule kEffectBottom{Unprefixed("b"), CoordinateCodec{}};

struct WrapRule {
  WrapMode mode;
  std::string_view name;
};
constexpr WrapRule kWraps[] = {
    {WrapMode::kSquare, "wrapSquare"},      {WrapMode::kTight, "wrapTight"},
    {WrapMode::kThrough, "wrapThrough"},    {WrapMode::kTopAndBottom, "wrapTopAndBottom"},
    {WrapMode::kInFrontOfText, "wrapNone"}, {WrapMode::kBehindText, "wrapNone"},
};

template <class Key>
const WrapRule* FindWrap(Key WrapRule::*field, Key key) {
  const auto* rule = std::ranges::find(kWraps, key, field);
  return rule == std::end(kWraps) ? nullptr : rule;
}

template <class Codec>
typename Codec::Value ValueIn(const CElementDocx* element, const AttributeRule<Codec>& rule) {
  return element ? element->Get(rule) : rule.fallback;
}

// The child that offers readers a choice between forms of the element of that name; null when there is none.
CElementDocx* AlternativesFor(const CNoeudDocx& parent, std::string_view name) {
  for (const OwnedElement& child : parent.Children()) {
    if (child->LocalName() != "AlternateContent") continue;
    for (const OwnedElement& choice : child->Children()) {
      for (const OwnedElement& form : choice->Children()) {
        if (form->LocalName() == name) return child.get();
      }
    }
  }
  return nullptr;
}

constexpr KnownName kOrigin = Unprefixed("relativeFrom");

// The position of that kind: the anchor's own, else the one that its alternatives give readers that know none of
// their extensions (the positions by percentage of newer files come with an offset for those).
const CElementDocx* PositionIn(const CNoeudDocx& anchor, ETypeNoeudDocx type) {
  if (CElementDocx* own = anchor.LastChild(type)) return own;
  const std::string_view name = type == kPositionH ? "positionH" : "positionV";
  const CElementDocx* alternatives = AlternativesFor(anchor, name);
  if (!alternatives) return nullptr;
  for (const OwnedElement& choice : alternatives->Children()) {
    if (choice->LocalName() != "Fallback") continue;
    for (const OwnedElement& form : choice->Children()) {
      if (form->LocalName() == name) return form.get();
    }
  }
  return nullptr;
}

bool IsFloatingOnly(const CAttributBrutDocx& attribute) {
  return attribute.name.ns() == XmlNamespace::kNone && std::ranges::count(kFloatingAttributes, attribute.name.local());
}

bool IsFloatingOnly(ETypeNoeudDocx type) { return type == kSimplePos || type == kPositionH || type == kPositionV; }

}  // namespace

int32_t CElementDocxAnchor::nGetLargeur() const { return ValueIn(LastChild<CElementDocxExtent>(), kExtentWidth); }
int32_t CElementDocxAnchor::nGetHauteur() const { return ValueIn(LastChild<CElementDocxExtent>(), kExtentHeight); }

int32_t CElementDocxAnchor::nGetEffetHaut() const { return Effect(kEffectTop); }
int32_t CElementDocxAnchor::nGetEffetBas() const { return Effect(kEffectBottom); }
int32_t CElementDocxAnchor::nGetEffetDroite() const { return Effect(kEffectRight); }
int32_t CElementDocxAnchor::nGetEffetGauche() const { return Effect(kEffectLeft); }

WrapMode CElementDocxAnchor::nGetHabillage() const {
  const CElementDocxWrap* wrap = Wrap();
  if (!wrap) return WrapMode::kInline;
  if (wrap->vnGetType() == kWrapNone && Get(kBehindText)) return WrapMode::kBehindText;
  return FindWrap(&WrapRule::name, wrap->LocalName())->mode;
}

WrapSide CElementDocxAnchor::nGetCoteHabillage() const {
  const CElementDocxWrap* wrap = Wrap();
  return wrap ? wrap->Side() : WrapSide::kBoth;
}

int32_t CElementDocxAnchor::nGetDistanceHaut() const { return Get(kDistanceTop); }
int32_t CElementDocxAnchor::nGetDistanceBas() const { return Get(kDistanceBottom); }
int32_t CElementDocxAnchor::nGetDistanceGauche() const { return Get(kDistanceLeft); }
int32_t CElementDocxAnchor::nGetDistanceDroite() const { return Get(kDistanceRight); }

HorizontalOrigin CElementDocxAnchor::nGetOrigineHorizontale() const {
  const CElementDocx* position = PositionIn(*this, kPositionH);
  return position ? HorizontalOriginOf(*position) : HorizontalOrigin::kMargin;
}

PictureAlignment CElementDocxAnchor::nGetAlignementHorizontal() const {
  const CElementDocx* position = PositionIn(*this, kPositionH);
  return position ? AlignmentOf(*position) : PictureAlignment::kStart;
}

int32_t CElementDocxAnchor::nGetPositionHorizontale() const {
  const CElementDocx* position = PositionIn(*this, kPositionH);
  return position ? OffsetOf(*position) : 0;
}

VerticalOrigin CElementDocxAnchor::nGetOrigineVerticale() const {
  const CElementDocx* position = PositionIn(*this, kPositionV);
  return position ? VerticalOriginOf(*position) : VerticalOrigin::kMargin;
}

PictureAlignment CElementDocxAnchor::nGetAlignementVertical() const {
  const CElementDocx* position = PositionIn(*this, kPositionV);
  return position ? AlignmentOf(*position) : PictureAlignment::kStart;
}

int32_t CElementDocxAnchor::nGetPositionVerticale() const {
  const CElementDocx* position = PositionIn(*this, kPositionV);
  return position ? OffsetOf(*position) : 0;
}

WalkStep CElementDocxAnchor::nVisiteImage(IRelationshipVisitor& visitor) const {
  auto* graphic = LastChild<CElementDocxGraphic>();
  return graphic ? graphic->vnAccepteVisiteurRelations(visitor) : WalkStep::kNext;
}

void CElementDocxAnchor::SetLargeur(int32_t width) { SetSide(kExtentWidth, width); }
void CElementDocxAnchor::SetHauteur(int32_t height) { SetSide(kExtentHeight, height); }
void CElementDocxAnchor::SetPositionHorizontale(int32_t offset) { EnsurePosition("positionH").SetOffset(offset); }
void CElementDocxAnchor::SetPositionVerticale(int32_t offset) { EnsurePosition("positionV").SetOffset(offset); }

void CElementDocxAnchor::SetHabillage(WrapMode mode) {
  if (mode == nGetHabillage()) return;
  RemoveWrap();
  CompleteFloatingState();

  const WrapRule* rule = FindWrap(&WrapRule::mode, mode);
  Rename(rule ? kAnchorName : kInlineName);
  if (!rule) return;
  CElementDocx& wrap = EnsureChild(rule->name);
  wrap.vInitialiseDefaut();
  if (wrap.vnGetType() == kWrapNone) Set(kBehindText, mode == WrapMode::kBehindText);
}

bool CElementDocxAnchor::SetImage(const CXChaineAnsi& bytes) {
  const std::optional<LinkedImage> image = LinkImage(*this, bytes);
  if (image) EnsureChild<CElementDocxGraphic>().SetImage(*image);
  return image.has_value();
}

ChildRules CElementDocxAnchor::ChildSchema() const { return kAnchorChildren; }

void CElementDocxAnchor::vInitialiseDefaut() {
  AppendChild<CElementDocxExtent>().SetExtent(0, 0);
  CElementDocx& effects = AppendChild("effectExtent");
  for (const auto& side : {kEffectLeft, kEffectRight, kEffectTop, kEffectBottom}) effects.Set(side, 0);
  for (const std::string_view name : {"docPr", "cNvGraphicFramePr", "graphic"}) AppendChild(name).vInitialiseDefaut();
}

bool CElementDocxAnchor::vbEcritContenu(CContexteEcritureXml& context) const {
  if (LocalName() != kInlineName || Wrap()) return CElementDocx::vbEcritContenu(context);

  // The extensions of an anchor are not allowed in the line either.
  const bool has_floated = LastChild<CElementDocxSimplePos>() != nullptr;
  for (const CAttributBrutDocx attribute : Attributes()) {
    if (has_floated && IsFloatingOnly(attribute)) continue;
    if (!context.bEcritAttribut(attribute)) return false;
  }
  for (const OwnedElement& child : Children()) {
    if (IsFloatingOnly(child->vnGetType()) || (has_floated && child->vnGetType() == kUnknown)) continue;
    if (!child->bEcritElement(context)) return false;
  }
  return true;
}

void CElementDocxAnchor::CompleteFloatingState() {
  for (const std::string_view name : kFloatingAttributes) {
    if (!Attributes().Find(Unprefixed(name))) Attributes().Set(Unprefixed(name), "0");
  }
  if (!LastChild<CElementDocxSimplePos>()) EnsureChild<CElementDocxSimplePos>().SetPoint(0, 0);
  for (const std::string_view name : {"positionH", "positionV"}) {
    if (!AlternativesFor(*this, name)) EnsurePosition(name);
  }
  EnsureExtent();
}

CElementDocxWrap* CElementDocxAnchor::Wrap() const {
  CElementDocx* wrap = nullptr;
  for (const OwnedElement& child : Children()) {
    if (child->vnGetType() >= kWrapNone && child->vnGetType() <= kWrapTopAndBottom) wrap = child.get();
  }
  return static_cast<CElementDocxWrap*>(wrap);
}

void CElementDocxAnchor::RemoveWrap() {
  for (const WrapRule& rule : kWraps) {
    RemoveChildren(rule.name);
    if (CElementDocx* alternatives = AlternativesFor(*this, rule.name)) alternatives->Detach();
  }
}

CElementDocxPosition& CElementDocxAnchor::EnsurePosition(std::string_view name) {
  if (auto* present = Child<CElementDocxPosition>(name)) return *present;

  CElementDocx* position = nullptr;
  std::optional<std::string> origin;
  if (CElementDocx* alternatives = AlternativesFor(*this, name)) {
    // The new position keeps the origin that every reader saw.
    const CElementDocx* fallback = PositionIn(*this, name == "positionH" ? kPositionH : kPositionV);
    if (const auto text = fallback ? fallback->Attributes().Find(kOrigin) : std::nullopt) origin = std::string(*text);
    position = &Enfants().Insere(MakeChild(name), alternatives->IndexInParent());
    alternatives->Detach();
  } else {
    position = &PlaceChild(MakeChild(name));
  }
  position->vInitialiseDefaut();
  if (origin) position->Attributes().Set(kOrigin, *origin);
  return static_cast<CElementDocxPosition&>(*position);
}

CElementDocx& CElementDocxAnchor::EnsureExtent() {
  if (!LastChild<CElementDocxExtent>()) EnsureChild<CElementDocxExtent>().SetExtent(0, 0);
  return *LastChild<CElementDocxExtent>();
}

void CElementDocxAnchor::SetSide(const AttributeRule<ExtentCodec>& side, int32_t length) {
  EnsureExtent().Set(side, length);
  const auto* graphic = LastChild<CElementDocxGraphic>();
  if (CElementDocx* shape_extent = graphic ? graphic->PictureExtent() : nullptr) shape_extent->Set(side, length);
}

int32_t CElementDocxAnchor::Effect(const AttributeRule<CoordinateCodec>& side) const {
  return EmuToMicrometres(ValueIn(LastChild<CElementDocxEffectExtent>(), side));
}

WalkStep CElementDocxDrawing::vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) {
  CElementDocxAnchor* picture = Picture();
  return picture ? picture->vnAccepteVisiteur(visitor) : WalkStep::kNext;
}

ChildRules CElementDocxDrawing::ChildSchema() const { return kDrawingChildren; }

}  // namespace kz
