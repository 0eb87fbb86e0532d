#pragma once

namespace kz {

// Whether the character is a letter of any script, whatever the locale of the process. A surrogate is not.
bool IsLetter(char16_t character);

}  // namespace kz
