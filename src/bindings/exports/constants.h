#pragma once

#include <span>

#include "component/descriptor/function_descriptor.h"

namespace kz::glue {

// The constants of the language, in order of number.
std::span<const DescripteurConstanteVM> Constants();

}  // namespace kz::glue
