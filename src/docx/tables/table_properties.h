#pragma once

#include <cstdint>
#include <vector>

#include "docx/tree/ordered_element.h"

// What a table, a row and a cell state about themselves. It is read through their formats.
namespace kz {

// Where a floating table stands, and the height of a row.
using CElementDocxTblpPr = TypedElement<ETypeNoeudDocx::kTblpPr>;
using CElementDocxTrHeight = TypedElement<ETypeNoeudDocx::kTrHeight>;

class TableProperties : public OrderedElement {
 public:
  using OrderedElement::OrderedElement;

  ChildRules ChildSchema() const override;
};

using CElementDocxTblPr = TypedElement<ETypeNoeudDocx::kTblPr, TableProperties>;
// Where one row departs from the properties of its table.
using CElementDocxTblPrEx = TypedElement<ETypeNoeudDocx::kTblPrEx, TableProperties>;

class CElementDocxTrPr final : public TypedElement<ETypeNoeudDocx::kTrPr, OrderedElement> {
 public:
  ChildRules ChildSchema() const override;
};

class CElementDocxTcPr final : public TypedElement<ETypeNoeudDocx::kTcPr, OrderedElement> {
 public:
  ChildRules ChildSchema() const override;
};

class CElementDocxTblBorders final : public TypedElement<ETypeNoeudDocx::kTblBorders, OrderedElement> {
 public:
  ChildRules ChildSchema() const override;
};

class CElementDocxTcBorders final : public TypedElement<ETypeNoeudDocx::kTcBorders, OrderedElement> {
 public:
  ChildRules ChildSchema() const override;
};

class CellMargins : public OrderedElement {
 public:
  using OrderedElement::OrderedElement;

  ChildRules ChildSchema() const override;
};

// For all the cells of a table, and for one.
using CElementDocxTblCellMar = TypedElement<ETypeNoeudDocx::kTblCellMar, CellMargins>;
using CElementDocxTcMar = TypedElement<ETypeNoeudDocx::kTcMar, CellMargins>;

// A number and its unit. It reads as 0 twips where the file says nothing else, and is saved as it was read.
class TableWidth : public CElementDocx {
 public:
  using CElementDocx::CElementDocx;
};

using CElementDocxTblW = TypedElement<ETypeNoeudDocx::kTblW, TableWidth>;
using CElementDocxTblCellSpacing = TypedElement<ETypeNoeudDocx::kTblCellSpacing, TableWidth>;
using CElementDocxTblInd = TypedElement<ETypeNoeudDocx::kTblInd, TableWidth>;
using CElementDocxWBefore = TypedElement<ETypeNoeudDocx::kWBefore, TableWidth>;
using CElementDocxWAfter = TypedElement<ETypeNoeudDocx::kWAfter, TableWidth>;
using CElementDocxTcW = TypedElement<ETypeNoeudDocx::kTcW, TableWidth>;
using CElementDocxMargeCote = TypedElement<ETypeNoeudDocx::kMarginSide, TableWidth>;

class CElementDocxTblGrid final : public TypedElement<ETypeNoeudDocx::kTblGrid> {
 public:
  // In twips. Some files give the width of a column as "val".
  std::vector<uint32_t> ColumnWidths() const;

  ChildRules ChildSchema() const override;
};

}  // namespace kz
