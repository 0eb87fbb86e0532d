#pragma once

#include "pivot/api/position.h"
#include "pivot/dimensions/axis_element.h"

// Between positions, which name their dimensions, and paths over a list of elements.

namespace kz {

// The path has a position for every element, and owns its values.
CTupleValeursTCD PathOfPosition(ElementSpan list, const ITcdPosition& position, INomsDimensions& names);

// Gives the position an entry for each value of the path.
void FillPosition(ElementSpan list, const CTupleValeursTCD& path, INomsDimensions& names, ITcdPosition& position);

}  // namespace kz
