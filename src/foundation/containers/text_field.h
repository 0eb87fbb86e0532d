#pragma once

#include <span>

#include "foundation/text/text_view.h"

namespace kz {

// Copies as much of the text as fits before a terminator.
inline void CopyToTextField(std::span<char> field, AnsiView text) {
  field[text.copy(field.data(), field.size() - 1)] = '\0';
}

inline void CopieTexte21(std::span<char, 21> field, AnsiView text) { CopyToTextField(field, text); }
inline void CopieTexte3(std::span<char, 3> field, AnsiView text) { CopyToTextField(field, text); }

}  // namespace kz
