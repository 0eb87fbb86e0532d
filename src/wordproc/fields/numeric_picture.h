#pragma once

#include "component/value/value.h"
#include "wordproc/fields/result_writer.h"

namespace kz {

// Writes a number as one value, through the field's numeric picture: up to three sections, "positive;negative;zero".
// Without a picture the number is written as it is.
//
//   0  #  x   a digit; where the number has none, a zero, a space, and a zero or (among decimals) nothing.
//             When the first of them is an x, the digits that have no place are dropped.
//   ,  .      the decimal and the grouping separator of the field's language, whichever those are
//   +  -      the sign; for a number that is not negative, a plus and a space
//   '...'     text, like any other character
bool bFormatImageNumerique(ResultWriter& result, const CXValeur& value);

}  // namespace kz
