#pragma once

#include <span>

#include "foundation/errors/error_ids.h"
#include "pivot/api/measure.h"
#include "pivot/procedures/procedure.h"

namespace kz {

// The slots that a measure takes in a cell: an average has a sum and a count.
constexpr int SlotCountOf(Aggregation code) {
  return code == Aggregation::kAverage || code == Aggregation::kAverageOfValues ? 2 : 1;
}

// What the slots stand for. An average of nothing is null.
CXValeur FinalValueOf(Aggregation code, std::span<const CXValeur> slots);

// The default caption of a total line.
MessageId TotalCaptionOf(Aggregation code);

// How the values of a measure are combined. Each span holds the measure's slots, from its first.
class CAgregationTCD final : public IAgregationTCD {
 public:
  Aggregation nGetCode() const override { return code_; }
  void SetCode(Aggregation code) override { code_ = code; }
  CParamProcTCD* pclProcedure() override { return &procedure_; }
  const CParamProcTCD& Procedure() const { return procedure_; }

  int nNbCumuls() const { return SlotCountOf(code_); }
  bool bPasComptage() const { return code_ != Aggregation::kCount; }
  bool bLieProcedure(IChercheurProcedures* finder, CXError* error);

  // Lays a row's value out as slots, which start empty.
  void PrepareRowValue(const CXValeur& value, std::span<CXValeur> slots) const;
  // Readies the slots of a cell that is about to receive values. A sum, a minimum and a maximum are null until the
  // first value that is not; all else starts at 0.
  void Reinitialise(std::span<CXValeur> slots) const;
  // Takes in a prepared row, or the slots of a cell when making a total. Only the user's procedure can fail.
  bool bCumule(std::span<CXValeur> slots, std::span<const CXValeur> values, CXError* error) const;

 private:
  Aggregation code_ = Aggregation::kSum;
  CParamProcTCD procedure_;
};

}  // namespace kz
