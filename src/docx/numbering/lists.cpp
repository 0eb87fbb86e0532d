/*
 * Finds the level that numbers a paragraph, given a list and a level index. A list tries its
 * overrides and then asks its definition. A definition without levels goes through its linked
 * style to another list, which starts the same search again. The number of links followed travels
 * with the calls and ends a circle. Lists and definitions find each other through the numbering
 * part above them, so a list outside such a part has only its overrides to answer with.
 */
#include "docx/numbering/lists.h"

#include "docx/codecs/one_value.h"
#include "docx/numbering/numbering_part.h"
#include "docx/package/package.h"
#include "docx/properties/paragraph_properties.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr ChildRule kBulletChildren[] = {{"pict", kPict}, {"drawing"}};
constexpr ChildRule kDefinitionChildren[] = {
    {"nsid", kValue},      {"multiLevelType", kValue}, {"tmpl", kValue}, {"name", kValue},
    {"styleLink", kValue}, {"numStyleLink", kValue},   {"lvl", kLvl},
};
constexpr ChildRule kListChildren[] = {{"abstractNumId", kValue}, {"lvlOverride", kLvlOverride}};

// Ids are unsigned in the file, and keep their 32 bits in the model.
constexpr AttributeRule kBulletId{Wml("numPicBulletId"), IntegerCodec<uint32_t>{}};
constexpr AttributeRule kDefinitionId{Wml("abstractNumId"), IntegerCodec<uint32_t>{}};
constexpr AttributeRule kListId{Wml("numId"), IntegerCodec<uint32_t>{}};
constexpr ChildValue kDefinitionOfList{"abstractNumId", kIntegerVal};
constexpr ChildValue kLinkedStyle{"numStyleLink", kTextVal};

// Documents follow one link. A chain as long as this is a circle.
constexpr int kMaxStyleLinks = 32;

class FirstPictureFinder final : public IVisiteurNoeudsDocx {
 public:
  WalkStep OnPicture(IPlacementImageDocx& picture) override {
    found = &picture;
    return WalkStep::kStop;
  }

  IPlacementImageDocx* found = nullptr;
};

}  // namespace

int32_t CElementDocxNumPicBullet::Id() const { return static_cast<int32_t>(Get(kBulletId)); }

// The walk stops at the first picture it meets; when it meets none, the result stays null.
IPlacementImageDocx* CElementDocxNumPicBullet::Picture() const {
  FirstPictureFinder finder;
  VisitChildren(finder);
  return finder.found;
}

ChildRules CElementDocxNumPicBullet::ChildSchema() const { return kBulletChildren; }

int32_t CElementDocxAbstractNum::Id() const { return static_cast<int32_t>(Get(kDefinitionId)); }
// The cast keeps all 32 bits: an id of -1 is written as 4294967295, and Id() reads it back as -1.
void CElementDocxAbstractNum::SetId(int32_t id) { Set(kDefinitionId, static_cast<uint32_t>(id)); }

CElementDocxLvl* CElementDocxAbstractNum::FindLevel(int32_t ilvl, int links_followed) const {
  CElementDocxLvl* deepest = nullptr;
  for (const OwnedElement& child : Children()) {
    auto* level = child->As<CElementDocxLvl>();
    if (!level) continue;
    const int32_t index = level->Ilvl();
    if (index == ilvl) return level;
    // This keeps the deepest level, not the nearest: with levels 0, 1 and 3, a search for 2
    // answers 3.
    if (!deepest || deepest->Ilvl() < index) deepest = level;
  }
  // A single level of its own is enough to keep a definition from following its style link.
  return deepest ? deepest : FindLinkedLevel(ilvl, links_followed);
}

CElementDocxLvl* CElementDocxAbstractNum::FindLinkedLevel(int32_t ilvl, int links_followed) const {
  const std::string_view style_id = kLinkedStyle.Get(this);
  const auto* part = Ancestor<CPartieDocxNumbering>();
  // Counts 0 to 31 may follow a link; a call that arrives with 32 answers null, and so does the
  // whole chain.
  if (style_id.empty() || !part || links_followed >= kMaxStyleLinks) return nullptr;

  const IStyleDefinitions* styles = part->Package()->Styles();
  const CElementDocx* style = styles ? styles->FindStyle(style_id) : nullptr;
  const auto* properties = style ? style->LastChild<CElementDocxPPr>() : nullptr;
  const CElementDocxNumPr* reference = properties ? properties->piGetNumerotation() : nullptr;
  const CElementDocxNum* list = reference ? part->pclChercheNum(reference->vnGetNumId()) : nullptr;
  // The count grows only here, where a style has been followed.
  return list ? list->FindLevel(ilvl, links_followed + 1) : nullptr;
}

ChildRules CElementDocxAbstractNum::ChildSchema() const { return kDefinitionChildren; }

int32_t CElementDocxNum::Id() const { return static_cast<int32_t>(Get(kListId)); }
void CElementDocxNum::SetId(int32_t id) { Set(kListId, static_cast<uint32_t>(id)); }
int32_t CElementDocxNum::AbstractNumId() const { return kDefinitionOfList.Get(this); }
void CElementDocxNum::SetAbstractNumId(int32_t id) { kDefinitionOfList.Set(*this, id); }

CElementDocxLvl* CElementDocxNum::FindLevel(int32_t ilvl, int links_followed) const {
  CElementDocxLvl* overriding = nullptr;
  for (const OwnedElement& child : Children()) {
    const auto* change = child->As<CElementDocxLvlOverride>();
    if (!change) continue;
    // An override may give just a start number and hold no level. It does not end the search, so
    // the definition can still answer.
    if (change->Ilvl() == ilvl && change->Level()) return change->Level();
    if (!overriding || overriding->Ilvl() < change->Ilvl()) overriding = change->Level();
  }

  const auto* part = Ancestor<CPartieDocxNumbering>();
  const CElementDocxAbstractNum* definition = part ? part->pclChercheAbstractNum(AbstractNumId()) : nullptr;
  CElementDocxLvl* defined = definition ? definition->FindLevel(ilvl, links_followed) : nullptr;
  if (!defined || !overriding) return defined ? defined : overriding;
  // An exact match in the definition comes first, then the deeper of the two, with the override
  // winning a tie. In a search for 5, a definition that ends at 2 yields to an override of 2 or 3,
  // but not to one of 1.
  return defined->Ilvl() == ilvl || overriding->Ilvl() < defined->Ilvl() ? defined : overriding;
}

std::optional<int32_t> CElementDocxNum::StartOverride(int32_t ilvl) const {
  for (const OwnedElement& child : Children()) {
    const auto* change = child->As<CElementDocxLvlOverride>();
    // The first override of the level decides, even if it gives no start number.
    if (change && change->Ilvl() == ilvl) return change->StartOverride();
  }
  return std::nullopt;
}

ChildRules CElementDocxNum::ChildSchema() const { return kListChildren; }

}  // namespace kz
