#pragma once

#include "component/value/vm_callbacks.h"

namespace kz::host {

// The VM's conversions. Whatever is not listed, and whatever does not fit its new type, answers kValueUnsupported.
//
//   numbers, booleans, durations   to one another, and to and from texts with "." as the point
//   texts, characters, buffers     to one another; 8-bit text is Windows-1252
//   dates and times                to one another, and to and from texts of digits
//   a text record                  to a buffer of its bytes
//   the empty value                to the initial value of any type
ConversionCallback Convert;
EndConversionCallback EndConversion;

}  // namespace kz::host
