#include "wordproc/editing/field_refresh.h"

namespace kz {

uint32_t RefreshFields(IContexteDocument&, uint32_t, std::optional<TextSpan>) { return 0; }

}  // namespace kz
