#pragma once

#include <cstdint>

namespace kz {

// 0x00BBGGRR, or one of the reserved values below.
using Color = uint32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kNoColor = 0xFF000000;
inline constexpr Color kTransparentColor = 0xFFFFFFFF;
inline constexpr Color kAutomaticColor = 0xFF000001;

inline constexpr uint8_t kOpaque = 0xFF;

constexpr Color Rgb(uint8_t red, uint8_t green, uint8_t blue) { return red | green << 8 | blue << 16; }
constexpr uint8_t RedOf(Color color) { return color & 0xFF; }
constexpr uint8_t GreenOf(Color color) { return color >> 8 & 0xFF; }
constexpr uint8_t BlueOf(Color color) { return color >> 16 & 0xFF; }

// Whether nothing is to be painted.
constexpr bool bCouleurAucune(Color color) { return color == kNoColor || color == kTransparentColor; }
// Whether this is a real colour and not a reserved value.
constexpr bool bCouleurValide(Color color) { return color <= kWhite; }
constexpr Color nCouleurOuBlanc(Color color) { return bCouleurValide(color) ? color : kWhite; }

}  // namespace kz
