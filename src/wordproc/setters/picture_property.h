#pragma once

#include <cstdint>

#include "component/value/value.h"
#include "docx/pictures/placement.h"

namespace kz {

// The image is a buffer. The others are integers: micrometres, or a WrapMode.
enum class PictureProperty : int32_t {
  kWidth = 0,
  kHeight = 1,
  kHorizontalOffset = 2,
  kVerticalOffset = 3,
  kWrapMode = 4,
  kImage = 5,
};

CXValeur ReadProperty(const IPlacementImageDocx& picture, PictureProperty property);

// Records nothing. It answers false, and changes nothing, for the value that the picture has, for a negative size, for
// an unknown wrap mode, and for bytes that the picture does not take as an image.
bool WriteProperty(IPlacementImageDocx& picture, PictureProperty property, const CXValeur& value);

}  // namespace kz
