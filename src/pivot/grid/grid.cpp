#include "pivot/grid/grid.h"

#include <algorithm>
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
    if (options & kGridTotalColumn && options & kGridTotalRow) grid->AddTotals(kCopyWithoutColumns | kCopyWithoutRows);
  }
  grid->CalculeIndicateursEntetes();
  return grid;
}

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
  if (rows_.Elements().empty() || columns_.Elements().empty()) return;
  CParcoursArbreTCD(*source_.result, *source_.definition).Walk([&](const CTupleValeursTCD& path, Cell) {
    rows_.Lines().nAjouteLignes(rows_.AxisPathOf(path));
    columns_.Lines().nAjouteLignes(columns_.AxisPathOf(path));
    return IsWithin(limits, error);
  });
}

void CGrilleTCD::RemplitCellules(GridLimits limits, CXError* error) {
  CParcoursArbreTCD(*source_.result, *source_.definition).Walk([&](const CTupleValeursTCD& path, Cell cell) {
    PlaceValeurs(rows_.Lines().nAjouteLignes(rows_.AxisPathOf(path)),
                 columns_.Lines().nAjouteLignes(columns_.AxisPathOf(path)), cell);
    return IsWithin(limits, error);
  });
}

bool CGrilleTCD::Complete(CEnteteAxeTCD& header, GridLimits limits, CXError* error) {
  const bool is_rows = &header == &rows_;
  HeaderLines& other = (is_rows ? columns_ : rows_).Lines();
  std::optional<BlockId> crossed;
  const auto add_empty_line = [&](CTableauValeursTCD path) {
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
  const auto block_of = [](CEnteteAxeTCD& header, bool is_left_out, const CTupleValeursTCD& path) {
    return header.Lines().ExistingOrTotals(is_left_out ? CTableauValeursTCD() : header.AxisPathOf(path));
  };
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

void CGrilleTCD::PlaceValeurs(BlockId row, BlockId column, Cell cell) {
  if (row >= std::ssize(cells_)) cells_.resize(row + 1);
  cells_[row].try_emplace(column, cell);
}

bool CGrilleTCD::IsWithin(GridLimits limits, CXError* error) const {
  if (nGetNombreColonnes() >= limits.columns) return RaiseError(error, ErrorId::kTooManyColumns, limits.columns);
  return nGetNombreLignes() < limits.rows || RaiseError(error, ErrorId::kTooManyRows, limits.rows);
}

CXValeur CGrilleTCD::ValueOf(int shown_measure, Cell cell) const {
  const MeasureLayout& measures = source_.result->Measures();
  const int index = result_measures_[shown_measure];
  if (index < 0) return EmptyCell();
  return cell.empty() ? measures.ValueOfNoRows(index) : measures.FinalValue(index, cell);
}

void CGrilleTCD::GetValeursLigne(int row, std::span<CXValeur> values) const {
  std::ranges::fill(values, EmptyCell());
  const BlockId block = rows_.Lines().BlockOf(row);
  if (row < 0 || row >= nGetNombreLignes() || block >= std::ssize(cells_) || result_measures_.empty()) return;

  const int first_measure = rows_.Lines().IndexInBlock(row);
  const int measure_count = source_.measure_axis == AxisRole::kRows ? 1 : static_cast<int>(result_measures_.size());
  for (const auto& [column_block, cell] : cells_[block]) {
    const int first_column = columns_.Lines().FirstLineOf(column_block);
    for (int i = 0; i < measure_count && first_column + i < std::ssize(values); ++i) {
      values[first_column + i] = ValueOf(first_measure + i, cell);
    }
  }
}

}  // namespace kz
