#pragma once

#include "foundation/core/ref.h"

namespace kz {

// The tasks, the links and the working time of a Gantt chart.
class IModeleGantt : public virtual Counted {};

}  // namespace kz
