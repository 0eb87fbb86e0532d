#include "docx/properties/table_formats.h"

#include "docx/codecs/one_value.h"
#include "docx/properties/resolution.h"

namespace kz {
namespace {

// By BorderSide. A table has no diagonals.
constexpr std::string_view kCellSides[] = {"top", "bottom", "left", "right", "insideH", "insideV", "tl2br", "tr2bl"};
constexpr auto kTableSides = std::span(kCellSides).first(static_cast<size_t>(BorderSide::kTopLeftToBottomRight));

constexpr ChildValue kRowHeight{"trHeight", kUnsignedTwipsVal};
constexpr ChildValue kRowHeightRule{"trHeight", AttributeRule{Wml("hRule"), kHeightRuleCodec}};
constexpr ChildValue kCellWidth{"tcW", AttributeRule{Wml("w"), IntegerCodec<uint32_t>{}}};
constexpr ChildValue kCellWidthType{"tcW", AttributeRule{Wml("type"), kTableWidthTypeCodec, TableWidthType::kDxa},
                                    TableWidthType::kAuto};
constexpr double kWidthUnitsPerPercent = 50;

CElementDocx* Source(const IFormatTableauDocx& table, TableProperty property) {
  return WmlResolveTableProperty({property, *table.vpclGetElement()});
}

CElementDocx* Source(const IFormatLigneDocx& row, RowProperty property) {
  return WmlResolveRowProperty({property, *row.vpclGetElement()});
}

CElementDocx* Source(const IFormatCelluleDocx& cell, CellProperty property) {
  return WmlResolveCellProperty({property, *cell.vpclGetElement()});
}

CElementDocx* ChildOf(const CElementDocx* properties, std::string_view name) {
  return properties ? properties->Child(name) : nullptr;
}

IOmbrageDocx* ShadingOf(const CElementDocx* properties) {
  return properties ? properties->LastChild<CElementDocxShd>() : nullptr;
}

}  // namespace

IBordureDocx* IFormatTableauDocx::vpiGetBordure(BorderSide side) const {
  return FindBorder(ChildOf(Source(*this, TableProperty::kBorders), "tblBorders"), kTableSides, side);
}

IOmbrageDocx* IFormatTableauDocx::vpiGetOmbrage() const { return ShadingOf(Source(*this, TableProperty::kShading)); }

HeightRule IFormatLigneDocx::vnGetRegleHauteur() const {
  const CElementDocx* properties = Source(*this, RowProperty::kHeight);
  return kRowHeightRule.Find(properties)
      .value_or(kRowHeight.Find(properties) ? HeightRule::kAtLeast : HeightRule::kAuto);
}

int32_t IFormatLigneDocx::vnGetHauteur() const {
  return TwipsToMicrometres(kRowHeight.Get(Source(*this, RowProperty::kHeight)));
}

TableWidthType IFormatCelluleDocx::vnGetTypeLargeur() const {
  return kCellWidthType.Get(Source(*this, CellProperty::kWidth));
}

int32_t IFormatCelluleDocx::vnGetLargeur() const {
  return TwipsToMicrometres(kCellWidth.Get(Source(*this, CellProperty::kWidth)));
}

double IFormatCelluleDocx::vdGetLargeurPourcent() const {
  return kCellWidth.Get(Source(*this, CellProperty::kWidth)) / kWidthUnitsPerPercent;
}

IBordureDocx* IFormatCelluleDocx::vpiGetBordure(BorderSide side) const {
  return FindBorder(ChildOf(Source(*this, CellProperty::kBorders), "tcBorders"), kCellSides, side);
}

IOmbrageDocx* IFormatCelluleDocx::vpiGetOmbrage() const { return ShadingOf(Source(*this, CellProperty::kShading)); }

}  // namespace kz
