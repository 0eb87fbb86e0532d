#pragma once

#include <string_view>

#include "docx/document/document.h"
#include "foundation/errors/error.h"

namespace kz {

// Goes by the extension alone, in any case.
bool bEstFichierRtf(std::u16string_view path);

// Has the host's RTF component fill a closed model from a file. A failure leaves the model closed.
bool ImporteRtf(CDocumentDocx& model, std::u16string_view path, CXError& error);

}  // namespace kz
