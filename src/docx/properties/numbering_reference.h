#pragma once

#include <cstdint>
#include <optional>

#include "docx/properties/run_format.h"
#include "docx/tree/element.h"

namespace kz {

class INiveauNumerotationDocx;

// The list that a paragraph belongs to, and its level in it.
class INumerotationDocx {
 public:
  int vnGetCode() const { return 1; }
  // A paragraph is in no list unless this is above 0.
  virtual int32_t vnGetNumId() const = 0;
  // From 0.
  virtual int32_t vnGetNiveau() const = 0;
  // The definition of any level of that list; null when there is none.
  virtual INiveauNumerotationDocx* vpiGetDefinitionNiveau(int32_t level) const = 0;
  // The format of the label; never null.
  virtual IFormatRunDocx* vpiGetFormatLibelle() = 0;
  // The definition that the list numbers by, which the lists of one definition share; none when the list is missing.
  virtual std::optional<int32_t> DefinitionId() const = 0;
  // The number at which the list starts a level again, when it says so.
  virtual std::optional<int32_t> StartOverride(int32_t level) const = 0;

 protected:
  ~INumerotationDocx() = default;
};

class CElementDocxNumPr final : public TypedElement<ETypeNoeudDocx::kNumPr>,
                                public INumerotationDocx,
                                private RunFormatOf<CElementDocxNumPr> {
 public:
  int32_t vnGetNumId() const override;
  int32_t vnGetNiveau() const override;
  INiveauNumerotationDocx* vpiGetDefinitionNiveau(int32_t level) const override;
  IFormatRunDocx* vpiGetFormatLibelle() override { return this; }
  std::optional<int32_t> DefinitionId() const override;
  std::optional<int32_t> StartOverride(int32_t level) const override;

  void SetNumId(int32_t id);
  void SetIlvl(int32_t level);
  // Whether the id is stated as 0, which takes the paragraph out of the list of its style.
  bool CancelsNumbering() const;
  // The lvl element in force for a level of the list, or null.
  CElementDocx* pclGetNiveau(int32_t level) const;

  ChildRules ChildSchema() const override;
  void vFinLecture(CLecteurXmlDocx&) override { SortChildren(); }

 private:
  friend RunFormatOf<CElementDocxNumPr>;
};

}  // namespace kz
