#pragma once

#include <string_view>

// Documents written on their own platform set bullets and signs in two fonts of symbols whose characters are not
// those of Unicode: a run in such a font holds the font's own codes, in U+F020 to U+F0FF or in U+0020 to U+00FF. No
// installed font draws them under those codes, so the painter shows and measures the Unicode character that each
// one stands for, and the document keeps its own.
namespace kz::host {

enum class SymbolEncoding { kNone, kSymbol, kWingdings };

// The encoding of a face, by its name in any case.
SymbolEncoding EncodingOfFace(std::u16string_view face);

// The installed faces that draw the characters of an encoding, as a list of families, whichever font may answer to
// the encoding's own name here; null for kNone.
const char* ShowingFaces(SymbolEncoding encoding);

// The character that a code shows in that encoding; the code itself where the encoding has nothing for it.
char32_t ShownCharacter(SymbolEncoding encoding, char16_t code);

}  // namespace kz::host
