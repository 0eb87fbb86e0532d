/*
 * Loads small GIFs built in memory, and damaged files, into the host's image and checks what it
 * reports. Most tests run once for measuring and once for drawing, since the constructor's flag
 * decides whether a huge image is accepted. Results are read through the image's size, its pixels
 * and a scaled copy.
 */
#include "host/components/painter/image.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <string>

namespace kz {
namespace {

using namespace std::string_literals;

// One red pixel, in a frame of that many pixels each way.
std::string RedGif(uint16_t side = 1) {
  // GIF stores lengths low byte first: 20000 is 0x4E20, so the bytes are 0x20, 0x4E.
  const std::string length = {static_cast<char>(side), static_cast<char>(side >> 8)};
  // The s suffix keeps the zero bytes; a plain literal would end at the first one.
  return "GIF89a" + length + length + "\x80\0\0\xFF\0\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0;"s;
}

bool Load(host::Image& image, const std::string& file) {
  const CXTamponOctets bytes({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
  return image.Load(bytes, IImageHote::kLoadOptions, 0);
}

TEST(HostImage, ReadsFactsAndPixels) {
  for (const bool for_drawing : {false, true}) {
    host::Image image(for_drawing);
    ASSERT_TRUE(Load(image, RedGif()));
    EXPECT_EQ(image.FormatName(), u"GIF");
    EXPECT_EQ(image.Width(), 1);

    const auto copy = RefCast<host::Image>(image.RenderedCopy(nullptr, {3, 2}, 0, 0));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Height(), 2);
    EXPECT_EQ(gdk_pixbuf_get_width(copy->Pixels()), 3);
    EXPECT_EQ(gdk_pixbuf_read_pixels(copy->Pixels())[0], 0xFF);
    // A copy with no width is refused with null.
    EXPECT_FALSE(image.RenderedCopy(nullptr, {0, 2}, 0, 0));
  }
}

TEST(HostImage, AFailedLoadLeavesItEmpty) {
  for (const std::string& file :
       {""s, "GIF89a"s, std::string(10000, 'x'), "\x89PNG\r\n\x1A\n" + std::string(9000, 'x')}) {
    for (const bool for_drawing : {false, true}) {
      host::Image image(for_drawing);
      // A good image goes in first, so that anything left over from it would show after the failed
      // load.
      ASSERT_TRUE(Load(image, RedGif()));
      EXPECT_FALSE(Load(image, file));
      EXPECT_EQ(image.Width(), 0);
      EXPECT_EQ(image.Pixels(), nullptr);
    }
  }
}

TEST(HostImage, MeasuresAHugeImageAndNeverDecodesIt) {
  host::Image measured(false);
  ASSERT_TRUE(Load(measured, RedGif(20000)));
  EXPECT_EQ(measured.Height(), 20000);
  // Decoded, 20000 by 20000 would be 400 million pixels, so measuring reports the size and leaves
  // the pixels null.
  EXPECT_EQ(measured.Pixels(), nullptr);

  host::Image drawn(true);
  EXPECT_FALSE(Load(drawn, RedGif(20000)));
}

}  // namespace
}  // namespace kz
