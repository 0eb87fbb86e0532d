#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// Which pixels a brush inks in a square of 32 pixels: a row for each line of the square, 'x' for ink.
std::vector<std::string> InkOf(const CXPinceau& brush) {
  constexpr int kSide = 32;
  cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
  cairo_t* context = cairo_create(pixels);
  {
    host::CairoSurface surface(context);
    surface.FillRectangle(brush, {0, 0, kSide, kSide});
  }
  cairo_destroy(context);
  cairo_surface_flush(pixels);
  std::vector<std::string> rows;
  for (int y = 0; y < kSide; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(pixels) +
                                                        y * cairo_image_surface_get_stride(pixels));
    std::string& ink = rows.emplace_back();
    for (int x = 0; x < kSide; ++x) ink += (row[x] >> 24) > 0x80 ? 'x' : '.';
  }
  cairo_surface_destroy(pixels);
  return rows;
}

// A brush of hatches draws lines a pixel wide, eight pixels apart, and leaves the rest of the rectangle as it was.
TEST(CairoDrawing, HatchesAreLinesAcrossTheRectangle) {
  const auto inked = [](const std::vector<std::string>& rows, int x, int y) { return rows[y][x] == 'x'; };
  const struct {
    BrushPattern pattern;
    // Whether the pixels at these places, from the top left one, are inked.
    bool row_start, column_start, rising, falling;
  } cases[] = {
      {BrushPattern::kHorizontal, true, false, false, false},
      {BrushPattern::kVertical, false, true, false, false},
      {BrushPattern::kCross, true, true, false, false},
      {BrushPattern::kDiagonal, false, false, true, false},
      {BrushPattern::kReverseDiagonal, false, false, false, true},
      {BrushPattern::kDiagonalCross, false, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pattern));
    CXPinceau brush(kBlack);
    brush.type = BrushType::kPatterned;
    brush.pattern = c.pattern;
    const std::vector<std::string> rows = InkOf(brush);
    int ink = 0;
    for (const std::string& row : rows) ink += static_cast<int>(std::ranges::count(row, 'x'));
    // At most a pixel in four, for the two directions of a cross.
    EXPECT_GT(ink, 0);
    EXPECT_LE(ink, 32 * 32 / 4);
    // Along a row, down a column, and on each diagonal through a pixel of the grid.
    EXPECT_EQ(inked(rows, 5, 8) && inked(rows, 30, 8), c.row_start);
    EXPECT_EQ(inked(rows, 8, 5) && inked(rows, 8, 30), c.column_start);
    EXPECT_EQ(inked(rows, 3, 12) && inked(rows, 12, 3) && inked(rows, 20, 27), c.rising);
    EXPECT_EQ(inked(rows, 3, 3) && inked(rows, 20, 20) && inked(rows, 27, 3), c.falling);
  }
  // A plain brush of the patterned type fills the rectangle.
  CXPinceau plain(kBlack);
  plain.type = BrushType::kPatterned;
  for (const std::string& row : InkOf(plain)) EXPECT_EQ(row, std::string(32, 'x'));
}

}  // namespace
}  // namespace kz
