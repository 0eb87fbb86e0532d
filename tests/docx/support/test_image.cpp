/*
 * Paints a pixel buffer in one colour and returns it encoded in the asked format.
 */
#include "tests/docx/support/test_image.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "host/components/painter/image.h"

namespace kz {

std::string TestImage(int width, int height, const char* format, uint32_t rgb) {
  const host::GObjectPtr<GdkPixbuf> pixels(gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, width, height));
  // The fill colour is RGBA, so 0x3366CC becomes 0x3366CC00; without an alpha channel the low byte
  // is ignored.
  gdk_pixbuf_fill(pixels.get(), rgb << 8);
  char* buffer = nullptr;
  gsize size = 0;
  gdk_pixbuf_save_to_buffer(pixels.get(), &buffer, &size, format, nullptr, nullptr);
  std::string file(buffer, size);
  g_free(buffer);
  return file;
}

}  // namespace kz
