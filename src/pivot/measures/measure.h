#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "pivot/measures/aggregation.h"

namespace kz {

class CMesureTCD final : public IMesureTCD, private ProcedureOwner {
 public:
  const char16_t* pszGetNom() const override { return name_.c_str(); }
  void SetNom(TextView name) override { name_.Affecte(name); }
  const char16_t* pszGetLibelle() const override { return label_.c_str(); }
  void SetLibelle(TextView label) override { label_.Affecte(label); }
  CAgregationTCD* pclAgregation() override { return &aggregation_; }
  CMesureTCD* pclObjet() override { return this; }
  CParamProcTCD* pclBlocSource() override { return &source_; }
  const char16_t* pszGetTexte3() const override { return row_total_caption_.c_str(); }
  void SetTexte3(TextView text) override { row_total_caption_.Affecte(text); }
  const char16_t* pszGetTexte4() const override { return column_total_caption_.c_str(); }
  void SetTexte4(TextView text) override { column_total_caption_.Affecte(text); }
  bool bGetAffichee() const override { return shown_ != 0; }
  void SetAffichee(uint32_t shown) override { shown_ = shown; }

  Aggregation Code() const { return aggregation_.nGetCode(); }
  bool bCompteLignes() const { return !aggregation_.bPasComptage() && !source_.IsNamed(); }
  // Whether the measure needs no item of the source.
  bool bSansRubrique() const { return !aggregation_.bPasComptage() || source_.IsNamed() || name_.empty(); }
  bool bLisibleDansFichier() const { return !source_.bAParametreJoint(); }
  bool bMemeNom(const CMesureTCD& other) const { return name_ == other.name_; }

  bool bLieProcedures(IChercheurProcedures* finder, CXError* error);
  // The row's value from the source procedure. Without one it succeeds and leaves the value alone.
  bool bValeurSource(ParameterSource& row, CXValeur& value, CXError* error) const;

  // `code` is the measure's own, or the one that it had when a saved result was calculated.
  void Sauve(CXBufferBinaire& buffer, Aggregation code) const;
  // For a new measure.
  bool bCharge(CXBufferBinaire& buffer);

 private:
  std::u16string_view OwnFile(std::u16string_view default_file) const override { return default_file; }
  std::u16string_view OwnItem() const override { return name_; }

  CXTexte name_;
  CXTexte label_;
  CParamProcTCD source_;
  CAgregationTCD aggregation_;
  CXTexte row_total_caption_;
  CXTexte column_total_caption_;
  uint32_t shown_ = 1;
};

using MeasureList = std::vector<Ref<CMesureTCD>>;
using MeasureSpan = std::span<const Ref<CMesureTCD>>;

}  // namespace kz
