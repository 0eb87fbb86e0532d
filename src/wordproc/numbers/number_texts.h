#pragma once

#include <cstdint>
#include <string>

// Numbers as letters and as Roman numerals. Zero is one space, and a number that has no text gives an empty one.
namespace kz {

// Any other value counts as kLower.
enum class LetterCase : int32_t { kCapitalized = 0, kLower = 1, kUpper = 2 };

// The largest number of Roman numerals, which would take a thousand letters and more.
inline constexpr int64_t kLargestRomanNumber = 32767;
// The largest number of letters, which take 4096 of them. No line holds more, and a list's start value in a file could
// otherwise ask every label of the list for millions.
inline constexpr int64_t kLargestLetterNumber = 26 * 4096;

// a to z, then aa to zz, aaa...
std::u16string NombreEnLettres(int64_t number, LetterCase letter_case);
std::u16string NombreEnRomain(int64_t number, LetterCase letter_case);

}  // namespace kz
