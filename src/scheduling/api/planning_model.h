#pragma once

#include "foundation/core/ref.h"

namespace kz {

// The resources and the time scale of a planning, a timeline or a Gantt chart.
class IModelePlanning : public virtual Counted {};

}  // namespace kz
