#pragma once

#include <cstdint>
#include <unordered_map>

#include "docx/numbering/lists.h"
#include "docx/package/definitions.h"
#include "docx/package/part.h"

namespace kz {

// The lists of a document. PlaceChild puts a new child where a valid file has it; give it its id before that.
class CPartieDocxNumbering final : public TypedPart<ETypeNoeudDocx::kNumberingPart>, public INumberingDefinitions {
 public:
  using TypedPart::TypedPart;

  // The first of that id, or null.
  CElementDocxNum* pclChercheNum(int32_t id) const { return Find<CElementDocxNum>(id); }
  CElementDocxAbstractNum* pclChercheAbstractNum(int32_t id) const { return Find<CElementDocxAbstractNum>(id); }
  CElementDocxNumPicBullet* FindPictureBullet(int32_t id) const { return Find<CElementDocxNumPicBullet>(id); }

  CElementDocxLvl* FindLevel(int32_t num_id, int32_t level) const override;
  INiveauNumerotationDocx* FindLevelDefinition(int32_t num_id, int32_t level) const override;
  std::optional<int32_t> FindDefinitionId(int32_t num_id) const override;
  std::optional<int32_t> FindStartOverride(int32_t num_id, int32_t level) const override;

  ChildRules ChildSchema() const override;

 private:
  template <class T>
  T* Find(int32_t id) const {
    return static_cast<T*>(FindDefinition(T::kType, id));
  }
  CElementDocx* FindDefinition(ETypeNoeudDocx type, int32_t id) const;

  mutable std::unordered_map<uint64_t, CElementDocx*> by_type_and_id_;
  mutable uint64_t indexed_revision_ = 0;
};

}  // namespace kz
