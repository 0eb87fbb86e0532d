#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "docx/api/host_image.h"
#include "scheduling/api/resource_row.h"

using GdkPixbuf = struct _GdkPixbuf;

namespace kz::host {

struct GObjectRelease {
  void operator()(void* object) const;
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

// An image in any format that gdk-pixbuf reads.
class Image final : public IImageHote, public IResourceImage {
 public:
  // A few bytes of file can declare more pixels than there is memory for. Such an image is never decoded.
  static constexpr int64_t kMaxPixels = 1 << 27;

  // An image for drawing is decoded as it loads, so that a damaged file fails then. Any other reads only the header.
  explicit Image(bool for_drawing) : for_drawing_(for_drawing) {}

  bool Load(const CXTamponOctets& bytes, int options, int flag) override;
  std::u16string_view FormatName() const override { return format_; }
  int32_t Width() const override { return size_.width; }
  int32_t Height() const override { return size_.height; }
  Ref<IImageHote> RenderedCopy(Counted* surface, Size size, int first_flag, int second_flag) override;
  bool LoadFromStream(CXFlux& stream) override;
  // The name is a path.
  bool LoadByName(TextView name, IContexteProprieteVM* vm) override;

  // Eight bits a channel, RGB or RGBA, not premultiplied. Lent; null when the image is empty or cannot be decoded.
  GdkPixbuf* Pixels();
  // The file that was loaded; empty for a rendered copy.
  std::span<const uint8_t> Encoded() const { return encoded_.Bytes(); }

 private:
  bool for_drawing_;
  CXTamponOctets encoded_;
  std::u16string format_;
  Size size_;
  GObjectPtr<GdkPixbuf> pixels_;
};

}  // namespace kz::host
