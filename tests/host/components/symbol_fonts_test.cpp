#include "host/components/painter/symbol_fonts.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/text/encoding.h"
#include "host/components/painter/cairo_painter.h"

namespace kz {
namespace {

using host::SymbolEncoding;

TEST(SymbolFonts, CodesShowTheCharactersOfTheirFont) {
  const struct {
    std::u16string_view face;
    char16_t code;
    char32_t shown;
  } cases[] = {
      {u"Symbol", 0xF0B7, U'•'},
      {u"Symbol", 0xF061, U'α'},
      {u"Symbol", 0xF0A8, U'♦'},
      // The font answers the codes of the first page too.
      {u"Symbol", 0x00B7, U'•'},
      {u"Symbol", u'p', U'π'},
      {u"Wingdings", 0xF0A7, U'▪'},
      {u"Wingdings", 0xF0D8, U'➢'},
      {u"Wingdings", 0xF0FC, U'✓'},
      {u"Wingdings", 0xF076, U'❖'},
      {u"Wingdings", 0xF030, U'\U0001F4C1'},
      {u"wingdings", 0xF06E, U'■'},
      {u"SYMBOL", 0xF0B7, U'•'},
      // Codes that the font leaves empty, and those outside its range, are kept.
      {u"Symbol", 0xF080, 0xF080},
      {u"Wingdings", 0xF0FF, 0xF0FF},
      {u"Symbol", 0xF01F, 0xF01F},
      {u"Symbol", 0xF100, 0xF100},
      {u"Symbol", u'\t', u'\t'},
      // Other fonts show their characters as they are, those of other fonts of symbols too.
      {u"Arial", 0xF0B7, 0xF0B7},
      {u"Symbols", 0xF0B7, 0xF0B7},
      {u"Wingdings 2", 0xF0A7, 0xF0A7},
      {u"", u'a', u'a'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(host::ShownCharacter(host::EncodingOfFace(c.face), c.code), c.shown)
        << testing::PrintToString(std::u16string(c.face)) << " " << std::hex << static_cast<int>(c.code);
  }
}

Ref<IFont> FontOf(host::CairoSurface& surface, std::u16string_view face, int height = -16) {
  const Ref<IFont> font = surface.CreateFont();
  font->SetDescription({.face = std::u16string(face), .height = height});
  return font;
}

// A label in a font of symbols is measured as what it shows, and keeps the length of the document's text, even where
// what it shows takes two units.
TEST(SymbolFonts, TextIsMeasuredAsItIsShown) {
  host::CairoSurface surface;
  const struct {
    std::u16string_view face;
    std::u16string_view codes;
    std::u16string_view shown;
  } cases[] = {
      {u"Symbol", u"\uF0B7", u"•"},
      {u"Symbol", u"\uF061\uF062 ab", u"αβ αβ"},
      {u"Wingdings", u"\uF0D8", u"➢"},
      {u"Wingdings", u"\uF030 \uF0FC", u"\U0001F4C1 ✓"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(c.codes)));
    const Ref<ITextObject> codes = surface.MeasureText(*FontOf(surface, c.face), c.codes, true);
    const std::u16string faces_shown = Utf8ToUtf16(host::ShowingFaces(host::EncodingOfFace(c.face)));
    const Ref<ITextObject> shown = surface.MeasureText(*FontOf(surface, faces_shown), c.shown, true);
    EXPECT_GT(codes->Extent().width, 0);
    EXPECT_DOUBLE_EQ(codes->Extent().width, shown->Extent().width);
    EXPECT_EQ(codes->CharacterCount(), static_cast<int>(c.codes.size()));
    const int last = static_cast<int>(c.codes.size()) - 1;
    EXPECT_DOUBLE_EQ(codes->XOfOffset(last), shown->XOfOffset(static_cast<int>(c.shown.size()) - 1));
    const ITextObject::Hit hit = codes->OffsetUnderX(codes->XOfOffset(last) + 0.5);
    EXPECT_EQ(hit.offset, last);
  }
}

// The ink that a text leaves on a small white picture, in pixels that are not white.
int InkOf(std::u16string_view face, std::u16string_view text) {
  cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 40);
  cairo_t* context = cairo_create(pixels);
  cairo_set_source_rgb(context, 1, 1, 1);
  cairo_paint(context);
  {
    host::CairoSurface surface(context);
    const Ref<ITextObject> measured = surface.MeasureText(*FontOf(surface, face, -24), text, true);
    surface.DrawText(*measured, CXPinceau(kBlack), {4, 30});
  }
  cairo_destroy(context);
  cairo_surface_flush(pixels);
  int ink = 0;
  for (int y = 0; y < 40; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(pixels) +
                                                        y * cairo_image_surface_get_stride(pixels));
    for (int x = 0; x < 40; ++x) ink += (row[x] & 0xFFFFFF) != 0xFFFFFF;
  }
  cairo_surface_destroy(pixels);
  return ink;
}

// The bullets that documents use most are drawn by the installed faces.
TEST(SymbolFonts, TheUsualBulletsAreDrawn) {
  const std::pair<std::u16string_view, std::u16string_view> bullets[] = {
      {u"Symbol", u"\uF0B7"},    {u"Symbol", u"\uF0A8"},    {u"Wingdings", u"\uF0A7"}, {u"Wingdings", u"\uF0D8"},
      {u"Wingdings", u"\uF0FC"}, {u"Wingdings", u"\uF076"}, {u"Wingdings", u"\uF06E"}, {u"Wingdings", u"\uF0E0"},
  };
  for (const auto& [face, bullet] : bullets) {
    EXPECT_GT(InkOf(face, bullet), 4) << testing::PrintToString(std::u16string(bullet));
  }
}

}  // namespace
}  // namespace kz
