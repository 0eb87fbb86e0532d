#pragma once

#include <cstdint>
#include <vector>

#include "pivot/api/engine.h"
#include "pivot/dimensions/axis_element.h"
#include "pivot/measures/measure.h"

namespace kz {

struct ItemName {
  CXTexte file;
  CXTexte item;
};

// All that an engine calculates from. The host's objects are lent, and any of them may be null.
struct CubeSetup {
  IContexteNXDB* database = nullptr;
  IContexteSourceVM* source_context = nullptr;
  Counted* value_context = nullptr;
  CXTexte source;
  // In the host's order; a calculation has its own.
  ElementList elements;
  MeasureList measures;
  // What the row filter is shown, in order.
  std::vector<ItemName> filter_items;
  uint64_t row_limit = kNoRowLimit;
  IFiltreLignes* row_filter = nullptr;
  IRecepteurProgression* progress = nullptr;
  IFiltreElements* element_filter = nullptr;
};

}  // namespace kz
