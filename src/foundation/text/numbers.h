#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/text/text_view.h"

namespace kz {

// The decimal number that a text starts with, after any white space, read in the C locale. The exponent may be marked
// by D as well as by E. A text that starts with a letter or with 0x reads as 0. `end` gets the count of bytes read.
double dTexteVersReel(TextView text);
double dTexteVersReelA(AnsiView text, size_t* end = nullptr);

// The decimal digits of a value, after a minus sign when it is negative.
std::u16string EntierVersTexte(int64_t value);
// The same with a terminator, into room for kIntegerTextCapacity characters.
inline constexpr int kIntegerTextCapacity = 21;
void EntierVersTexte(char16_t* destination, int64_t value);

}  // namespace kz
