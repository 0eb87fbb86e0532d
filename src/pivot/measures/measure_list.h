#pragma once

#include <utility>

#include "pivot/measures/measure.h"

namespace kz {

class CListeMesuresTCD final : public IListeMesuresTCD {
 public:
  int nGetNbMesures() const override { return static_cast<int>(measures_.size()); }
  Ref<IMesureTCD> piGetMesure(int index) const override;
  Ref<IMesureTCD> piNouvelleMesure() override;
  void Vide() override { measures_.clear(); }
  void SupprimeMesure(int index) override;
  void AjouteMesure(IMesureTCD& measure) override { measures_.emplace_back(measure.pclObjet()); }
  void InsereMesure(int index, IMesureTCD& measure) override;

  const MeasureList& Measures() const { return measures_; }
  void SetMeasures(MeasureList measures) { measures_ = std::move(measures); }
  MeasureList ShownMeasures() const;

 private:
  MeasureList measures_;
};

// Appends to the list, and stops at the first measure that does not read. MeasureLayout writes this block.
bool ReadMeasureList(CXBufferBinaire& buffer, MeasureList& measures);

}  // namespace kz
