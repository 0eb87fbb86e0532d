/*
 * Reads the settings of a numbering level, and of an override of one, from their child elements
 * and attributes. Each constant pairs a child's name with the way its value is read, and the
 * getters look it up in the tree at every call, so nothing here needs refreshing after an edit.
 */
#include "docx/numbering/level.h"

#include "docx/codecs/one_value.h"
#include "docx/numbering/numbering_part.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

// Listed in the order that WordprocessingML prescribes for the children of a level; a new entry
// belongs at its place in that sequence.
constexpr ChildRule kLevelChildren[] = {
    {"start", kValue},  {"numFmt", kValue}, {"lvlRestart", kValue}, {"pStyle", kValue},
    {"isLgl", kValue},  {"suff", kValue},   {"lvlText", kValue},    {"lvlPicBulletId", kValue},
    {"legacy", kValue}, {"lvlJc", kValue},  {"pPr", kPPr},          {"rPr", kRPr},
};
constexpr ChildRule kOverrideChildren[] = {{"startOverride", kValue}, {"lvl", kLvl}};

constexpr AttributeRule kIlvl{Wml("ilvl"), IntegerCodec<int32_t>{}};
constexpr ChildValue kFirstNumber{"start", kIntegerVal};
constexpr ChildValue kStartOverride{"startOverride", kIntegerVal};
constexpr ChildValue kRestart{"lvlRestart", kIntegerVal};
constexpr ChildValue kText{"lvlText", kWideTextVal};
constexpr ChildValue kFormat{"numFmt", kNumberFormatVal};
constexpr ChildValue kIsLegal{"isLgl", kOnOffVal};
constexpr ChildValue kPictureBulletId{"lvlPicBulletId", kIntegerVal};
constexpr ChildValue kSuffix{"suff", kLevelSuffixVal};
constexpr ChildValue kAlignment{"lvlJc", kJustificationVal};

}  // namespace

int32_t CElementDocxLvl::Ilvl() const { return Get(kIlvl); }
int32_t CElementDocxLvl::vnGetDebut() const { return kFirstNumber.Get(this); }
// An absent element has to stay distinct from a stored 0, which means that the level never
// restarts.
int32_t CElementDocxLvl::vnGetRedemarrage() const { return kRestart.Find(this).value_or(kRestartUnset); }
CXChaine CElementDocxLvl::vGetTexte() const { return kText.Get(this); }
NumberFormat CElementDocxLvl::vnGetFormat() const {
  // A format held directly by the level wins, and the alternatives are not searched.
  if (kFormat.In(this)) return kFormat.Get(this);
  // A format that only newer readers know comes in alternatives, with a format of old beside it for the others.
  for (const OwnedElement& child : Children()) {
    if (child->LocalName() != "AlternateContent") continue;
    for (const OwnedElement& choice : child->Children()) {
      // Only the fallback is read. With a custom format in the Choice and "decimal" in the
      // Fallback, the level answers decimal.
      if (choice->LocalName() != "Fallback") continue;
      for (const OwnedElement& format : choice->Children()) {
        // This element is not a child of the level, so its attribute is read directly; the lookup
        // by child name would miss it.
        if (format->LocalName() == kFormat.child) return format->Get(kFormat.attribute);
      }
    }
  }
  return kFormat.Get(this);
}
bool CElementDocxLvl::vbGetJuridique() const { return kIsLegal.Get(this); }
LevelSuffix CElementDocxLvl::vnGetSeparateur() const { return kSuffix.Get(this); }
Justification CElementDocxLvl::vnGetAlignement() const { return kAlignment.Get(this); }

IPlacementImageDocx* CElementDocxLvl::vpiGetImagePuce() const {
  // Null when the level names no picture bullet, when it is not inside a numbering part, or when
  // that part has no bullet of that id.
  const auto id = kPictureBulletId.Find(this);
  const auto* part = Ancestor<CPartieDocxNumbering>();
  const CElementDocxNumPicBullet* bullet = id && part ? part->FindPictureBullet(*id) : nullptr;
  return bullet ? bullet->Picture() : nullptr;
}

ChildRules CElementDocxLvl::ChildSchema() const { return kLevelChildren; }

int32_t CElementDocxLvlOverride::Ilvl() const { return Get(kIlvl); }
// Empty when the override sets no start, which differs from a start of 0.
std::optional<int32_t> CElementDocxLvlOverride::StartOverride() const { return kStartOverride.Find(this); }

ChildRules CElementDocxLvlOverride::ChildSchema() const { return kOverrideChildren; }

}  // namespace kz
