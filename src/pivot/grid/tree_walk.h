#pragma once

#include <functional>
#include <span>
#include <vector>

#include "pivot/containers/value_path.h"
#include "pivot/definition/definition.h"
#include "pivot/result/calculation.h"

namespace kz {

// Walks the cells of a result that a definition shows. An element that is on none of its axes stands for its total, a
// page element for its chosen value, and a collapsed line for its subtotal. Marked lines are left out.
class CParcoursArbreTCD {
 public:
  // The path is over the result's elements, and borrows from the result. False ends the walk.
  using Visit = std::function<bool(const CTupleValeursTCD& path, std::span<const CXValeur> cell)>;

  CParcoursArbreTCD(const CContexteCalculTCD& result, const CDefinitionTCD& definition);

  // In the tree's order. A collapsed line comes once for each cell that it hides.
  void Walk(const Visit& visit);
  // Whether no two paths of the walk have the same values on the axis: no line is collapsed, and each element that
  // the walk goes through more than one value of is on the axis.
  bool bCheminsDistinctsSur(AxisRole axis) const;

 private:
  // An element whose keys the walk goes through.
  struct Record {
    int level;
    AxisPlace place;
    bool filters_value;
    bool has_collapsed;
    bool has_marks;
  };

  bool Descend(int32_t target, int level, size_t next_record, const Visit& visit);
  bool VisitCombination(int32_t cell, const Visit& visit) const;
  // The levels that a collapsed line above them hides on the current path.
  std::vector<int> HiddenLevels() const;
  bool IsShown(const CTupleValeursTCD& path) const;

  const CContexteCalculTCD& result_;
  std::vector<Record> records_;  // By level.
  CTupleValeursTCD path_;
};

}  // namespace kz
