#include "wordproc/painting/paragraph_painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/components/painter/recording_painter.h"

namespace kz {
namespace {

using Lines = std::vector<std::string>;

// Paints boxes built by hand, on a surface where each unit is 10 pixels wide and each line 20 high.
class ParagraphPainter : public testing::Test {
 protected:
  ParagraphPainter() {
    box_.rectangle = {0, 0, 0, 20};
    box_.baseline = 16;
    box_.underline_position = 4;
    box_.underline_thickness = 1;
  }

  // An item of text that begins at `first`, with `extra` pixels added to its width.
  CLigneTexte Text(LineItemKind kind, std::u16string_view characters, int first, double extra = 0) {
    const int last = first + std::max(static_cast<int>(characters.size()), 1) - 1;
    return {kind, first, last, surface_->MeasureText(*font_, characters, true), font_, extra};
  }
  CLigneTexte Word(std::u16string_view characters, int first, double extra = 0) {
    return Text(LineItemKind::kWord, characters, first, extra);
  }
  // A tab without leader is as wide as its gap.
  CLigneTexte Tab(int first, double width) { return {LineItemKind::kTab, first, first, nullptr, font_, width}; }

  Lines Paint(int32_t options = 0) {
    box_.RecalculeLargeur();
    CCacheMarques glyphs;
    CPeintreParagraphe(box_, glyphs, options).PeintParagraphe(*surface_);
    return surface_->Take();
  }
  Lines Strokes(int32_t options = 0) {
    Lines strokes;
    for (std::string& line : Paint(options)) {
      if (line.starts_with("stroke")) strokes.push_back(std::move(line));
    }
    return strokes;
  }

  Ref<host::RecordingSurface> surface_ = MakeRef<host::RecordingSurface>();
  Ref<IFont> font_ = surface_->CreateFont();
  CBoiteParagraphe box_{nullptr};
};

TEST_F(ParagraphPainter, FormattingMarksShowOnlyWhenAskedForAndOnlyThenTakeRoom) {
  box_.items = {Word(u"ab", 0), Text(LineItemKind::kSpace, u" ", 2), Text(LineItemKind::kTab, u".", 3, 30),
                Text(LineItemKind::kLineBreak, u"", 4), Word(u"cd", 5)};
  box_.AjouteMarqueParagraphe(font_);

  // The leader fills the tab from the right, and keeps one leader clear at each end.
  EXPECT_EQ(Paint(0), (Lines{"text \"ab\" 0,16 #000000", "text \".\" 50,16 #000000", "text \".\" 40,16 #000000",
                             "text \"cd\" 70,16 #000000"}));
  EXPECT_EQ(Paint(1), (Lines{"text \"ab\" 0,16 #000000", "text \"·\" 20,16 #ff8000", "text \".\" 50,16 #000000",
                             "text \".\" 40,16 #000000", "text \"→\" 45,16 #ff8000", "text \"↵\" 70,16 #ff8000",
                             "text \"cd\" 80,16 #000000", "text \"¶\" 100,16 #ff8000"}));
}

TEST_F(ParagraphPainter, TabsDrawWhatFitsInThem) {
  struct Case {
    const char* name;
    CLigneTexte tab;
    int32_t options;
    Lines lines;
  };
  const Case cases[] = {
      {"a leader of no width", Text(LineItemKind::kTab, u"", 2, 40), 0, {}},
      {"a tab twice as wide as its leader", Text(LineItemKind::kTab, u".", 2, 10), 0, {}},
      {"a mark wider than its tab", Tab(2, 4), 1, {"save", "clip [21,0 3x20]", "text \"→\" 14,16 #ff8000", "restore"}},
  };
  for (const Case& c : cases) {
    box_.items = {Word(u"ab", 0), c.tab};
    Lines expected{"text \"ab\" 0,16 #000000"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(Paint(c.options), expected) << c.name;
  }
}

TEST_F(ParagraphPainter, UnderlinesFollowTheirStyle) {
  // The text is red and the underline takes its colour. Widths have fractions, which the line keeps.
  box_.text_color = Rgb(0xFF, 0, 0);
  box_.items = {Word(u"ab", 0), Text(LineItemKind::kSpace, u" ", 2), Word(u"cd", 3, 0.25), Tab(5, 20)};
  box_.AjouteMarqueParagraphe(font_);

  struct Case {
    UnderlineStyle style;
    Lines strokes;
  };
  const Case cases[] = {
      {UnderlineStyle::kSingle, {"stroke 0,18 70.25,18 #ff0000 width 1"}},
      {UnderlineStyle::kWords, {"stroke 0,18 20,18 #ff0000 width 1", "stroke 30,18 50.25,18 #ff0000 width 1"}},
      {UnderlineStyle::kNone, {}},
      {UnderlineStyle::kDouble, {"stroke 0,15 70.25,15 #ff0000 width 1", "stroke 0,18 70.25,18 #ff0000 width 1"}},
      {UnderlineStyle::kThick, {"stroke 0,17.5 70.25,17.5 #ff0000 width 4"}},
      {UnderlineStyle::kDotted, {"stroke 0,18 70.25,18 #ff0000 width 1 dash 2"}},
      {UnderlineStyle::kDottedHeavy, {"stroke 0,17 70.25,17 #ff0000 width 4 dash 2"}},
      {UnderlineStyle::kDashDotDotHeavy, {"stroke 0,17 70.25,17 #ff0000 width 4 dash 4"}},
      {UnderlineStyle::kWave, {"stroke 0,18 70.25,18 #ff0000 width 1"}},
  };
  for (const Case& c : cases) {
    box_.underline = c.style;
    EXPECT_EQ(Strokes(), c.strokes) << static_cast<int>(c.style);
  }

  // A colour of its own wins.
  box_.underline = UnderlineStyle::kSingle;
  box_.underline_color = Rgb(0, 0, 0xFF);
  EXPECT_EQ(Strokes(), (Lines{"stroke 0,18 70.25,18 #0000ff width 1"}));

  // Spaces are underlined up to the box that follows them on the line, but not at the end of the line.
  box_.items = {Word(u"ab", 0), Text(LineItemKind::kSpace, u" ", 2), Word(u"cd", 3),
                Text(LineItemKind::kSpace, u" ", 5), Text(LineItemKind::kSpace, u" ", 6)};
  EXPECT_EQ(Strokes(), (Lines{"stroke 0,18 70,18 #0000ff width 1"}));
  box_.ends_line = true;
  EXPECT_EQ(Strokes(), (Lines{"stroke 0,18 50,18 #0000ff width 1"}));
}

TEST_F(ParagraphPainter, BackgroundsComeFirstAndTextSitsOnItsBaseline) {
  box_.items = {Word(u"ab", 0)};
  box_.shading.fill = CXPinceau(Rgb(0, 0xFF, 0));
  box_.highlight_color = Rgb(0xFF, 0xFF, 0);
  box_.strike_offset = 4;
  EXPECT_EQ(Paint(), (Lines{"fill [0,0 20x20] #00ff00", "fill [0,0 20x20] #ffff00", "text \"ab\" 0,16 #000000",
                            "stroke 0,12 20,12 #000000 width 1"}));
  // Below the last line of its paragraph, the box holds the space after, which neither background covers.
  box_.space_below = 8;
  EXPECT_EQ(Paint(), (Lines{"fill [0,0 20x12] #00ff00", "fill [0,0 20x12] #ffff00", "text \"ab\" 0,16 #000000",
                            "stroke 0,12 20,12 #000000 width 1"}));
  box_.space_below = 0;

  // Automatic colours: no highlight, black text.
  box_.shading = {};
  box_.highlight_color = kAutomaticColor;

  // The strike line crosses the spaces between words, and those that lead to the next box of the line.
  box_.shading = {};
  box_.highlight_color = kAutomaticColor;
  box_.items = {Word(u"ab", 0), Text(LineItemKind::kSpace, u" ", 2), Text(LineItemKind::kSpace, u" ", 3),
                Word(u"cd", 4), Text(LineItemKind::kSpace, u" ", 6)};
  EXPECT_EQ(Strokes(), (Lines{"stroke 0,12 20,12 #000000 width 1", "stroke 20,12 40,12 #000000 width 1",
                              "stroke 40,12 60,12 #000000 width 1", "stroke 60,12 70,12 #000000 width 1"}));
  box_.ends_line = true;
  EXPECT_EQ(Strokes(), (Lines{"stroke 0,12 20,12 #000000 width 1", "stroke 20,12 40,12 #000000 width 1",
                              "stroke 40,12 60,12 #000000 width 1"}));
  box_.ends_line = false;
  box_.items = {Word(u"ab", 0)};

  box_.strike_offset = 0;
  const std::pair<VerticalPosition, const char*> positions[] = {
      {VerticalPosition::kSuperscript, "text \"ab\" 0,8 #000000"},
      {VerticalPosition::kSubscript, "text \"ab\" 0,18.82 #000000"},
  };
  for (const auto& [position, line] : positions) {
    box_.vertical_position = position;
    EXPECT_EQ(Paint(), (Lines{line}));
  }
}

}  // namespace
}  // namespace kz
