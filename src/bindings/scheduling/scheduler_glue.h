#pragma once

#include "bindings/glue/function_stubs.h"
#include "scheduling/functions/scheduler_functions.h"

namespace kz::glue {

// What the rows of the scheduler families call, and the day count that a display mode takes when it is left out.
using Functions = CProxyFonctionsModeles;
inline constexpr int32_t kDaysOmitted = Functions::kDaysOmitted;

}  // namespace kz::glue
