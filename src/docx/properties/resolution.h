#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "docx/properties/paragraph_properties.h"
#include "docx/properties/run_properties.h"

// Where a formatting property comes from. Each function answers the first properties element of a chain that states the
// property, or null. Nothing is remembered, so an edit shows at once. A chain of styles that loops is left, as if it
// ended.
namespace kz {

enum class TableProperty : uint32_t { kAny = 0, kBorders = 1, kShading = 2 };
enum class RowProperty : uint32_t { kAny = 0, kHeight = 1 };
enum class CellProperty : uint32_t { kAny = 0, kWidth = 1, kBorders = 2, kShading = 3 };

// A property, and the element it is asked of.
template <class Property>
struct CRequeteProprieteDocx {
  Property code;
  CElementDocx& start;
};

// The paragraph, its list level, its style and those it is based on (each with its list level), the document defaults.
// kOwnProperties answers the paragraph's own, which it creates when there are none.
CElementDocxPPr* WmlResolveProperty(CRequeteProprieteDocx<EProprieteParagrapheDocx> query);
// The same walk for one part of the spacing. Asked for kSpacing, the walk stops at the nearest spacing of any kind,
// which may leave some parts to the elements beyond it.
CElementDocxPPr* ResolveSpacing(SpacingPart part, CElementDocx& start);
// The tab stops in force, by position. Each element of the chain that has stops, from the far end, adds its own: one
// takes the place of a stop at the same position, and a clear entry takes that stop away without becoming one.
std::vector<const ITabulationDocx*> ResolveTabStops(CElementDocx& start);

// The run and its character styles, the paragraph's styles, the document defaults.
// A paragraph starts with the properties of its mark, and a numbering reference with those of its list level.
CElementDocxRPr* WmlResolveRunProperty(CRequeteProprieteDocx<EProprieteRunDocx> query);
// The same for every property, by code, in one walk.
std::array<const CElementDocxRPr*, kRunPropertyCount> ResolveAllRunProperties(CElementDocx& start);

// The tblPr of the table or of its styles. Rows and cells inherit nothing: they answer their own trPr and tcPr.
CElementDocx* WmlResolveTableProperty(CRequeteProprieteDocx<TableProperty> query);
CElementDocx* WmlResolveRowProperty(CRequeteProprieteDocx<RowProperty> query);
CElementDocx* WmlResolveCellProperty(CRequeteProprieteDocx<CellProperty> query);

}  // namespace kz
