#pragma once

#include "bindings/glue/function_stubs.h"

namespace kz::glue {

// The row of a function that sets working hours: after the control and the leading parameters come a start
// and an end, a second start and end that may be left out, and a weekday that may be left out (0 when it is).
template <auto kBody, uint32_t... kLeading>
constexpr FunctionRow WorkingHoursRow(uint32_t number, uint32_t flags) {
  using namespace code;
  return {number,
          0x81,
          flags,
          {Overload<kNoResult, kControl, kLeading..., kText83, kText83>().template Calls<kBody, nullptr, nullptr, 0>(),
           Overload<kNoResult, kControl, kLeading..., kText83, kText83, kText83>().template Calls<kBody, nullptr, 0>(),
           Overload<kNoResult, kControl, kLeading..., kText83, kText83, kText83, kText83>().template Calls<kBody, 0>(),
           Overload<kNoResult, kControl, kLeading..., kText83, kText83, kText83, kText83, kInteger>()
               .template Calls<kBody>()}};
}

}  // namespace kz::glue
