#pragma once

#include <string_view>

namespace kz {

// The theme part of a new document, in UTF-8.
extern const std::string_view gszThemeParDefaut;

}  // namespace kz
