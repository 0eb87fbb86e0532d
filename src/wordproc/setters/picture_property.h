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

// For every property but the image. Nothing is checked or recorded.
int32_t ReadNumber(const IPlacementImageDocx& picture, PictureProperty property);
void StoreNumber(IPlacementImageDocx& picture, PictureProperty property, int32_t number);

CXValeur ReadProperty(const IPlacementImageDocx& picture, PictureProperty property);

// The value converted to the property's type, as far as the VM can. It then shares nothing that may change.
CXValeur AsPropertyValue(PictureProperty property, CXValeur value);

// Records nothing. It answers false, and changes nothing, for the value that the picture has, for a negative size, for
// an unknown wrap mode, and for bytes that the picture does not take as an image.
bool WriteProperty(IPlacementImageDocx& picture, PictureProperty property, const CXValeur& value);

}  // namespace kz
