#pragma once

#include <cstdint>
#include <string>

namespace kz {

// A colour, red in the low byte, as the painter's commands name it: one letter for the sixteen basic colours and the
// two special ones, else "RVB(red,green,blue)".
std::u16string CouleurVersTexte(uint32_t colour);

}  // namespace kz
