#pragma once

#include <cstdint>

namespace kz {

// A text argument in the form in which the caller holds it.
struct AnyText {
  // Ended by a zero; null is the empty text.
  const void* text = nullptr;
  // The type code of the value, which tells the width of the characters.
  uint16_t type = 0;
};

}  // namespace kz
