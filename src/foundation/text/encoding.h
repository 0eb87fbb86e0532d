#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/text/text_view.h"

// Conversions between UTF-16 and the 8-bit encodings. Bad UTF-8 and lone surrogates become U+FFFD.
namespace kz {

inline constexpr uint32_t kCodePage1252 = 1252;
inline constexpr uint32_t kCodePageUtf8 = 65001;
inline constexpr char16_t kReplacementCharacter = 0xFFFD;

constexpr bool bEstAscii(char byte) { return (byte & 0x80) == 0; }
constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

std::u16string Utf8ToUtf16(AnsiView bytes);
std::string Utf16ToUtf8(TextView text);
bool IsValidUtf8(AnsiView bytes);

std::u16string Cp1252ToUtf16(AnsiView bytes);
// A character that the code page lacks becomes '?'.
std::string Utf16ToCp1252(TextView text);

// Nothing for a code page other than the two above.
std::optional<std::u16string> DecodeCodePage(AnsiView bytes, uint32_t code_page);
std::optional<std::string> EncodeCodePage(TextView text, uint32_t code_page);

// For a caller with a buffer of its own: the size of a conversion, and the conversion, which answers that size and
// writes no terminator.
size_t Utf16Length(AnsiView utf8);
size_t DecodeUtf8(AnsiView utf8, char16_t* destination);
size_t Utf8Length(TextView text);
size_t EncodeUtf8(TextView text, char* destination);

// The five bytes that Windows-1252 leaves unassigned stand for the code point of the same value.
char16_t nCaractere1252(char byte);
std::optional<char> ToCp1252(char16_t character);
// Converts until the source ends or the destination is full, and answers the characters written. With a length of
// kWholeText the terminator is converted too. Without a destination or a capacity, answers the room needed.
int nConvertit1252(const char* source, int length, char16_t* destination, int capacity);

}  // namespace kz
