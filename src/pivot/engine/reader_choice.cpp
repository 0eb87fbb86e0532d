#include "pivot/engine/reader_choice.h"

namespace kz {

Ref<CLecteurTableFait> ChooseReader(const CubeSetup&, ElementSpan) { return nullptr; }

}  // namespace kz
