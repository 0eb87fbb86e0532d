#pragma once

#include <span>
#include <vector>

#include "pivot/measures/measure_layout.h"
#include "pivot/readers/reader.h"
#include "pivot/result/result_tree.h"

namespace kz {

// One calculation and its result. It is filled once, by bCalcule, bRecalculeDepuis or a load, and never changes
// afterwards, so whoever holds it may borrow its values.
class CContexteCalculTCD final : public Counted {
 public:
  CContexteCalculTCD() = default;
  // A loaded result.
  CContexteCalculTCD(ElementList elements, MeasureLayout measures, ResultTree tree);

  // The error must not be raised yet. A source without rows gives an empty tree.
  bool bCalcule(const CubeSetup& setup, const ReaderChoice& choose_reader, CXError& error);
  // Takes from `previous` what lies before the start value, and reads the rest again.
  bool bRecalculeDepuis(const CContexteCalculTCD& previous, const CXValeur& start, const CubeSetup& setup,
                        const ReaderChoice& choose_reader, CXError& error);

  // Element i is level i of the tree.
  const ElementList& Elements() const { return elements_; }
  const MeasureLayout& Measures() const { return measures_; }
  const ResultTree& Tree() const { return tree_; }
  bool bArbreVide() const { return tree_.bArbreVide(); }
  int nNbCumuls() const { return measures_.nNbCumuls(); }
  int nIndexElement(const CElementAxeTCD& element) const { return IndexOfElement(elements_, element); }

  // The key at the end of the date group on the tree's last path; empty for an empty tree.
  CXValeur ValeurDepartDefaut() const;
  // `measure` is an index of Measures(). Null when there is no such cell; valid until the next call.
  const CXValeur* pclCalculeValeurCellule(const ITcdPosition& position, INomsDimensions& names, int measure);

  // Stays silent about any failure.
  static void EnumereTextesRequetes(const CubeSetup& setup, const ReaderChoice& choose_reader,
                                    IRecepteurTextes& receiver);

 private:
  bool ReadAll(const CubeSetup& setup, const ReaderChoice& choose_reader, CXError& error);

  ElementList elements_;
  MeasureLayout measures_;
  ResultTree tree_;
  CXValeur current_value_;
};

// How a calculation of the setup would read its source. What fails is passed over.
struct ReadingPlan {
  ElementList elements;  // In the order of the tree's levels.
  Ref<CElementAxeTCD> driving;
};
ReadingPlan PlanReading(const CubeSetup& setup, BindMode mode, const ReaderChoice& choose_reader);

}  // namespace kz
