#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kz::host {

// That of the fonts of symbols, whose characters Unicode keeps in its private area.
inline constexpr int32_t kSymbolCodePage = 42;

// The code page of a font's character set; nothing for one that follows the document's.
std::optional<int32_t> CodePageOfCharacterSet(int32_t character_set);

// An unknown code page is read as Windows-1252.
std::u16string DecodeBytes(std::string_view bytes, int32_t code_page);

}  // namespace kz::host
