#pragma once

#include <string>
#include <vector>

#include "pivot/api/grid.h"
#include "tests/pivot/support/memory_cube.h"

namespace kz::cube_parts {

// A cube in memory, and its grid as lines of text.
class GridTest : public MemoryCubeTest {
 protected:
  using Lines = std::vector<std::string>;
  static constexpr uint32_t kBothTotals = kGridTotalColumn | kGridTotalRow;

  void Calculate(ElementList columns, ElementList rows, MeasureList measures = {Measure(u"AMT", Aggregation::kSum)}) {
    Define(std::move(columns), std::move(rows), std::move(measures));
    ASSERT_TRUE(engine_->bCalcule(&error_));
  }

  Ref<IGrilleTCD> Grid(uint32_t options = kGridMeasuresAlongColumns, int max_columns = 1000, int max_rows = 1000) {
    return engine_->piConstruitGrille(*definition_, &procedures_, max_columns, max_rows, options, &error_);
  }

  // The values of a header line, joined by "/".
  static std::string Keys(const IEnteteAxeTCD& header, int line) {
    std::string keys;
    for (int level = 0; level < header.nGetNombreNiveaux(); ++level) {
      CXValeur value;
      header.GetValeur(level, line, value);
      keys += (level > 0 ? "/" : "") + Shown(&value);
    }
    return keys;
  }

  // The columns' keys, then each row's keys and cells. An empty cell is "-".
  static Lines Table(const Ref<IGrilleTCD>& grid) {
    if (!grid) return {"no grid"};
    Lines lines{":"};
    std::vector<CXValeur> cells(grid->nGetNombreColonnes());
    for (int column = 0; column < std::ssize(cells); ++column)
      lines[0] += " " + Keys(*grid->piGetEnteteColonnes(), column);
    for (int row = 0; row < grid->nGetNombreLignes(); ++row) {
      lines.push_back(Keys(*grid->piGetEnteteLignes(), row) + ":");
      grid->GetValeursLigne(row, cells);
      for (const CXValeur& cell : cells) lines.back() += " " + (cell.IsNull() ? "-" : Shown(&cell));
    }
    return lines;
  }
};

}  // namespace kz::cube_parts
