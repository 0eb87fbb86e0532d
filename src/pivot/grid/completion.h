#pragma once

#include <functional>

#include "pivot/grid/header.h"

namespace kz {

// Finds the lines that the groups of a header lack at one level, below the first: for a date, every period inside the
// group's own; otherwise every value that the level has anywhere in the header. Collapsed groups and marked lines stay
// as they are. `add` may add the line to the header; when it answers false the search ends, and answers false.
bool ForEachMissingLine(const CEnteteAxeTCD& header, int level, const std::function<bool(CTableauValeursTCD)>& add);

}  // namespace kz
