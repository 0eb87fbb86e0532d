#pragma once

#include <cstdint>
#include <optional>

#include "docx/numbering/level.h"

// The children of the numbering part. An id that is missing reads as 0.
namespace kz {

// A picture that levels use as their bullet.
class CElementDocxNumPicBullet final : public TypedElement<ETypeNoeudDocx::kNumPicBullet> {
 public:
  int32_t Id() const;
  // Null unless it is a VML picture.
  IPlacementImageDocx* Picture() const;

  ChildRules ChildSchema() const override;
};

// The levels that one or more lists share.
class CElementDocxAbstractNum final : public TypedElement<ETypeNoeudDocx::kAbstractNum, OrderedElement> {
 public:
  int32_t Id() const;
  void SetId(int32_t id);
  // The level of that index, or else the deepest. A definition without levels may name a numbering style, whose list
  // then answers. Null when that leads nowhere, or in a circle. `links_followed` counts the styles on the way here.
  CElementDocxLvl* FindLevel(int32_t ilvl, int links_followed = 0) const;

  ChildRules ChildSchema() const override;

 private:
  CElementDocxLvl* FindLinkedLevel(int32_t ilvl, int links_followed) const;
};

// One list, as paragraphs name it: a definition, and what the list changes in its levels.
class CElementDocxNum final : public TypedElement<ETypeNoeudDocx::kNum, OrderedElement> {
 public:
  int32_t Id() const;
  void SetId(int32_t id);
  int32_t AbstractNumId() const;
  void SetAbstractNumId(int32_t id);
  // The level of that index among the overrides, or else in the definition; failing both, the deeper of their deepest.
  CElementDocxLvl* FindLevel(int32_t ilvl, int links_followed = 0) const;
  // The start value of the override of that level, when it has one.
  std::optional<int32_t> StartOverride(int32_t ilvl) const;

  ChildRules ChildSchema() const override;
};

}  // namespace kz
