#pragma once

#include <cstdint>

// What the flags of the text service do to one UTF-16 unit. No locale changes it.
namespace kz::host {

// Applies kMapStripAccents, then kMapLowerCase or else kMapUpperCase.
char16_t MapUnit(uint32_t flags, char16_t unit);

// Whether kMapDropPunctuation drops the unit: white space, controls, punctuation, and the symbols of ASCII.
bool IsSpaceOrPunctuation(char16_t unit);

}  // namespace kz::host
