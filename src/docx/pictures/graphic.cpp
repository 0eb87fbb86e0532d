/*
 * Builds, reads and edits the tree of a DrawingML picture: graphic, graphicData, pic, and below it
 * blipFill with its blip and spPr with its transform. A new image travels down this tree through
 * the SetImage methods, which create the levels that are missing, and ends as a relationship id on
 * the blip and a fresh shape of the image's natural size. Readers take the same path but answer
 * null or an empty id where a level is absent. The relationship must exist beforehand, because
 * SetImage only stores the id it receives in the LinkedImage.
 */
#include "docx/pictures/graphic.h"

#include <algorithm>

#include "docx/package/package.h"
#include "docx/pictures/attributes.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

// Each table gives the node types of one parent's known children. A chart in graphicData is not
// listed, so it stays an unknown element. The order matters too, since pic and nvPicPr create
// their default children by walking their tables.
constexpr ChildRule kGraphicChildren[] = {{"graphicData", kGraphicData}};
constexpr ChildRule kGraphicDataChildren[] = {{"pic", kPic}};
constexpr ChildRule kPicChildren[] = {{"nvPicPr", kNvPicPr}, {"blipFill", kBlipFill}, {"spPr", kSpPr}};
constexpr ChildRule kNvPicPrChildren[] = {{"cNvPr", kCNvPr}, {"cNvPicPr", kCNvPicPr}};
constexpr ChildRule kBlipFillChildren[] = {
    {"blip", kBlip}, {"srcRect", kSrcRect}, {"tile", kTile}, {"stretch", kStretch}};
constexpr ChildRule kStretchChildren[] = {{"fillRect", kFillRect}};
constexpr ChildRule kSpPrChildren[] = {{"xfrm", kXfrm}, {"prstGeom", kPrstGeom}};
constexpr ChildRule kXfrmChildren[] = {{"off", kOff}, {"ext", kExt}};

constexpr AttributeRule kId{Unprefixed("id"), IntegerCodec<uint32_t>{}};
constexpr AttributeRule kName{Unprefixed("name"), Utf8Codec{}};
constexpr AttributeRule kEmbed{RelationshipName("embed"), Utf8Codec{}};
constexpr AttributeRule kLink{RelationshipName("link"), Utf8Codec{}};
constexpr AttributeRule kCompression{Unprefixed("cstate"), Utf8Codec{}};
constexpr AttributeRule kPreset{Unprefixed("prst"), Utf8Codec{}};
constexpr AttributeRule kContentUri{Unprefixed("uri"), Utf8Codec{}};

// The child of T's type; a new one has its default content.
template <class T>
T& EnsureInitialised(CNoeudDocx& parent) {
  // A child that is already there comes back untouched, so defaults cannot overwrite what a file
  // or an earlier call put in it.
  if (T* present = parent.LastChild<T>()) return *present;
  T& child = parent.EnsureChild<T>();
  child.vInitialiseDefaut();
  return child;
}

// Searches the whole subtree, because an extension usually carries its reference on a nested
// element and not on itself.
bool RefersToImage(const CElementDocx& element) {
  return element.Has(kEmbed) || element.Has(kLink) ||
         std::ranges::any_of(element.Children(), [](const OwnedElement& child) { return RefersToImage(*child); });
}

}  // namespace

void DrawingProperties::AssignNewId(CElementDocx& properties) {
  PackageDocx* package = properties.Package();
  // Without a package there are no other ids to avoid, so the element takes 1. RenumberDrawings
  // can number it again once it belongs to a document.
  properties.Set(kId, package ? package->NewDrawingId() : 1);
}

void DrawingProperties::vInitialiseDefaut() {
  AssignNewId(*this);
  Set(kName, "Image");
}

std::string_view CElementDocxBlip::EmbedId() const { return Get(kEmbed); }
std::string_view CElementDocxBlip::LinkId() const { return Get(kLink); }

void CElementDocxBlip::SetImage(const LinkedImage& image) {
  // A link left behind would win over the new image in pszGetIdUtilise, which prefers the link.
  Unset(kLink);
  Set(kEmbed, image.relationship_id);

  // An extension may hold another form of the former image, such as its vector original, which readers would prefer.
  for (const OwnedElement& child : Children()) {
    if (child->LocalName() != "extLst") continue;
    CTableauEnfantsDocx& extensions = child->Enfants();
    // Runs backwards so that a removal shifts only entries already tested: after index 1 of 0, 1,
    // 2 goes, the next index is 0.
    for (int index = extensions.Count() - 1; index >= 0; --index) {
      if (RefersToImage(*extensions.pclElement(index))) extensions.Supprime(index);
    }
  }
}

void CElementDocxBlip::vInitialiseDefaut() {
  if (!Has(kCompression)) Set(kCompression, "none");
}

ChildRules CElementDocxBlipFill::ChildSchema() const { return kBlipFillChildren; }

void CElementDocxBlipFill::vInitialiseDefaut() {
  EnsureInitialised<CElementDocxBlip>(*this);
  // Appended without looking for an existing one, so this method expects a new blipFill;
  // EnsureInitialised calls it only for such.
  AppendChild<CElementDocxStretch>();
}

CElementDocx* CElementDocxSpPr::Extent() const {
  const CElementDocx* transform = FirstChild(kXfrm);
  return transform ? transform->LastChild<CElementDocxExt>() : nullptr;
}

void CElementDocxSpPr::Reset(Size size) {
  Enfants().SupprimeTout();
  CElementDocx& transform = AppendChild("xfrm");
  // An unknown size leaves the transform without an ext, and Extent then answers null. An image of
  // 96 by 48 pixels arrives here as 25400 by 12700.
  if (size != Size()) transform.AppendChild<CElementDocxExt>().SetExtent(size.width, size.height);
  AppendChild("prstGeom").Set(kPreset, "rect");
}

ChildRules CElementDocxSpPr::ChildSchema() const { return kSpPrChildren; }

void CElementDocxPic::SetImage(const LinkedImage& image) {
  // An existing blipFill keeps its cropping and fill mode; only its blip changes. The shape below
  // is rebuilt instead, and loses its former outline, effects and rotation.
  EnsureInitialised<CElementDocxBlip>(EnsureInitialised<CElementDocxBlipFill>(*this)).SetImage(image);
  EnsureChild<CElementDocxSpPr>().Reset(image.natural_size);
}

std::string_view CElementDocxPic::pszGetIdRelation() const {
  const auto* fill = LastChild<CElementDocxBlipFill>();
  const auto* blip = fill ? fill->LastChild<CElementDocxBlip>() : nullptr;
  if (!blip) return {};
  // The preference is the reverse of pszGetIdUtilise, and an embed attribute that is present but
  // empty counts as missing.
  return blip->EmbedId().empty() ? blip->LinkId() : blip->EmbedId();
}

ChildRules CElementDocxPic::ChildSchema() const { return kPicChildren; }

void CElementDocxPic::vInitialiseDefaut() {
  for (const ChildRule& rule : kPicChildren) AppendChild(rule.name).vInitialiseDefaut();
}

void CElementDocxGraphicData::SetImage(const LinkedImage& image) {
  if (!FirstChild<CElementDocxPic>()) {
    // The URI names one kind of content, and readers refuse any other beside it.
    Enfants().SupprimeTout();
    const CPartieDocx* part = pclGetPartie();
    // Strict documents name the picture namespace differently, so the URI has to follow the part.
    // An element outside a part gets the form that is not strict.
    Set(kContentUri, UriOf(XmlNamespace::kPicture, part && part->IsStrict()));
    AppendChild<CElementDocxPic>().vInitialiseDefaut();
  }
  // Cannot be null: the block above has added a pic if there was none. An existing pic is reused
  // with its id and name.
  FirstChild<CElementDocxPic>()->SetImage(image);
}

ChildRules CElementDocxGraphicData::ChildSchema() const { return kGraphicDataChildren; }
void CElementDocxGraphicData::vInitialiseDefaut() { Set(kContentUri, ""); }

// A chart or diagram has no pic, so the walk ends in null there.
CElementDocx* CElementDocxGraphic::PictureExtent() const {
  const auto* data = LastChild<CElementDocxGraphicData>();
  const auto* pic = data ? data->FirstChild<CElementDocxPic>() : nullptr;
  const auto* shape = pic ? pic->LastChild<CElementDocxSpPr>() : nullptr;
  return shape ? shape->Extent() : nullptr;
}

// Plain EnsureChild is enough, because graphicData writes its own URI when it has to create the
// pic.
void CElementDocxGraphic::SetImage(const LinkedImage& image) { EnsureChild<CElementDocxGraphicData>().SetImage(image); }
ChildRules CElementDocxGraphic::ChildSchema() const { return kGraphicChildren; }
void CElementDocxGraphic::vInitialiseDefaut() { EnsureInitialised<CElementDocxGraphicData>(*this); }

ChildRules CElementDocxNvPicPr::ChildSchema() const { return kNvPicPrChildren; }

void CElementDocxNvPicPr::vInitialiseDefaut() {
  for (const ChildRule& rule : kNvPicPrChildren) AppendChild(rule.name).vInitialiseDefaut();
}

ChildRules CElementDocxXfrm::ChildSchema() const { return kXfrmChildren; }
ChildRules CElementDocxStretch::ChildSchema() const { return kStretchChildren; }

}  // namespace kz
