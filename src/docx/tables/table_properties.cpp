/*
 * Fixes which children the properties of tables, rows and cells may hold and in what order, and
 * reads the column widths of a table grid. The classes share these lists where their content
 * agrees, so a change to one list can affect several elements.
 */
#include "docx/tables/table_properties.h"

#include "docx/codecs/one_value.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

// Serves both tblPr and tblPrEx through TableProperties, which is why it ends with the change
// records of both.
constexpr ChildRule kTableChildren[] = {
    {"tblStyle", kValue},
    {"tblpPr", kTblpPr},
    {"tblOverlap", kValue},
    {"bidiVisual", kValue},
    {"tblStyleRowBandSize", kValue},
    {"tblStyleColBandSize", kValue},
    {"tblW", kTblW},
    {"jc", kValue},
    {"tblCellSpacing", kTblCellSpacing},
    {"tblInd", kTblInd},
    {"tblBorders", kTblBorders},
    {"shd", kShd},
    {"tblLayout", kValue},
    {"tblCellMar", kTblCellMar},
    {"tblLook", kValue},
    {"tblCaption"},
    {"tblDescription"},
    {"tblPrChange"},
    {"tblPrExChange"},
};

constexpr ChildRule kRowChildren[] = {
    {"cnfStyle", kCnfStyle},
    {"divId", kValue},
    {"gridBefore", kValue},
    {"gridAfter", kValue},
    {"wBefore", kWBefore},
    {"wAfter", kWAfter},
    {"cantSplit", kValue},
    {"trHeight", kTrHeight},
    {"tblHeader", kValue},
    {"tblCellSpacing", kTblCellSpacing},
    {"jc", kValue},
    {"hidden", kValue},
    {"ins"},
    {"del"},
    {"trPrChange"},
};

constexpr ChildRule kCellChildren[] = {
    {"cnfStyle", kCnfStyle},
    {"tcW", kTcW},
    {"gridSpan", kValue},
    {"hMerge", kValue},
    {"vMerge", kValue},
    {"tcBorders", kTcBorders},
    {"shd", kShd},
    {"noWrap", kValue},
    {"tcMar", kTcMar},
    {"textDirection", kValue},
    {"tcFitText", kValue},
    {"vAlign", kValue},
    {"hideMark", kValue},
    {"headers"},
    {"cellIns"},
    {"cellDel"},
    {"cellMerge"},
    {"tcPrChange"},
};

// The sides share the type kBorder, so only the name tells one from another. The two diagonals
// must stay last, because the list for tables is cut from the front of this one.
constexpr ChildRule kCellBorders[] = {
    {"top", kBorder},
    {"start"},
    {"left", kBorder},
    {"bottom", kBorder},
    {"end"},
    {"right", kBorder},
    {"insideH", kBorder},
    {"insideV", kBorder},
    {"tl2br", kBorder},
    {"tr2bl", kBorder},
};
constexpr size_t kDiagonalCount = 2;
// Tables have no diagonal borders: of the ten entries the first eight remain, "top" to "insideV".
// An entry added after the diagonals would let "tl2br" into the table list unless kDiagonalCount
// changed with it.
constexpr ChildRules kTableBorders = ChildRules(kCellBorders).first(std::size(kCellBorders) - kDiagonalCount);

// Used for the margins of a whole table and of a single cell alike.
constexpr ChildRule kMarginSides[] = {
    {"top", kMarginSide}, {"start"}, {"left", kMarginSide}, {"bottom", kMarginSide}, {"end"}, {"right", kMarginSide},
};

constexpr ChildRule kGridChildren[] = {{"gridCol", kValue}, {"tblGridChange"}};

constexpr AttributeRule kColumnWidth{Wml("w"), UnsignedTwipsCodec{}};

}  // namespace

ChildRules TableProperties::ChildSchema() const { return kTableChildren; }
ChildRules CElementDocxTrPr::ChildSchema() const { return kRowChildren; }
ChildRules CElementDocxTcPr::ChildSchema() const { return kCellChildren; }
ChildRules CElementDocxTblBorders::ChildSchema() const { return kTableBorders; }
ChildRules CElementDocxTcBorders::ChildSchema() const { return kCellBorders; }
ChildRules CellMargins::ChildSchema() const { return kMarginSides; }
ChildRules CElementDocxTblGrid::ChildSchema() const { return kGridChildren; }

std::vector<uint32_t> CElementDocxTblGrid::ColumnWidths() const {
  std::vector<uint32_t> widths;
  for (const OwnedElement& child : Children()) {
    // Only gridCol has the type kValue in this grid, so the test passes over tblGridChange and
    // anything else that is no column.
    if (child->vnGetType() != kValue) continue;
    // "w" wins where it can be read, and "val" is the fallback. Columns with w 2000 and then only
    // val 1500 give {2000, 1500}. A column with neither still adds an entry, so that the positions
    // in the result match the columns.
    widths.push_back(child->Find(kColumnWidth).value_or(child->Get(kUnsignedTwipsVal)));
  }
  return widths;
}

}  // namespace kz
