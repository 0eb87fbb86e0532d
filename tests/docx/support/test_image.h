#pragma once

#include <cstdint>
#include <string>

namespace kz {

// The file of an image of one colour, 0xRRGGBB. The format is "png", "jpeg" or "bmp".
std::string TestImage(int width, int height, const char* format = "png", uint32_t rgb = 0x3366CC);

}  // namespace kz
