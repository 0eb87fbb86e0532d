#pragma once

#include <span>
#include <vector>

#include "pivot/api/grid.h"
#include "pivot/grid/header.h"

namespace kz {

// Reaching either number of lines is an error.
struct GridLimits {
  int columns;
  int rows;
};

// What a pivot control shows of a result. It keeps only the cells that have figures, and borrows those from the result.
class CGrilleTCD final : public IGrilleTCD {
 public:
  // Null when a display procedure cannot be bound, or when the completion reaches a limit. A limit reached before that
  // raises its error too, but leaves the grid with what it has so far.
  static Ref<CGrilleTCD> Build(GridSource source, IChercheurProcedures* finder, GridLimits limits, uint32_t options,
                               CXError* error);

  explicit CGrilleTCD(GridSource source);

  int nGetNombreLignes() const override { return rows_.nGetNombreLignes(); }
  int nGetNombreColonnes() const override { return columns_.nGetNombreLignes(); }
  void GetValeursLigne(int row, std::span<CXValeur> values) const override;
  IEnteteAxeTCD* piGetEnteteColonnes() override { return &columns_; }
  IEnteteAxeTCD* piGetEnteteLignes() override { return &rows_; }

 private:
  using BlockId = HeaderLines::BlockId;
  // The slots of all the measures; none for a line that the completion added.
  using Cell = std::span<const CXValeur>;

  bool bInitialiseEntetes(IChercheurProcedures* finder, CXError* error);
  void AddHeaderLines(GridLimits limits, CXError* error);
  void RemplitCellules(GridLimits limits, CXError* error);
  bool Complete(CEnteteAxeTCD& header, GridLimits limits, CXError* error);
  // `left_out` names the axes, with the flags of piCopie, whose totals are wanted.
  void AddTotals(uint32_t left_out);
  void CalculeIndicateursEntetes();

  // A cell that already has figures keeps them.
  void PlaceValeurs(BlockId row, BlockId column, Cell cell);
  // For a cell that the caller knows has no place yet: the table of places is made when a cell is next placed.
  void AddNewCell(BlockId row, BlockId column, Cell cell);
  // The index of the cell at (row, column) in cells_, or of the free slot of slots_ where it belongs.
  size_t SlotOf(BlockId row, BlockId column) const;
  bool IsWithin(GridLimits limits, CXError* error) const;
  CXValeur ValueOf(int shown_measure, Cell cell) const;
  // The last cell of a row's block, or kNoCell.
  int32_t LastCellOf(int row) const;
  void PrefetchRowsAfter(int row) const;

  GridSource source_;
  std::vector<int> result_measures_;  // Of each shown measure; -1 for one that the result lacks.
  CEnteteAxeTCD rows_;
  CEnteteAxeTCD columns_;
  // Every cell with figures, and for each row block the last of its cells, each of which names the one before. A grid
  // has a cell for each cell of a result, so they are kept flat.
  struct PlacedCell {
    BlockId row;
    BlockId column;
    int32_t previous_in_row;
    Cell cell;
  };
  static constexpr int32_t kNoCell = -1;
  std::vector<PlacedCell> cells_;
  std::vector<int32_t> last_cells_;  // By row block.
  std::vector<int32_t> slots_;       // Of the cells, by their row and column; kNoCell for a free slot.
  size_t indexed_cells_ = 0;         // How many of the cells slots_ holds.
  // Whether the fill reached every cell of the result, with no limit in the way.
  bool filled_all_ = false;
};

}  // namespace kz
