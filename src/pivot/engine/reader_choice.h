#pragma once

#include "pivot/readers/reader.h"

namespace kz {

// The reader of a program's variable, of one file, or else of a query over linked files.
Ref<CLecteurTableFait> ChooseReader(const CubeSetup& setup, ElementSpan elements);

}  // namespace kz
