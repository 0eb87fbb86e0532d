#pragma once

#include <cstdint>

#include "component/value/value.h"
#include "wordproc/fields/result_writer.h"

namespace kz {

// Writes a number as one value: in the field's number style, or else through its numeric picture. Fails when the style
// has no text for the number, and when the host lacks a service that is needed.
bool bFormatNombreChamp(ResultWriter& result, const CXValeur& value);

// A real is rounded half up. Fails when the value is no number.
bool bEntierDeValeur(const CXValeur& value, int64_t& integer);

}  // namespace kz
