/*
 * Loads, decodes and scales images with gdk-pixbuf. The stream and file entry points both end in
 * Load, which runs one Reading over the bytes and stores the file, its format and its size. An
 * image that is not for drawing keeps just the encoded file, and Pixels decodes it on first need.
 * A rendered copy is the reverse: it has pixels but no file.
 */
#include "host/components/painter/image.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <string_view>

#include "foundation/streams/files.h"
#include "foundation/text/ascii.h"

namespace kz::host {
namespace {

// A loader is fed in pieces, so that it can be stopped once it knows the size.
constexpr size_t kPieceSize = 4096;

// The product is taken in 64 bits: 65536 by 65536 would overflow 32. Exactly kMaxPixels, such as
// 16384 by 8192, still fits.
bool FitsMemory(Size size) { return int64_t{size.width} * size.height <= Image::kMaxPixels; }

// One pass of a loader over a file. It keeps the pixels only when they are wanted and fit.
class Reading {
 public:
  Reading(std::span<const uint8_t> file, bool wants_pixels) : wants_pixels_(wants_pixels) {
    g_signal_connect(loader_.get(), "size-prepared", G_CALLBACK(OnSize), this);
    bool open = true;
    while (open && !file.empty() && !declined_) {
      const size_t count = std::min(file.size(), kPieceSize);
      // A write that fails closes the loader.
      open = gdk_pixbuf_loader_write(loader_.get(), file.data(), count, nullptr);
      file = file.subspan(count);
    }
    // A loader has to be closed before it is released, so the close comes ahead of the test of
    // declined_. After a failed write it is skipped, as the loader is closed already.
    complete_ = open && gdk_pixbuf_loader_close(loader_.get(), nullptr) && !declined_;
  }
  // The signal handler holds the address of this object.
  Reading(const Reading&) = delete;

  // 0 by 0 when the header could not be read.
  Size size() const { return size_; }

  // Call it only when the size is known: before the loader has recognised the file it has no
  // format to name.
  std::u16string FormatName() const {
    char* name = gdk_pixbuf_format_get_name(gdk_pixbuf_loader_get_format(loader_.get()));
    std::u16string capitals;
    for (const char letter : std::string_view(name)) capitals += ascii::ToUpper<char16_t>(letter);
    g_free(name);
    return capitals;
  }

  // Takes a reference of its own, because the loader drops its one when this Reading ends. A file
  // that broke off or was declined gives null.
  GObjectPtr<GdkPixbuf> Pixels() const {
    GdkPixbuf* pixels = complete_ ? gdk_pixbuf_loader_get_pixbuf(loader_.get()) : nullptr;
    return GObjectPtr<GdkPixbuf>(pixels ? g_object_ref(pixels) : nullptr);
  }

 private:
  // Runs inside gdk_pixbuf_loader_write, so the constructor's loop sees declined_ before it feeds
  // the next piece.
  static void OnSize(GdkPixbufLoader* loader, int width, int height, Reading* reading) {
    reading->size_ = {width, height};
    reading->declined_ = !reading->wants_pixels_ || !FitsMemory(reading->size_);
    if (reading->declined_) gdk_pixbuf_loader_set_size(loader, 0, 0);
  }

  const GObjectPtr<GdkPixbufLoader> loader_{gdk_pixbuf_loader_new()};
  const bool wants_pixels_;
  bool declined_ = false;
  bool complete_ = false;
  Size size_;
};

}  // namespace

void GObjectRelease::operator()(void* object) const { g_object_unref(object); }

// Everything is cleared first, so a failed load leaves an empty image. Without for_drawing_ a
// readable header is enough: a file damaged further on, or with too many pixels, loads here and
// gives null from Pixels later.
bool Image::Load(const CXTamponOctets& bytes, int, int) {
  encoded_ = {};
  format_.clear();
  size_ = {};
  const Reading reading(bytes.Bytes(), for_drawing_);
  pixels_ = reading.Pixels();
  if (reading.size() == Size() || (for_drawing_ && !pixels_)) return false;

  encoded_ = bytes;
  format_ = reading.FormatName();
  size_ = reading.size();
  return true;
}

bool Image::LoadFromStream(CXFlux& stream) {
  CXChaineAnsi file;
  return ReadWholeStream(stream, file) && Load(CXTamponOctets(file.bytes()), kLoadOptions, 0);
}

bool Image::LoadByName(TextView name, IContexteProprieteVM*) {
  CXChaineAnsi file;
  return bChargeFichier(name, file) && Load(CXTamponOctets(file.bytes()), kLoadOptions, 0);
}

// The size is checked before Pixels, so a refused size costs no decoding.
Ref<IImageHote> Image::RenderedCopy(Counted*, Size size, int, int) {
  if (size.width <= 0 || size.height <= 0 || !FitsMemory(size) || !Pixels()) return nullptr;
  auto copy = MakeRef<Image>(true);
  copy->pixels_.reset(gdk_pixbuf_scale_simple(Pixels(), size.width, size.height, GDK_INTERP_BILINEAR));
  if (!copy->pixels_) return nullptr;
  copy->format_ = format_;
  copy->size_ = size;
  return copy;
}

// The result is kept for later calls. A failed decoding is not, and the next call tries again.
GdkPixbuf* Image::Pixels() {
  if (!pixels_ && !Encoded().empty()) pixels_ = Reading(Encoded(), true).Pixels();
  return pixels_.get();
}

}  // namespace kz::host
