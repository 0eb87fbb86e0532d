#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/archive/byte_block.h"
#include "foundation/core/ref.h"
#include "foundation/drawing/geometry.h"

namespace kz {

// An image of the host's painter, which hands it out empty. One thread uses it at a time.
class IImageHote : public virtual Counted {
 public:
  // The options of every load that the module asks for. Their meaning is the painter's.
  static constexpr int kLoadOptions = 3;

  // Reads the bytes of an image file. After a failure the image is empty.
  virtual bool Load(const CXTamponOctets& bytes, int options, int flag) = 0;
  // Such as "GIF", "PNG" or "JPEG", in any case.
  virtual std::u16string_view FormatName() const = 0;
  // In pixels.
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;
  // The image rendered for a drawing surface at a size in pixels, or null.
  virtual Ref<IImageHote> RenderedCopy(Counted* surface, Size size, int first_flag, int second_flag) = 0;
};

}  // namespace kz
