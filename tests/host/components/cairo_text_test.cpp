#include <cairo-pdf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/encoding.h"
#include "host/components/painter/cairo_painter.h"
#include "tests/support/temporary_folder.h"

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

// A letter and its combining marks are one place for the caret: a hit on the letter's right half goes after the marks.
TEST(CairoText, AHitOnALetterWithMarksLandsBeforeOrAfterAllOfIt) {
  host::CairoSurface surface;
  const Ref<IFont> font = surface.CreateFont();
  font->SetDescription({.face = u"Liberation Serif", .height = -16});
  for (const std::u16string_view marks : {u"\u0301", u"\u0323\u0302"}) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(marks)));
    const std::u16string text = u"ae" + std::u16string(marks) + u"b";
    const int after = 2 + static_cast<int>(marks.size());
    const Ref<ITextObject> measured = surface.MeasureText(*font, text, false);
    const double left = measured->XOfOffset(1);
    const double right = measured->XOfOffset(after);
    ASSERT_LT(left, right);
    const auto position = [&](double x) {
      const ITextObject::Hit hit = measured->OffsetUnderX(x);
      return hit.offset + hit.trailing;
    };
    EXPECT_EQ(position(left + (right - left) / 4), 1);
    EXPECT_EQ(position(right - (right - left) / 4), after);
    EXPECT_EQ(position(right + 0.5), after);
  }
}

// A text object is one line. Characters that would start another one, or end the text, must not lose what follows
// them: the text after them is measured, drawn and hit where it stands, and a high half without its low one is a
// character of its own.
TEST(CairoText, WhatFollowsABreakingOrBrokenCharacterStaysOnTheLine) {
  host::CairoSurface surface;
  const Ref<IFont> font = surface.CreateFont();
  font->SetDescription({.face = u"Liberation Sans", .height = -16});
  const double letters = surface.MeasureText(*font, u"aWWW", false)->Extent().width;
  const std::u16string_view breaking[] = {
      u"\n", u"\r", u"\u2028", u"\u2029", u"\u000B", u"\u000C", u"\u0085", std::u16string_view(u"\0", 1), u"\xD800"};
  for (const std::u16string_view between : breaking) {
    SCOPED_TRACE(testing::PrintToString(static_cast<int>(between[0])));
    const std::u16string text = u"a" + std::u16string(between) + u"WWW";
    const Ref<ITextObject> measured = surface.MeasureText(*font, text, false);
    EXPECT_GE(measured->Extent().width, letters);
    // Each position stands right of the one before, and a hit in the middle of a letter lands on it.
    for (int offset = 1; offset <= 5; ++offset) EXPECT_GT(measured->XOfOffset(offset), measured->XOfOffset(offset - 1));
    for (int offset = 2; offset <= 4; ++offset) {
      const double middle = (measured->XOfOffset(offset) + measured->XOfOffset(offset + 1)) / 2;
      EXPECT_EQ(measured->OffsetUnderX(middle - 1).offset, offset);
    }
  }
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

// What a reader of PDF documents finds in one, as the command line's tool of poppler-utils reads it.
std::string TextOfPdf(const std::string& path) {
  const std::string command = "pdftotext -enc UTF-8 '" + path + "' - 2>&1";
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
  std::string text;
  char buffer[4096];
  while (pipe && fgets(buffer, sizeof buffer, pipe.get())) text += buffer;
  return text;
}

// A page of words in one face after the other, with a bullet of a font of symbols before them, drawn as pages are.
std::string PdfOf(const TemporaryFolder& folder,
                  const std::vector<std::pair<std::u16string_view, std::u16string_view>>& pieces) {
  const std::string path = folder.NativePath("painted_words.pdf");
  cairo_surface_t* document = cairo_pdf_surface_create(path.c_str(), 600, 100);
  cairo_t* context = cairo_create(document);
  {
    host::CairoSurface surface(context);
    double x = 10;
    for (const auto& [face, text] : pieces) {
      const Ref<IFont> font = surface.CreateFont();
      font->SetDescription({.face = std::u16string(face), .height = -16});
      const Ref<ITextObject> measured = surface.MeasureText(*font, text, true);
      surface.DrawText(*measured, CXPinceau(kBlack), {x, 50});
      x += measured->Extent().width + 8;
    }
  }
  EXPECT_EQ(cairo_status(context), CAIRO_STATUS_SUCCESS);
  cairo_destroy(context);
  cairo_surface_finish(document);
  EXPECT_EQ(cairo_surface_status(document), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(document);
  return path;
}

// The glyphs of a page carry the text that they show: a ligature gives back its letters, and a code of a font of
// symbols the character that it shows.
TEST(CairoText, APdfGivesBackTheWordsThatItShows) {
  const TemporaryFolder folder;
  const std::string text = TextOfPdf(PdfOf(folder, {{u"Symbol", u"\uF0B7"},
                                                    {u"Carlito", u"Section"},
                                                    {u"Carlito", u"office"},
                                                    {u"Caladea", u"affluent"},
                                                    {u"Wingdings", u"\uF0FC"},
                                                    // Clusters of scripts written from right to left, of several
                                                    // characters, of no glyph, and of a character that a PDF
                                                    // cannot hold, after which nothing may be lost.
                                                    {u"DejaVu Sans", u"שלום مرحبا"},
                                                    {u"Liberation Serif", u"e\u0301te\u0301"},
                                                    {u"Liberation Serif", u"a\U000E0041b\uFFFEc\uFDD0"},
                                                    {u"Liberation Sans", u"fjord"}}));
  for (const char* word : {"•", "Section", "office", "affluent", "✓", "fjord"}) {
    EXPECT_NE(text.find(word), std::string::npos) << word << " in " << text;
  }
}

// Every character of a text is seen and found: a script that an installed face covers shows its glyphs, whatever face
// the document asked for, and a character that no face has shows the missing-glyph box, which fills the room it
// takes; either way a reader of the PDF gets the character back.
TEST(CairoText, EveryCharacterIsDrawnAndKeptInThePdf) {
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"SimSun", u"\u4E2D\u534E\u4EBA\u6C11\uFF0C\u56FD\u5BB6\u3002"},     // Chinese
      {u"MS Mincho", u"\u3072\u3089\u304C\u306A\u30AB\u30BF\u6F22\u5B57"},  // Japanese
      {u"Malgun Gothic", u"\uB300\uD55C\uBBFC\uAD6D\uC740"},                // Korean
      {u"Liberation Sans", u"x\U00012000\U00012001y"},                      // Cuneiform: no face has it
      {u"Liberation Serif", u"a\uA000\uA001b"},                             // Yi: nor this
  };
  const auto boxed = [](char16_t c) { return IsHighSurrogate(c) || (c >= 0xA000 && c < 0xA490); };
  const TemporaryFolder folder;
  std::string found = TextOfPdf(PdfOf(folder, {std::begin(cases), std::end(cases)}));
  std::erase_if(found, [](char c) { return c == ' ' || c == '\n'; });
  for (const auto& [face, text] : cases) {
    SCOPED_TRACE(Utf16ToUtf8(face));
    EXPECT_NE(found.find(Utf16ToUtf8(text)), std::string::npos) << Utf16ToUtf8(text) << " in " << found;

    constexpr int kWidth = 300;
    constexpr int kHeight = 30;
    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* context = cairo_create(pixels);
    Ref<ITextObject> measured;
    {
      host::CairoSurface surface(context);
      const Ref<IFont> font = surface.CreateFont();
      font->SetDescription({.face = std::u16string(face), .height = -16});
      measured = surface.MeasureText(*font, text, true);
      surface.DrawText(*measured, CXPinceau(kBlack), {0, 22});
    }
    cairo_destroy(context);
    cairo_surface_flush(pixels);
    ASSERT_LT(measured->Extent().width, kWidth);
    // Each character's own room holds ink; a box, in at least half of its columns.
    for (int offset = 0; offset < static_cast<int>(text.size()); ++offset) {
      if (IsLowSurrogate(text[offset])) continue;
      const int left = static_cast<int>(std::ceil(measured->XOfOffset(offset)));
      const int right = static_cast<int>(std::floor(measured->XOfOffset(offset + 1 + IsHighSurrogate(text[offset]))));
      int inked = 0;
      for (int x = left; x < right; ++x) {
        bool ink = false;
        for (int y = 0; y < kHeight && !ink; ++y) {
          const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(pixels) +
                                                              y * cairo_image_surface_get_stride(pixels));
          ink = (row[x] >> 24) > 0x80;
        }
        inked += ink;
      }
      EXPECT_GT(inked, 0) << "character " << offset << " between " << left << " and " << right;
      if (boxed(text[offset])) {
        EXPECT_GE(2 * inked, right - left) << "character " << offset << " between " << left << " and " << right;
      }
    }
    cairo_surface_destroy(pixels);
  }
}

}  // namespace
}  // namespace kz
