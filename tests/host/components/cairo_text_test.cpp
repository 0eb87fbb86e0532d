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

// Lines are counted in the cell of a face, which is taller than its em: with the em alone, a page of text set in a face
// with a large cell holds a sixth more lines than the document's author saw.

TEST(CairoText, AFontsHeightIsItsWholeCell) {
  host::CairoSurface surface;
  for (const std::u16string_view face : {u"Carlito", u"Liberation Sans", u"Caladea"}) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(face)));
    const Ref<IFont> font = surface.CreateFont();
    font->SetDescription({.face = std::u16string(face), .height = -15});
    const FontMetrics metrics = font->Metrics(nullptr);
    EXPECT_EQ(metrics.height, metrics.ascent + metrics.descent);
    EXPECT_GE(metrics.height + metrics.external_leading, 16.5);
    EXPECT_GT(metrics.ascent, 3 * metrics.descent);
  }
}

}  // namespace
}  // namespace kz
