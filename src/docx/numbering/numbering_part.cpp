/*
 * Answers questions about lists by number, through one index over the children of the part. The
 * public lookups find the list first and leave the choice of level or start number to it. The
 * index is built on demand and again whenever the revision of the children has changed, so callers
 * need not refresh it.
 */
#include "docx/numbering/numbering_part.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr ChildRule kChildren[] = {
    {"numPicBullet", kNumPicBullet}, {"abstractNum", kAbstractNum}, {"num", kNum}, {"numIdMacAtCleanup"}};

uint64_t KeyOf(ETypeNoeudDocx type, int32_t id) {
  // The type fills the upper half and the id the lower, so a list and a definition may share an
  // id. Without the cast to unsigned, a negative id would spread its sign over the type.
  return static_cast<uint64_t>(type) << 32 | static_cast<uint32_t>(id);
}

int32_t IdOf(const CElementDocx& child) {
  if (const auto* list = child.As<CElementDocxNum>()) return list->Id();
  if (const auto* definition = child.As<CElementDocxAbstractNum>()) return definition->Id();
  if (const auto* bullet = child.As<CElementDocxNumPicBullet>()) return bullet->Id();
  return 0;
}

}  // namespace

CElementDocxLvl* CPartieDocxNumbering::FindLevel(int32_t num_id, int32_t level) const {
  const CElementDocxNum* list = pclChercheNum(num_id);
  return list ? list->FindLevel(level) : nullptr;
}

INiveauNumerotationDocx* CPartieDocxNumbering::FindLevelDefinition(int32_t num_id, int32_t level) const {
  return FindLevel(num_id, level);
}

std::optional<int32_t> CPartieDocxNumbering::FindDefinitionId(int32_t num_id) const {
  const CElementDocxNum* list = pclChercheNum(num_id);
  // This is the id that the list refers to, whether or not a definition with that id exists.
  return list ? std::optional<int32_t>(list->AbstractNumId()) : std::nullopt;
}

std::optional<int32_t> CPartieDocxNumbering::FindStartOverride(int32_t num_id, int32_t level) const {
  const CElementDocxNum* list = pclChercheNum(num_id);
  return list ? list->StartOverride(level) : std::nullopt;
}

ChildRules CPartieDocxNumbering::ChildSchema() const { return kChildren; }

CElementDocx* CPartieDocxNumbering::FindDefinition(ETypeNoeudDocx type, int32_t id) const {
  if (indexed_revision_ != ChildrenRevision()) {
    by_type_and_id_.clear();
    for (const OwnedElement& child : Children()) {
      // Ids are read only here, so a child needs its id before it is placed. When an id occurs
      // twice, try_emplace keeps the first.
      by_type_and_id_.try_emplace(KeyOf(child->vnGetType(), IdOf(*child)), child.get());
    }
    indexed_revision_ = ChildrenRevision();
  }
  const auto found = by_type_and_id_.find(KeyOf(type, id));
  return found != by_type_and_id_.end() ? found->second : nullptr;
}

}  // namespace kz
