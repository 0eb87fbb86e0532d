#pragma once

#include <cstdint>
#include <optional>

#include "docx/codecs/enumerations.h"
#include "docx/codecs/number_formats.h"
#include "docx/tree/ordered_element.h"
#include "foundation/text/string.h"

namespace kz {

// How the paragraphs at one level of a list are labelled.
class INiveauNumerotationDocx {
 public:
  static constexpr int32_t kRestartUnset = -1;

  int vnGetCode() const { return 1; }
  // The first number; 0 when the level does not say.
  virtual int32_t vnGetDebut() const = 0;
  // The level, counted from 1, after which numbering starts again; 0 for never, or kRestartUnset.
  virtual int32_t vnGetRedemarrage() const = 0;
  // The pattern of the label, such as "%1.%2".
  virtual CXChaine vGetTexte() const = 0;
  virtual NumberFormat vnGetFormat() const = 0;
  // Whether the label shows the numbers of all levels in digits.
  virtual bool vbGetJuridique() const = 0;
  // The picture that serves as the bullet, or null.
  virtual IPlacementImageDocx* vpiGetImagePuce() const = 0;
  // What follows the label.
  virtual LevelSuffix vnGetSeparateur() const = 0;
  virtual Justification vnGetAlignement() const = 0;

 protected:
  ~INiveauNumerotationDocx() = default;
};

class CElementDocxLvl final : public TypedElement<ETypeNoeudDocx::kLvl, OrderedElement>,
                              public INiveauNumerotationDocx {
 public:
  // From 0.
  int32_t Ilvl() const;

  int32_t vnGetDebut() const override;
  int32_t vnGetRedemarrage() const override;
  CXChaine vGetTexte() const override;
  NumberFormat vnGetFormat() const override;
  bool vbGetJuridique() const override;
  IPlacementImageDocx* vpiGetImagePuce() const override;
  LevelSuffix vnGetSeparateur() const override;
  Justification vnGetAlignement() const override;

  ChildRules ChildSchema() const override;
};

// What one list changes in a level of its definition.
class CElementDocxLvlOverride final : public TypedElement<ETypeNoeudDocx::kLvlOverride, OrderedElement> {
 public:
  int32_t Ilvl() const;
  // The number that the level starts again from where the list is first used; none when the file gives none.
  std::optional<int32_t> StartOverride() const;
  // The level that replaces the definition's, or null.
  CElementDocxLvl* Level() const { return LastChild<CElementDocxLvl>(); }

  ChildRules ChildSchema() const override;
};

}  // namespace kz
