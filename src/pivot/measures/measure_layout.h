#pragma once

#include <span>
#include <vector>

#include "pivot/measures/measure.h"

namespace kz {

// The measures of a result and the slots that each has in a cell. It remembers their codes, so the cells stay readable
// whatever the host does to a measure afterwards.
class MeasureLayout {
 public:
  MeasureLayout() = default;
  explicit MeasureLayout(MeasureList measures);

  const MeasureList& Measures() const { return measures_; }
  int size() const { return static_cast<int>(measures_.size()); }
  // The slots of a whole cell.
  int nNbCumuls() const { return slot_count_; }
  // Whether every measure still has the code that it was laid out with.
  bool IsCurrent() const;
  bool UsesProcedure() const;

  // Where a measure's figures are: the same object, else one of the same name, with the code that it has now. -1 when
  // the result has no such figures.
  int IndexOf(const CMesureTCD& measure) const;
  // After a load, puts the engine's own measures in the place of their saved equals, so that IndexOf tells namesakes
  // apart and a refresh calls bound procedures. Answers the first that has no equal, or null.
  const CMesureTCD* Adopt(MeasureSpan own_measures);

  CXValeur FinalValue(int index, std::span<const CXValeur> cell) const;
  // What a line that no row has produced shows: 0, or null for an average.
  CXValeur ValueOfNoRows(int index) const;

  // CAgregationTCD's operations over a whole cell.
  void Reinitialise(std::span<CXValeur> cell) const;
  bool bCumule(std::span<CXValeur> cell, std::span<const CXValeur> values, CXError* error) const;

  // The block that ReadMeasureList reads.
  void Ecrit(CXBufferBinaire& buffer) const;

 private:
  struct Place {
    Aggregation code;
    int first_slot;
  };

  bool Matches(int index, const CMesureTCD& measure) const;

  MeasureList measures_;
  std::vector<Place> places_;
  int slot_count_ = 0;
};

}  // namespace kz
