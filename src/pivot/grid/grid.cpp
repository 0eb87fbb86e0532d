/*
 * Builds the grid of a result by walking its cells along the definition's axes: each path gives a
 * row block and a column block, and the cell is kept where they cross. Build fixes the order:
 * header lines, cells, completion, totals, and last the header flags, when no more lines will
 * come. Cells sit in one flat list, chained by row for reading and indexed by a hash table for
 * placing; the table may lag behind the list and is rebuilt on demand. GetValeursLigne follows a
 * row's chain to fill its columns.
 */
#include "pivot/grid/grid.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "foundation/errors/error.h"
#include "pivot/grid/completion.h"
#include "pivot/grid/tree_walk.h"

namespace kz {
namespace {

CXValeur EmptyCell() { return CXValeur::Null(ValueType::kEmpty); }

// The block that a line added to the other header crosses: the first, or the totals when this axis has no element.
HeaderLines::BlockId FirstBlock(HeaderLines& lines) {
  const auto paths = lines.Paths();
  return paths.empty() ? lines.nAjouteLignes({}) : *lines.ExistingOrTotals(*paths.front());
}

}  // namespace

Ref<CGrilleTCD> CGrilleTCD::Build(GridSource source, IChercheurProcedures* finder, GridLimits limits, uint32_t options,
                                  CXError* error) {
  auto grid = MakeRef<CGrilleTCD>(std::move(source));
  if (!grid->bInitialiseEntetes(finder, error)) return nullptr;
  grid->AddHeaderLines(limits, error);

  if (!(options & kGridHeadersOnly)) {
    grid->RemplitCellules(limits, error);
    if (!grid->Complete(grid->rows_, limits, error) || !grid->Complete(grid->columns_, limits, error)) return nullptr;
    if (options & kGridTotalColumn) grid->AddTotals(kCopyWithoutColumns);
    if (options & kGridTotalRow) grid->AddTotals(kCopyWithoutRows);
    // The grand total needs its own walk, since leaving out one axis still splits the figures by
    // the other.
    if (options & kGridTotalColumn && options & kGridTotalRow) grid->AddTotals(kCopyWithoutColumns | kCopyWithoutRows);
  }
  grid->CalculeIndicateursEntetes();
  return grid;
}

// The headers are made from source_, not from the parameter it was moved from, so source_ must
// stay declared before them.
CGrilleTCD::CGrilleTCD(GridSource source)
    : source_(std::move(source)), rows_(source_, AxisRole::kRows), columns_(source_, AxisRole::kColumns) {
  for (const auto& measure : source_.shown_measures) {
    result_measures_.push_back(source_.result->Measures().IndexOf(*measure));
  }
}

bool CGrilleTCD::bInitialiseEntetes(IChercheurProcedures* finder, CXError* error) {
  return rows_.bInitialise(finder, error) && columns_.bInitialise(finder, error);
}

void CGrilleTCD::AddHeaderLines(GridLimits limits, CXError* error) {
  // When an axis has no element, the headers are left without lines here, which is what lets the
  // fill add each path as new.
  if (rows_.Elements().empty() || columns_.Elements().empty()) return;
  CParcoursArbreTCD(*source_.result, *source_.definition).Walk([&](const CTupleValeursTCD& path, Cell) {
    rows_.Lines().nAjouteLignes(rows_.AxisPathOf(path));
    columns_.Lines().nAjouteLignes(columns_.AxisPathOf(path));
    return IsWithin(limits, error);
  });
}

void CGrilleTCD::RemplitCellules(GridLimits limits, CXError* error) {
  // Stays true when the walk meets no cell. Once a limit makes it false, AddTotals also walks the
  // totals that a full fill would have covered.
  filled_all_ = true;
  CParcoursArbreTCD walk(*source_.result, *source_.definition);
  // When one header takes every path of the walk, and has no line yet, each path is a new line of it.
  const auto adds_new_paths = [&walk](CEnteteAxeTCD& header, const CEnteteAxeTCD& other) {
    return other.Elements().empty() && header.Lines().BlockCount() == 0 && walk.bCheminsDistinctsSur(header.Role());
  };
  const bool new_rows = adds_new_paths(rows_, columns_);
  const bool new_columns = !new_rows && adds_new_paths(columns_, rows_);
  const auto add = [](CEnteteAxeTCD& header, bool is_new, CTableauValeursTCD path) {
    return is_new ? header.Lines().AddNewPath(std::move(path)) : header.Lines().nAjouteLignes(std::move(path));
  };
  walk.Walk([&](const CTupleValeursTCD& path, Cell cell) {
    const BlockId row = add(rows_, new_rows, rows_.AxisPathOf(path));
    const BlockId column = add(columns_, new_columns, columns_.AxisPathOf(path));
    // A line just made cannot hold a cell yet, so the search for an existing one is skipped;
    // slots_ stays behind until PlaceValeurs needs it.
    new_rows || new_columns ? AddNewCell(row, column, cell) : PlaceValeurs(row, column, cell);
    filled_all_ = IsWithin(limits, error);
    return filled_all_;
  });
}

bool CGrilleTCD::Complete(CEnteteAxeTCD& header, GridLimits limits, CXError* error) {
  const bool is_rows = &header == &rows_;
  HeaderLines& other = (is_rows ? columns_ : rows_).Lines();
  std::optional<BlockId> crossed;
  const auto add_empty_line = [&](CTableauValeursTCD path) {
    // The crossed block is fetched only at the first missing line, since FirstBlock may add a line
    // to the other header, which must not happen when nothing is missing.
    if (!crossed) crossed = FirstBlock(other);
    const BlockId added = header.Lines().nAjouteLignes(std::move(path));
    PlaceValeurs(is_rows ? added : *crossed, is_rows ? *crossed : added, {});
    return IsWithin(limits, error);
  };
  for (int level = 1; level < std::ssize(header.Elements()); ++level) {
    if (header.Elements()[level]->nGetOptionCompletion() == 0) continue;
    if (!ForEachMissingLine(header, level, add_empty_line) || !IsWithin(limits, error)) return false;
  }
  return true;
}

// A line that a limit or a mark has kept out of the grid gets no total.
void CGrilleTCD::AddTotals(uint32_t left_out) {
  // Leaving out axes that have no element walks the cells of the fill again, and each already has its place.
  const bool rows_left_out = left_out & kCopyWithoutRows;
  const bool columns_left_out = left_out & kCopyWithoutColumns;
  if (filled_all_ && (!rows_left_out || rows_.Elements().empty()) &&
      (!columns_left_out || columns_.Elements().empty())) {
    return;
  }
  const auto block_of = [](CEnteteAxeTCD& header, bool is_left_out, const CTupleValeursTCD& path) {
    return header.Lines().ExistingOrTotals(is_left_out ? CTableauValeursTCD() : header.AxisPathOf(path));
  };
  // The copy lacks the left-out axes, so the walk gives cells taken over all their values, and
  // block_of sends these to the totals of each such axis.
  const Ref<IDefinitionTCD> definition = source_.definition->piCopie(left_out);
  CParcoursArbreTCD(*source_.result, *definition->pclObjet()).Walk([&](const CTupleValeursTCD& path, Cell cell) {
    const auto row = block_of(rows_, left_out & kCopyWithoutRows, path);
    const auto column = block_of(columns_, left_out & kCopyWithoutColumns, path);
    if (row && column) PlaceValeurs(*row, *column, cell);
    return true;
  });
}

void CGrilleTCD::CalculeIndicateursEntetes() {
  rows_.CalculeIndicateurs();
  columns_.CalculeIndicateurs();
}

// Probes one slot after another in a table whose size is a power of two, so that the mask replaces
// a remainder. PlaceValeurs keeps at least half of the slots free, so the loop meets a free one.
// slots_ must not be empty here, as the mask would then be all ones.
size_t CGrilleTCD::SlotOf(BlockId row, BlockId column) const {
  const size_t mask = slots_.size() - 1;
  size_t slot =
      (static_cast<size_t>(row) * 0x9E3779B97F4A7C15U ^ static_cast<size_t>(column) * 0xC2B2AE3D27D4EB4FU) >> 7;
  for (slot &= mask;; slot = (slot + 1) & mask) {
    const int32_t index = slots_[slot];
    if (index == kNoCell || (cells_[index].row == row && cells_[index].column == column)) return slot;
  }
}

void CGrilleTCD::PlaceValeurs(BlockId row, BlockId column, Cell cell) {
  // While the table of places lags behind, a row of few cells is searched along its own cells: a total line placed
  // after a fill that needed no table does not have to make one.
  if (indexed_cells_ < cells_.size()) {
    constexpr int kShortRow = 8;
    int32_t index = row < std::ssize(last_cells_) ? last_cells_[row] : kNoCell;
    for (int seen = 0; index != kNoCell && seen < kShortRow; ++seen, index = cells_[index].previous_in_row) {
      if (cells_[index].column == column) return;
    }
    // The whole chain was seen and the column is not in it. A row of exactly eight cells still
    // ends here; with nine, the search goes on to the table.
    if (index == kNoCell) return AddNewCell(row, column, cell);
  }
  // At most half of the slots may be taken once this cell is in: with 64 slots the 32nd cell fits,
  // and the 33rd brings a rebuild to 128. A lagging table is rebuilt whatever its size, since it
  // misses cells.
  if (2 * (cells_.size() + 1) > slots_.size() || indexed_cells_ < cells_.size()) {
    slots_.assign(std::bit_ceil(std::max<size_t>(64, 4 * cells_.size())), kNoCell);
    for (size_t index = 0; index < cells_.size(); ++index) {
      slots_[SlotOf(cells_[index].row, cells_[index].column)] = static_cast<int32_t>(index);
    }
  }
  const size_t slot = SlotOf(row, column);
  if (slots_[slot] != kNoCell) return;
  slots_[slot] = static_cast<int32_t>(cells_.size());
  AddNewCell(row, column, cell);
  indexed_cells_ = cells_.size();
}

void CGrilleTCD::AddNewCell(BlockId row, BlockId column, Cell cell) {
  if (row >= std::ssize(last_cells_)) last_cells_.resize(row + 1, kNoCell);
  // The new cell names the row's former last one, so last_cells_ may move on only afterwards. A
  // row is thus read from its newest cell back.
  cells_.push_back({row, column, last_cells_[row], cell});
  last_cells_[row] = static_cast<int32_t>(cells_.size() - 1);
}

bool CGrilleTCD::IsWithin(GridLimits limits, CXError* error) const {
  if (nGetNombreColonnes() >= limits.columns) return RaiseError(error, ErrorId::kTooManyColumns, limits.columns);
  return nGetNombreLignes() < limits.rows || RaiseError(error, ErrorId::kTooManyRows, limits.rows);
}

// A measure that the result lacks gives an empty cell, while a completed line has an empty span
// and gives the measure's value for no rows.
CXValeur CGrilleTCD::ValueOf(int shown_measure, Cell cell) const {
  const MeasureLayout& measures = source_.result->Measures();
  const int index = result_measures_[shown_measure];
  if (index < 0) return EmptyCell();
  return cell.empty() ? measures.ValueOfNoRows(index) : measures.FinalValue(index, cell);
}

int32_t CGrilleTCD::LastCellOf(int row) const {
  if (row >= nGetNombreLignes()) return kNoCell;
  const BlockId block = rows_.Lines().BlockOf(row);
  return block < std::ssize(last_cells_) ? last_cells_[block] : kNoCell;
}

void CGrilleTCD::PrefetchRowsAfter(int row) const {
  // Rows are mostly read one after another, and their cells lie in the order of the result. Each step fetches what the
  // next needs a few rows on: where a row's last cell is named, that cell, then its figures.
  constexpr int kAhead = 4;
  // Reading row 10 asks for the entry of row 26, the last cell of row 18 and the figures of row
  // 14, so each item is requested at least four rows before its use.
  if (row + 4 * kAhead < nGetNombreLignes()) {
    const BlockId block = rows_.Lines().BlockOf(row + 4 * kAhead);
    if (block < std::ssize(last_cells_)) __builtin_prefetch(&last_cells_[block]);
  }
  if (const int32_t index = LastCellOf(row + 2 * kAhead); index != kNoCell) __builtin_prefetch(&cells_[index]);
  if (const int32_t index = LastCellOf(row + kAhead); index != kNoCell) __builtin_prefetch(cells_[index].cell.data());
}

void CGrilleTCD::GetValeursLigne(int row, std::span<CXValeur> values) const {
  std::ranges::fill(values, EmptyCell());
  const BlockId block = rows_.Lines().BlockOf(row);
  if (row < 0 || row >= nGetNombreLignes() || block >= std::ssize(last_cells_) || result_measures_.empty()) return;

  PrefetchRowsAfter(row);
  // With measures along the rows, the row's place in its block picks the one measure shown. Along
  // the columns it is 0 and all measures follow: with two of them, a column block that starts at 4
  // fills columns 4 and 5.
  const int first_measure = rows_.Lines().IndexInBlock(row);
  const int measure_count = source_.measure_axis == AxisRole::kRows ? 1 : static_cast<int>(result_measures_.size());
  for (int32_t index = last_cells_[block]; index != kNoCell; index = cells_[index].previous_in_row) {
    const auto& [row_block, column_block, previous, cell] = cells_[index];
    const int first_column = columns_.Lines().FirstLineOf(column_block);
    for (int i = 0; i < measure_count && first_column + i < std::ssize(values); ++i) {
      values[first_column + i] = ValueOf(first_measure + i, cell);
    }
  }
}

}  // namespace kz
