#include <gtest/gtest.h>

#include "host/components/painter/cairo_painter.h"

namespace kz {
namespace {

// The number of separate dashes that a pen one pixel wide draws along 96 pixels.
int DashesOf(DashStyle dash) {
  cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 96, 3);
  cairo_t* context = cairo_create(pixels);
  {
    host::CairoSurface surface(context);
    CXStylo pen(1, kBlack);
    pen.dash = dash;
    CXChemin path;
    path.AjouteCommande2(0, 1.5, 96, 1.5);
    surface.StrokePath(pen, path);
  }
  cairo_destroy(context);
  cairo_surface_flush(pixels);

  const auto* row =
      reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(pixels) + cairo_image_surface_get_stride(pixels));
  int dashes = 0;
  bool inked = false;
  for (int x = 0; x < 96; ++x) {
    const bool now = (row[x] >> 24) > 0x80;
    dashes += now && !inked;
    inked = now;
  }
  cairo_surface_destroy(pixels);
  return dashes;
}

TEST(CairoDrawing, EachDashStyleHasItsOwnPattern) {
  const std::pair<DashStyle, int> cases[] = {
      {DashStyle::kSolid, 1},    {DashStyle::kDash, 24},       {DashStyle::kDot, 48},
      {DashStyle::kDashDot, 32}, {DashStyle::kDashDotDot, 36},
  };
  for (const auto& [dash, dashes] : cases) EXPECT_EQ(DashesOf(dash), dashes) << static_cast<int>(dash);
}

}  // namespace
}  // namespace kz
