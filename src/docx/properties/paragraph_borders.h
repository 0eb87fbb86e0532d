#pragma once

#include "docx/properties/border.h"

namespace kz {

class CElementDocxPBdr final : public TypedElement<ETypeNoeudDocx::kPBdr> {
 public:
  // Null when that side has no border.
  CElementDocxBordure* Border(BorderSide side) const;
  // Sets one side, from kTop to kBar, from a line of a frame. A null line changes nothing.
  void SetBorder(BorderSide side, const ITraitHote* line);

  ChildRules ChildSchema() const override;
  void vFinLecture(CLecteurXmlDocx&) override { SortChildren(); }
};

}  // namespace kz
