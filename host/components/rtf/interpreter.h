#pragma once

#include <string_view>

#include "wordproc/api/rtf_parser.h"

namespace kz::host {

// Puts the body text of an RTF file, with its simpler formats, into a model that is open. Table cells and the results
// of fields come as plain text; pictures, notes, headers, styles, and hidden or deleted text are left out. Of a damaged
// file it keeps what can be read.
void InterpretRtf(std::string_view bytes, IImportedModel& model);

}  // namespace kz::host
