#include <gtest/gtest.h>

#include "host/components/painter/cairo_painter.h"

namespace kz {
namespace {

// Whatever the fonts installed, a hit on either half of a character outside the first plane lands before or after it.
TEST(CairoText, AHitNeverSplitsASurrogatePair) {
  host::CairoSurface surface;
  const Ref<IFont> font = surface.CreateFont();
  font->SetDescription({.face = u"Liberation Sans", .height = -16});
  const std::u16string text = u"a\U0001F600b";
  const Ref<ITextObject> measured = surface.MeasureText(*font, text, false);
  const double left = measured->XOfOffset(1);
  const double right = measured->XOfOffset(3);
  ASSERT_LT(left, right);
  const auto position = [&](double x) {
    const ITextObject::Hit hit = measured->OffsetUnderX(x);
    return hit.offset + hit.trailing;
  };
  EXPECT_EQ(position(left + (right - left) / 4), 1);
  EXPECT_EQ(position(right - (right - left) / 4), 3);
  EXPECT_EQ(position(right + 0.5), 3);
}

}  // namespace
}  // namespace kz
