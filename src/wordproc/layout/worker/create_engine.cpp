#include "wordproc/context/layout_engine.h"

namespace kz {

Ref<ILayoutEngine> CreateLayoutEngine(IContexteDocument&) { return nullptr; }

}  // namespace kz
