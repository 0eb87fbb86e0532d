/*
 * Checks the boxes that a page is made of: their rectangles, the order in which a visitor meets
 * them, the text positions they cover and what they draw. The first tests build boxes by hand in a
 * zone and compare the drawing calls that a recording surface wrote down as text. The PageBoxes
 * tests at the end lay out small WordprocessingML bodies instead and inspect the boxes found on
 * the resulting pages. Character widths on the recording surface are a fixed 10 pixels, which is
 * what makes the expected numbers exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "docx/properties/shading.h"
#include "host/components/painter/recording_painter.h"
#include "tests/docx/support/picture_test.h"
#include "tests/wordproc/layout/layout_fixture.h"
#include "wordproc/layout/boxes/page_box.h"

namespace kz {
namespace {

using Lines = std::vector<std::string>;

// Shading properties with fixed values, so that a test needs no document. The setters ignore their
// argument; a test that needs other values makes another object.
class Shading final : public IOmbrageDocx {
 public:
  Shading(ShadingPattern pattern, Color fill, Color color) : pattern_(pattern), fill_(fill), color_(color) {}
  ShadingPattern vnGetMotif() const override { return pattern_; }
  Color vnGetCouleur() const override { return color_; }
  Color vnGetFond() const override { return fill_; }
  void vSetFond(Color) override {}
  void vSetMotif(ShadingPattern) override {}
  void vSetCouleur(Color) override {}

 private:
  ShadingPattern pattern_;
  Color fill_;
  Color color_;
};

// A border with fixed properties and no spacing, shadow or frame flag. The default width of 529
// comes out as a stroke 2 pixels wide in the frame tests. Frames are given pointers to these
// objects, so a test keeps them alive as locals until it has finished drawing.
class Border final : public IBordureDocx {
 public:
  Border(BorderStyle style, Color color = kBlack, int32_t width = 529) : style_(style), color_(color), width_(width) {}
  BorderStyle vnGetStyle() const override { return style_; }
  Color vnGetCouleur() const override { return color_; }
  int32_t vnGetLargeur() const override { return width_; }
  int32_t vnGetEspace() const override { return 0; }
  bool vbGetOmbre() const override { return false; }
  bool vbGetCadre() const override { return false; }

 private:
  BorderStyle style_;
  Color color_;
  int32_t width_;
};

TEST(BoxRectangles, UnionEqualityAndWholePixels) {
  // A rectangle without width still counts in a union, as its height is not zero.
  const SRectangleReel line{10, 20, 0, 5};
  EXPECT_EQ(UnionRectangles({}, {}), SRectangleReel());
  EXPECT_EQ(UnionRectangles({}, line), line);
  // The right edge is the larger of 10 + 0 and 4, the bottom the larger of 20 + 5 and 4, which
  // gives 10 by 25 from the origin.
  EXPECT_EQ(UnionRectangles(line, {0, 0, 4, 4}), (SRectangleReel{0, 0, 10, 25}));

  // Coordinates are compared with a tolerance: a difference of 0.00009 is accepted, one of 0.5 is
  // not.
  EXPECT_TRUE(bRectanglesEgaux(line, {10.00009, 20, 0, 5}));
  EXPECT_FALSE(bRectanglesEgaux({0, 0, 0, 0}, {0, 0, 0.5, 0}));

  // Left and top round down, right and bottom round up: the edges 1.5, 2.2, 4.5 and 6.3 become 1,
  // 2, 5 and 7. The result therefore covers the whole of the real rectangle.
  EXPECT_EQ(RectangleEntier({1.5, 2.2, 3.0, 4.1}), CXRectangle(1, 2, 5, 7));
}

// Names each box by its x, and answers what it is told to.
class Walk final : public IVisiteurBoites {
 public:
  explicit Walk(std::map<double, VisitAnswer> answers = {}) : answers_(std::move(answers)) {}

  VisitAnswer nVisitePage(const CBoitePage&) override { return Note("page"); }
  VisitAnswer nVisiteParagraphe(const CBoiteParagraphe& box) override { return Visit("P", box); }
  VisitAnswer nVisiteCurseur(const CCurseurTexte&) override { return Note("caret"); }
  VisitAnswer nVisiteBoite(const CBoiteEnLigne& box) override {
    // Inline boxes other than frames, such as pictures and rules, share the letter "I", so the x
    // in the name tells them apart.
    return Visit(box.nGetType() == BoxKind::kFrame ? "F" : "I", box);
  }
  VisitAnswer nVisiteEntete(const CBoiteZone&, ZonePhase phase) override { return Note("header", phase); }
  VisitAnswer nVisiteCorps(const CBoiteZone&, ZonePhase phase) override { return Note("body", phase); }
  VisitAnswer nVisitePied(const CBoiteZone&, ZonePhase phase) override { return Note("footer", phase); }
  VisitAnswer nVisitePuce(const CBoitePuce& box) override { return Visit("L", box); }

  Lines seen;

 private:
  // Pages, carets and zones are noted but cannot be given an answer: the walk continues past them.
  // The end of a zone is told from its beginning by the suffix.
  VisitAnswer Note(const std::string& what, ZonePhase phase = ZonePhase::kBefore) {
    seen.push_back(what + (phase == ZonePhase::kAfter ? " end" : ""));
    return VisitAnswer::kContinue;
  }
  // The answer is looked up by the exact x of the box, while the name shows x cut to an integer.
  // Tests that set answers should therefore place their boxes at distinct whole values.
  VisitAnswer Visit(const std::string& kind, const CBoite& box) {
    seen.push_back(kind + std::to_string(static_cast<int>(box.rectangle.x)));
    const auto found = answers_.find(box.rectangle.x);
    return found == answers_.end() ? VisitAnswer::kContinue : found->second;
  }

  std::map<double, VisitAnswer> answers_;
};

TEST(BoxZone, OffersPicturesInFrontOfTheTextLastAndStopsWhereItIsTold) {
  // A paragraph, a picture in front of the text, a frame, a rule, a paragraph.
  const Border single(BorderStyle::kSingle);
  CBoiteZone zone(nullptr);
  zone.pclAjouteParagraphe().rectangle.x = 1;
  CBoiteImage& in_front = zone.pclAjouteImage(nullptr);
  in_front.rectangle.x = 2;
  in_front.wrap = WrapMode::kInFrontOfText;
  // The result is dereferenced at once, which needs a border that shows: without one,
  // pclAjouteCadre returns null.
  zone.pclAjouteCadre({.top = &single}, nullptr)->rectangle.x = 3;
  zone.pclAjouteMarque().rectangle.x = 4;
  zone.pclAjouteParagraphe().rectangle.x = 5;

  // Paragraphs and frames are visited as one level, the other inline boxes as another. kStopLevel
  // from the rule at 4 leaves out the picture at 2 but not the paragraph at 5; from the paragraph
  // at 1 it leaves out 3 and 5 but not 4 and 2. Walking backwards reverses the boxes in the text,
  // yet the picture in front still comes last.
  struct Case {
    const char* name;
    bool backwards;
    std::map<double, VisitAnswer> answers;
    Lines seen;
    VisitAnswer answer;
  };
  const Case cases[] = {
      {"forwards", false, {}, {"P1", "F3", "I4", "P5", "I2"}, VisitAnswer::kContinue},
      {"backwards", true, {}, {"P5", "I4", "F3", "P1", "I2"}, VisitAnswer::kContinue},
      {"an inline box ends the inline boxes",
       false,
       {{4, VisitAnswer::kStopLevel}},
       {"P1", "F3", "I4", "P5"},
       VisitAnswer::kContinue},
      {"a paragraph ends the other kinds",
       false,
       {{1, VisitAnswer::kStopLevel}},
       {"P1", "I4", "I2"},
       VisitAnswer::kContinue},
      {"a stop ends the walk", false, {{4, VisitAnswer::kStop}}, {"P1", "F3", "I4"}, VisitAnswer::kStop},
      {"a picture in front ends the walk with a skip",
       false,
       {{2, VisitAnswer::kStopLevel}},
       {"P1", "F3", "I4", "P5", "I2"},
       VisitAnswer::kSkip},
  };
  // A new visitor for each case keeps the recorded names apart; the zone itself is reused in both
  // directions.
  for (const Case& c : cases) {
    Walk walk(c.answers);
    EXPECT_EQ(zone.nAccepte(walk, c.backwards), c.answer) << c.name;
    EXPECT_EQ(walk.seen, c.seen) << c.name;
  }
}

// Paragraph boxes built by hand, on a surface where each unit is 10 pixels wide.
class ParagraphBoxes : public testing::Test {
 protected:
  // Makes one item that covers its first and last position inclusively: "abcde" at 0 spans 0 to 4.
  // Characters must not be empty, as the last position would then lie before the first.
  CLigneTexte Word(std::u16string_view characters, int first) {
    return {LineItemKind::kWord, first, first + static_cast<int>(characters.size()) - 1,
            surface_->MeasureText(*font_, characters, true), font_};
  }
  // A tab takes a single position and has no measured text, so its width has to be given.
  CLigneTexte Tab(int first, double width) { return {LineItemKind::kTab, first, first, nullptr, font_, width}; }
  // Adds a paragraph box to the zone and fills it. The mark goes in after the items, since it
  // takes the position behind them, and the width is computed last, when the content is complete.
  // The zone owns the box; the caller gets a reference.
  CBoiteParagraphe& Box(CBoiteZone& zone, std::vector<CLigneTexte> items, bool mark) {
    CBoiteParagraphe& box = zone.pclAjouteParagraphe();
    box.items = std::move(items);
    if (mark) box.AjouteMarqueParagraphe(font_);
    box.RecalculeLargeur();
    return box;
  }
  // Writes the covered positions as start+length, for example "0+6". A missing box and a box
  // without positions both give "none", so a test can pass the result of a cut directly.
  static std::string Positions(const CBoite* box) {
    const std::optional<TextSpan> span = box ? box->Positions() : std::nullopt;
    return span ? std::to_string(span->start) + "+" + std::to_string(span->length) : "none";
  }

  Ref<host::RecordingSurface> surface_ = MakeRef<host::RecordingSurface>();
  Ref<IFont> font_ = surface_->CreateFont();
  CBoiteZone zone_{nullptr};
};

// The mark adds one character but no width: "abcde" goes from 5 to 6 characters and stays 50 wide.
// Alone, it makes a line of one character and width 0, unlike a box without items, which has no
// character at all.
TEST_F(ParagraphBoxes, AMarkCountsOnceAfterText) {
  struct Case {
    const char* name;
    std::vector<CLigneTexte> items;
    bool mark;
    int characters;
    double width;
  };
  const Case cases[] = {
      {"no item", {}, false, 0, 0},
      {"a word", {Word(u"abcde", 0)}, false, 5, 50},
      {"a word and the mark", {Word(u"abcde", 0)}, true, 6, 50},
      {"the mark alone", {}, true, 1, 0},
  };
  for (const Case& c : cases) {
    // Boxes of earlier cases stay in the shared zone, which does no harm because count and width
    // belong to a single box.
    const CBoiteParagraphe& box = Box(zone_, c.items, c.mark);
    EXPECT_EQ(box.nGetNombreCaracteres(), c.characters) << c.name;
    EXPECT_EQ(box.rectangle.width, c.width) << c.name;
  }
}

TEST_F(ParagraphBoxes, ACutKeepsEveryPositionOnce) {
  // Built anew for each case, because Box takes the items over. Positions are 0 and 1 for "ab", 2
  // for the space, 3 and 4 for "cd", and 5 for the mark.
  const auto line = [&] { return std::vector{Word(u"ab", 0), Word(u" ", 2), Word(u"cd", 3)}; };
  // The number is the index of the last item that stays in the head. After item 0 the head keeps
  // positions 0 and 1, and the tail takes the four from 2 on. Item 3 is the mark, the last one, so
  // nothing is left to cut off and there is no tail.
  struct Case {
    int after;
    const char* head;
    const char* tail;
  };
  // A mark that is cut from its text takes the position after it.
  const Case cases[] = {
      {0, "0+2", "2+4"},
      {1, "0+3", "3+3"},
      {2, "0+5", "5+1"},
      {3, "0+6", "none"},
  };
  for (const Case& c : cases) {
    CBoiteZone zone(nullptr);
    CBoiteParagraphe& box = Box(zone, line(), true);
    CBoite* tail = zone.pclCoupeParagraphe(box, c.after);
    EXPECT_EQ(Positions(&box), c.head) << c.after;
    EXPECT_EQ(Positions(tail), c.tail) << c.after;
    if (tail) {
      // Both widths must be recomputed by the cut: five characters of 10 remain 50 in total, and
      // the mark adds nothing wherever it ends up.
      EXPECT_EQ(box.rectangle.width + tail->rectangle.width, 50) << c.after;
    }
  }
}

TEST_F(ParagraphBoxes, OffsetsAndDistancesAnswerEachOther) {
  // "ab", a tab without leader 20 wide, "cd", the mark.
  const CBoiteParagraphe& box = Box(zone_, {Word(u"ab", 0), Tab(2, 20), Word(u"cd", 3)}, true);
  // Text fills 0 to 20, the tab 20 to 40, and "cd" 40 to 60. A point goes to the nearer edge of a
  // character: 14 is closer to 10 than to 20 and gives 1, while 48 is closer to 50 and gives 4.
  // The middle of the tab is 30, so 25 stays before it and 35 goes after it. Points outside the
  // line give its first position or that of the mark.
  const std::pair<double, int> offsets[] = {{-5, 0}, {0, 0},  {14, 1}, {20, 2}, {25, 2},
                                            {35, 3}, {42, 3}, {48, 4}, {100, 5}};
  for (const auto& [x, offset] : offsets) EXPECT_EQ(box.nIndexSousX(x), offset) << x;

  // A tab with a leader too is after the point from its middle on.
  CLigneTexte leader = Tab(2, 10);
  leader.text = surface_->MeasureText(*font_, u".", true);
  // The first box is used again below, so adding a second one to the zone must not move it in
  // memory.
  const CBoiteParagraphe& led = Box(zone_, {Word(u"ab", 0), leader, Word(u"cd", 3)}, true);
  for (const auto& [x, offset] : offsets) EXPECT_EQ(led.nIndexSousX(x), offset) << x;

  // The mark has no width, so the offsets before it (5) and after it (6) both lie at 60. An offset
  // beyond the line, such as 7, gives 0 rather than the end.
  const std::pair<int, double> distances[] = {{0, 0}, {1, 10}, {2, 20}, {3, 40}, {4, 50}, {5, 60}, {6, 60}, {7, 0}};
  for (const auto& [offset, x] : distances) EXPECT_EQ(box.dXDeIndex(offset), x) << offset;
}

TEST(BoxShading, PatternsBecomeTwoBrushes) {
  using enum ShadingPattern;
  constexpr Color kWhite = 0xFFFFFF;
  // Percentages mix the color over the fill channel by channel and drop the fraction. For 95
  // percent, one channel is 0.95 * 255 = 242.25, hence F2, and another 0.05 * 255 = 12.75, hence
  // 0C. An automatic fill mixes as white and an automatic color as black. Thick and thin stripes
  // end up with the same kind of hatch.
  struct Case {
    ShadingPattern pattern;
    Color fill, color;
    BrushType pattern_type;
    BrushPattern hatch;
    Color pattern_color;
  };
  const Case cases[] = {
      {kSolid, kWhite, kAutomaticColor, BrushType::kSolid, BrushPattern::kPlain, kBlack},
      {kPct50, kWhite, kBlack, BrushType::kSolid, BrushPattern::kPlain, 0x7F7F7F},
      {kPct25, kAutomaticColor, kBlack, BrushType::kSolid, BrushPattern::kPlain, 0xBFBFBF},
      {kPct95, 0x0000FF, 0xFF0000, BrushType::kSolid, BrushPattern::kPlain, 0xF2000C},
      {kHorzStripe, kWhite, 0x00FF00, BrushType::kPatterned, BrushPattern::kHorizontal, 0x00FF00},
      {kThinVertStripe, kWhite, kBlack, BrushType::kPatterned, BrushPattern::kVertical, kBlack},
      {kReverseDiagStripe, kWhite, kBlack, BrushType::kPatterned, BrushPattern::kReverseDiagonal, kBlack},
      {kThinDiagStripe, kWhite, kBlack, BrushType::kPatterned, BrushPattern::kDiagonal, kBlack},
      {kHorzCross, kWhite, kBlack, BrushType::kPatterned, BrushPattern::kCross, kBlack},
      {kThinDiagCross, kWhite, kBlack, BrushType::kPatterned, BrushPattern::kDiagonalCross, kBlack},
      {kClear, kWhite, kBlack, BrushType::kNone, BrushPattern::kPlain, kBlack},
      {kNil, kWhite, kBlack, BrushType::kNone, BrushPattern::kPlain, kBlack},
  };
  for (const Case& c : cases) {
    const Shading shading(c.pattern, c.fill, c.color);
    const ShadingBrushes brushes = FondVersPinceau(&shading);
    const auto name = static_cast<int>(c.pattern);
    // The fill brush keeps the color as given, even the automatic one, and is solid even for
    // kClear and kNil. Whoever paints has to leave out an automatic fill.
    EXPECT_EQ(brushes.fill.color, c.fill) << name;
    EXPECT_EQ(brushes.fill.nGetType(), BrushType::kSolid) << name;
    EXPECT_EQ(brushes.pattern.nGetType(), c.pattern_type) << name;
    // Without a pattern brush, its hatch and color carry no meaning and are not compared.
    if (c.pattern_type != BrushType::kNone) {
      EXPECT_EQ(brushes.pattern.pattern, c.hatch) << name;
      EXPECT_EQ(brushes.pattern.color, c.pattern_color) << name;
    }
  }

  // No shading at all differs from shading without pattern: here the fill brush is missing too.
  const ShadingBrushes none = FondVersPinceau(nullptr);
  EXPECT_EQ(none.fill.nGetType(), BrushType::kNone);
  EXPECT_EQ(none.pattern.nGetType(), BrushType::kNone);
}

// Frames are drawn by the painter that the VM hands out.
class FrameBoxes : public VmTest {
 protected:
  FrameBoxes() { vm_.components().Register(IPeintreHote::kName, MakeRef<host::RecordingPainter>()); }

  // Take() hands over the recorded calls and empties the record, so each result holds the drawing
  // of one box.
  Lines Paint(const CBoiteEnLigne& box) {
    box.Peint(*surface_);
    return surface_->Take();
  }

  CBoiteZone zone_{nullptr};
  Ref<host::RecordingSurface> surface_ = MakeRef<host::RecordingSurface>();
};

TEST_F(FrameBoxes, AFrameIsMadeOnlyForWhatShows) {
  const Border none(BorderStyle::kNone);
  const Border nil(BorderStyle::kNil);
  const Border single(BorderStyle::kSingle);
  const Shading no_pattern(ShadingPattern::kNil, 0xFFFF00, kAutomaticColor);
  const Shading solid(ShadingPattern::kSolid, kAutomaticColor, 0xFF);
  EXPECT_EQ(zone_.pclAjouteCadre({}, nullptr), nullptr);
  // The yellow fill does not count here, because a kNil pattern hides the shading as a whole.
  // Borders of style kNone and kNil show nothing either.
  EXPECT_EQ(zone_.pclAjouteCadre({&none, &nil, &none, &nil, &none}, &no_pattern), nullptr);
  // A refused frame must not leave a box behind in the zone.
  EXPECT_EQ(zone_.First(), nullptr);

  // An automatic fill is not painted; the pattern over it is.
  CBoiteCadre* shaded = zone_.pclAjouteCadre({}, &solid);
  ASSERT_NE(shaded, nullptr);
  shaded->DefinitGeometrie({0, 0, 10, 10}, {}, 0);
  // Colors hold red in their lowest byte, so 0xFF is written as #ff0000.
  EXPECT_EQ(Paint(*shaded), (Lines{"fill [0,0 10x10] #ff0000"}));
  // One visible side is enough for a frame.
  EXPECT_NE(zone_.pclAjouteCadre({.bottom = &single}, nullptr), nullptr);
}

TEST_F(FrameBoxes, JoinedFramesDrawTheBorderBetweenThemOnce) {
  const Border black(BorderStyle::kSingle);
  const Border dotted_red(BorderStyle::kDotted, 0xFF);
  const Border wider(BorderStyle::kSingle, kBlack, 1058);
  // The order is top, left, bottom, right and then the border between joined frames. The last one
  // is red and dotted so that it can be told from the others in the drawing.
  const ParagraphBorders borders{&black, &black, &black, &black, &dotted_red};
  CBoiteCadre& first = *zone_.pclAjouteCadre(borders, nullptr);
  CBoiteCadre& second = *zone_.pclAjouteCadre(borders, nullptr);
  // Differs from the second frame only in the width of the bottom border, which is enough to
  // prevent joining.
  CBoiteCadre& third = *zone_.pclAjouteCadre({&black, &black, &wider, &black, &dotted_red}, nullptr);
  first.DefinitGeometrie({0, 0, 100, 40}, {}, 5);
  second.DefinitGeometrie({0, 45, 100, 40}, {}, 5);

  // Joining changes both frames: the first grows from 40 to 45, down to where the second begins,
  // and its bottom becomes the border between them. The second gives up its top. The refused call
  // must leave the second as it was, with its own height and bottom border.
  EXPECT_TRUE(first.bFusionneCadre(second));
  EXPECT_FALSE(second.bFusionneCadre(third));
  EXPECT_EQ(first.rectangle.height, 45);
  EXPECT_EQ(second.rectangle.height, 40);

  // Sides are drawn top, left, bottom, right, two pixels wide, just inside the frame.
  EXPECT_EQ(Paint(first), (Lines{"stroke 0,1 100,1 #000000 width 2", "stroke 1,0 1,45 #000000 width 2",
                                 "stroke 0,44 100,44 #ff0000 width 2 dash 2", "stroke 99,0 99,45 #000000 width 2"}));
  // There is no top stroke, since the first frame has drawn the border between them. The bottom is
  // the second frame's own black one, as nothing was joined below.
  EXPECT_EQ(Paint(second), (Lines{"stroke 1,45 1,85 #000000 width 2", "stroke 0,84 100,84 #000000 width 2",
                                  "stroke 99,45 99,85 #000000 width 2"}));

  // A copy carried to the next page draws the same frame.
  const std::unique_ptr<CBoiteEnLigne> copy = second.pclClone();
  // The copy has to keep the joined state as well as the borders, or it would draw a top side
  // again.
  EXPECT_EQ(Paint(*copy), Paint(second));
}

// A fill description has no hatches: stripes go to the surface as their brush, and do not hide the text as a block of
// their colour.
TEST_F(FrameBoxes, StripesAreDrawnAsStripes) {
  const Shading striped(ShadingPattern::kHorzStripe, 0xFFFF00, kAutomaticColor);
  CBoiteCadre* shaded = zone_.pclAjouteCadre({}, &striped);
  ASSERT_NE(shaded, nullptr);
  // The half pixel in the height tells the two drawing paths apart: the plain fill keeps 10.5,
  // while the hatched brush gets a rectangle rounded out to 11.
  shaded->DefinitGeometrie({0, 0, 10, 10.5}, {}, 0);
  EXPECT_EQ(Paint(*shaded), (Lines{"fill [0,0 10x10.5] #00ffff", "fill [0,0 10x11] #000000 hatch 4"}));
}

TEST_F(FrameBoxes, ARuleIsBlack) {
  CBoiteMarque& rule = zone_.pclAjouteMarque();
  // A rule covers whole pixels, so the height of 20.5 is drawn as 21.
  rule.rectangle = {10, 0, 1, 20.5};
  EXPECT_EQ(Paint(rule), (Lines{"fill [10,0 1x21] #000000"}));
  EXPECT_EQ(rule.Index(), -2);
}

class ImageBoxes : public PictureTest {
 protected:
  ImageBoxes() { vm_.components().Register(IPeintreHote::kName, MakeRef<host::RecordingPainter>()); }

  // Opens a document whose only picture has the given bytes and paints it in a box of 30 by 40 at
  // 10,20. Picture() takes no argument, so the document has to be in place before it is called.
  // The bytes are stored under a .png name in each case, so their content alone decides how they
  // are drawn.
  Lines PaintImage(std::string bytes) {
    document_ = Open(
        TestPackage().Body("<w:p><w:r>" + InlinePicture() + "</w:r></w:p>").Image("rId7", "a.png", std::move(bytes)));
    CBoiteZone zone(nullptr);
    CBoiteImage& image = zone.pclAjouteImage(&Picture());
    image.rectangle = {10, 20, 30, 40};
    image.Peint(*surface_);
    return surface_->Take();
  }

  Ref<host::RecordingSurface> surface_ = MakeRef<host::RecordingSurface>();
};

TEST_F(ImageBoxes, PicturesAreStretchedAndThoseThatDoNotLoadAreCrossedOut) {
  EXPECT_EQ(PaintImage(image_), (Lines{"image PNG [10,20 30x40]"}));
  // A metafile is drawn from a copy rendered at the size of the box.
  EXPECT_EQ(PaintImage("EMF and more"), (Lines{"image RENDERED [10,20 30x40]"}));
  // The two red diagonals run from corner to corner of the box, up to 40,60. The grey outline is a
  // pixel smaller each way than the black one, which is drawn last.
  EXPECT_EQ(PaintImage("not an image"),
            (Lines{"line 10,20 40,60 #ff0000 width 2", "line 40,20 10,60 #ff0000 width 2",
                   "outline [10,20 29x39] #c0c0c0 width 1", "outline [10,20 30x40] #000000 width 1"}));
}

// Stands in for the layout that a label asks to place its text. It fills the box it is given,
// starting at a fixed pen position, and sets no height, which is why the expected rectangles have
// none.
class LabelText final : public ILabelLayout {
 public:
  RealPoint Pen() const override { return {24, 5}; }
  // Each character is 10 wide, and a tab reaches 48.
  void TexteLibelle(CBoiteParagraphe& box, std::u16string_view text, const IFormatRunDocx*) override {
    const Ref<IFont> font = surface_->CreateFont();
    // Each character becomes an item of its own, so that the label can measure its text without
    // the separator at the end.
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
      const bool tab = text[i] == u'\t';
      // The tab's width is what is left up to 48: after "1." it is 48 - 24 - 20 = 4, which makes
      // the label 24 wide with its separator and 20 without.
      box.items.push_back({tab ? LineItemKind::kTab : LineItemKind::kWord, i, i,
                           tab ? nullptr : surface_->MeasureText(*font, text.substr(i, 1), true), font,
                           tab ? 48 - Pen().x - 10 * i : 0});
    }
    box.RecalculeLargeur();
    box.rectangle.x = Pen().x;
    box.rectangle.y = Pen().y;
    // Underlines the text on purpose: the label has to remove this again, as the test below
    // checks.
    box.underline = UnderlineStyle::kSingle;
  }

 private:
  Ref<host::RecordingSurface> surface_ = MakeRef<host::RecordingSurface>();
};

TEST(LabelBoxes, ALabelSpansItsTextAndSeparator) {
  struct Case {
    const char* name;
    std::u16string_view text;
    LevelSuffix separator;
    SRectangleReel whole, without_separator;
  };
  const Case cases[] = {
      {"a tab", u"1.", LevelSuffix::kTab, {24, 5, 24, 0}, {24, 5, 20, 0}},
      {"a space", u"1.", LevelSuffix::kSpace, {24, 5, 30, 0}, {24, 5, 20, 0}},
      {"nothing", u"1.", LevelSuffix::kNothing, {24, 5, 20, 0}, {24, 5, 20, 0}},
      {"no text and nothing", u"", LevelSuffix::kNothing, {24, 5, 0, 0}, {24, 5, 0, 0}},
  };
  for (const Case& c : cases) {
    LabelText layout;
    CBoitePuce label(nullptr);
    // The separator is appended to the text before it is laid out: a space adds a full character
    // of 10, so "1." grows from 20 to 30.
    label.DefinitLibelle(layout, c.text, nullptr, c.separator);
    EXPECT_EQ(label.rectangle, c.whole) << c.name;
    EXPECT_EQ(label.RectangleSansSeparateur(), c.without_separator) << c.name;
    EXPECT_EQ(label.bSeparateurTabulation(), c.separator == LevelSuffix::kTab) << c.name;
    // An empty label may have no text box at all.
    if (label.Text()) {
      EXPECT_EQ(label.Text()->underline, UnderlineStyle::kNone) << c.name;
    }
  }
}

TEST(ImageOptions, KeepTheirValuesWithinBounds) {
  COptionsDessinImage options;
  // Both counts are kept within 1 and 65535.
  options.SetCounts(0, 70000);
  EXPECT_EQ(options.Counts(), (COptionsDessinImage::Pair{1, 65535}));
  // Returns the number that was set before. Numbers count from 1 and Index() from 0, so number 3
  // is index 2.
  EXPECT_EQ(options.ExchangeNumber(3), 1);
  EXPECT_EQ(options.Index(), 2);
  options.SetCounts(2, 2);
  // New counts start again at the first picture, even though index 2 would fit into 2 by 2.
  EXPECT_EQ(options.Index(), 0);
  // A number below 1 is kept at 1, so the index does not become negative.
  EXPECT_EQ(options.ExchangeNumber(-4), 1);
  EXPECT_EQ(options.Index(), 0);

  // Quality is cut off at 2, and 0 is a valid value.
  options.SetQuality(7);
  EXPECT_EQ(options.Quality(), 2);
  options.SetQuality(0);
  EXPECT_EQ(options.Quality(), 0);

  options.SetColor(0xFBADC0DE);
  // After kNoColor, neither the earlier color nor kNoColor itself is read back.
  options.SetColor(kNoColor);
  EXPECT_EQ(options.GetColor(), 0xFF00FF);

  EXPECT_FALSE(options.IsScaled());
  // A factor other than 1 on one axis is enough.
  options.scale = {1.0, 2.0};
  EXPECT_TRUE(options.IsScaled());

  // The answer depends on the combination of bits: neither 0x1 alone nor 0x10004 is drawn, but
  // 0x10001 is.
  const std::pair<uint32_t, bool> modes[] = {
      {0x4, false}, {0x10004, false}, {0x1, false}, {0x10001, true}, {0x200003, true}};
  for (const auto& [mode, drawn] : modes) {
    options.mode = mode;
    EXPECT_EQ(options.TestMode(), drawn) << mode;
  }
}

class PageBoxes : public LayoutTest {};

// Each margin is rounded to pixels on its own: the body ends at the right margin, however the widths round.
TEST_F(PageBoxes, TheMarginRectangleEndsAtTheRightMarginAndTheFooterDistance) {
  // Twips are divided by 15 and each margin is rounded before the body width is taken: 816 - 113 -
  // 57 = 646. The second case swaps the sides, so that each value is rounded in both places. In
  // the third, a negative top margin counts with its size, 76 pixels.
  struct Case {
    const char* margins;
    double left, right, header, footer, body_width, top, bottom;
  };
  // 1701 twips are 113.4 pixels, 1134 are 75.6, 850 are 56.7, 709 are 47.3; the page is 816 pixels wide. The body
  // begins on the top margin's pixel and ends on the bottom margin's.
  const Case cases[] = {
      {R"(w:top="1134" w:bottom="1701" w:left="1701" w:right="850" w:header="709" w:footer="850")", 113, 57, 47, 57,
       646, 76, 113},
      {R"(w:top="1701" w:bottom="1134" w:left="850" w:right="1701" w:header="850" w:footer="709")", 57, 113, 57, 47,
       646, 113, 76},
      {R"(w:top="-1134" w:bottom="1440" w:left="1440" w:right="1440" w:header="720" w:footer="720")", 96, 96, 48, 48,
       624, 76, 96},
  };
  for (const Case& c : cases) {
    LoadBody(P(R("ab")) + R"(<w:sectPr><w:pgSz w:w="12240" w:h="15840"/><w:pgMar )" + c.margins + "/></w:sectPr>");
    Layout();
    const CBoitePage& page = *pages_.at(0);
    EXPECT_EQ(page.Margins().x, c.left) << c.margins;
    // Margins() holds distances from the page edges, so right() and bottom() are 57 in the first
    // case and not coordinates on the page.
    EXPECT_EQ(page.Margins().right(), c.right) << c.margins;
    EXPECT_EQ(page.Margins().y, c.header) << c.margins;
    EXPECT_EQ(page.Margins().bottom(), c.footer) << c.margins;
    EXPECT_EQ(page.dGetLargeurCorps(), c.body_width) << c.margins;
    // The header distance and the extent below it add up to the top margin: 47 + 29 = 76. The
    // footer works the same way from the bottom edge.
    EXPECT_EQ(page.Margins().y + page.header_extent, c.top) << c.margins;
    EXPECT_EQ(page.Margins().bottom() + page.footer_extent, c.bottom) << c.margins;
  }
}

TEST_F(PageBoxes, APageOffersOnlyZonesThatHoldSomething) {
  LayoutBody(P(R("ab")));
  Walk walk;
  EXPECT_EQ(pages_.at(0)->nAccepte(walk, false), VisitAnswer::kContinue);
  // Header and footer are empty and do not appear, not even with a beginning and an end. The x of
  // the paragraph is 0 because it is counted from the body, not from the page.
  EXPECT_EQ(walk.seen, (std::vector<std::string>{"page", "body", "P0", "body end"}));
}

TEST_F(PageBoxes, AFrameJoinedBelowEndsAboveTheNextParagraph) {
  const std::string side = R"( w:val="dashed" w:sz="8" w:space="1" w:color="FF0000"/>)";
  const std::string borders = "<w:pBdr><w:top" + side + "<w:left" + side + "<w:bottom" + side + "<w:right" + side +
                              "<w:between" + side + "</w:pBdr>";
  LayoutBody(P(R("one"), borders) + P(R("two"), borders));
  std::vector<const CBoite*> frames;
  std::vector<const CBoite*> lines;
  // Each paragraph's frame is a box beside its lines in the body's list, not a parent of them, so
  // the list is split by type before the positions are compared.
  for (const CBoite* box = pages_.at(0)->body.First(); box; box = box->Next()) {
    (BoxAs<CBoiteCadre>(box) ? frames : lines).push_back(box);
  }
  ASSERT_EQ(frames.size(), 2u);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_TRUE(BoxAs<CBoiteCadre>(frames[1])->IsJoinedAbove());
  // The border between them lies between the two lines of text.
  EXPECT_LE(frames[0]->rectangle.bottom(), lines[1]->rectangle.y);
  EXPECT_GE(frames[0]->rectangle.bottom(), lines[0]->rectangle.bottom());
  EXPECT_LE(frames[1]->rectangle.y, lines[1]->rectangle.y);
}

TEST_F(PageBoxes, JoinedShadedFramesMeetWithoutOverlapping) {
  // Each side 2 pixels wide and 8 from the text, over a grey fill: the first frame ends where the second begins, so
  // that the border between them is not painted under the second frame's fill.
  const std::string side = R"( w:val="single" w:sz="12" w:space="6" w:color="000000"/>)";
  const std::string format = "<w:pBdr><w:top" + side + "<w:left" + side + "<w:bottom" + side + "<w:right" + side +
                             "<w:between" + side +
                             R"(</w:pBdr><w:shd w:val="pct25" w:color="000000" w:fill="FFFFFF"/>)";
  LayoutBody(P(R("one"), format) + P(R("two"), format));
  std::vector<const CBoite*> frames;
  for (const CBoite* box = pages_.at(0)->body.First(); box; box = box->Next()) {
    if (BoxAs<CBoiteCadre>(box)) frames.push_back(box);
  }
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0]->rectangle.bottom(), frames[1]->rectangle.y);
  // The text starts 2 + 8 = 10 below the top of its frame. The second line begins at position 4,
  // after the three letters of "one" and the paragraph mark.
  EXPECT_EQ(Lines(), (std::vector<Line>{{0, 10, 0}, {0, 50, 4}}));

  // The space between the paragraphs belongs to the group: the fill goes on through it. They meet at a whole pixel,
  // where the border between them lies.
  const char* spacings[] = {R"(<w:spacing w:after="300"/>)", R"(<w:spacing w:before="150" w:after="450"/>)",
                            R"(<w:spacing w:line="480" w:lineRule="auto"/>)",
                            R"(<w:spacing w:after="300" w:line="400" w:lineRule="exact"/>)",
                            R"(<w:spacing w:line="250" w:lineRule="auto"/>)"};
  for (const char* spacing : spacings) {
    LayoutBody(P(R("one"), format + spacing) + P(R("two"), format + spacing));
    // The new layout replaces the pages, so pointers from the previous round must not be used any
    // more.
    frames.clear();
    const CBoite* second_line = nullptr;
    for (const CBoite* box = pages_.at(0)->body.First(); box; box = box->Next()) {
      if (BoxAs<CBoiteCadre>(box)) frames.push_back(box);
      // A frame comes before its own text in the list, so the first paragraph box after the second
      // frame is the second line.
      if (frames.size() == 2 && !second_line && BoxAs<CBoiteParagraphe>(box)) second_line = box;
    }
    ASSERT_EQ(frames.size(), 2u) << spacing;
    ASSERT_TRUE(second_line) << spacing;
    EXPECT_EQ(frames[0]->rectangle.bottom(), frames[1]->rectangle.y) << spacing;
    // Spacings such as 250 in automatic mode may give fractions of a pixel; the shared edge must
    // be whole all the same.
    EXPECT_EQ(frames[1]->rectangle.y, std::floor(frames[1]->rectangle.y)) << spacing;
    // Space between the paragraphs goes to the upper frame, yet the lower one must still begin no
    // later than its text.
    EXPECT_LE(frames[1]->rectangle.y, second_line->rectangle.y) << spacing;
  }
}

TEST_F(PageBoxes, AJoinedFrameEndsWithTheBody) {
  // Each paragraph's space after is more than the room left under the last one on a page.
  std::string body;
  // The space after each paragraph is 1500 twips, or 100 pixels, so twenty of them need more
  // height than one page has. The equal shading gives frames that carry on from one paragraph to
  // the next.
  for (int i = 0; i < 20; ++i) {
    body += P(R("line"), R"(<w:shd w:val="clear" w:color="auto" w:fill="808080"/><w:spacing w:after="1500"/>)");
  }
  LayoutBody(body);
  ASSERT_GE(pages_.size(), 2u);
  for (const auto& page : pages_) {
    for (const CBoite* box = page->body.First(); box; box = box->Next()) {
      // A frame may start where the body ends, with nothing to fill.
      if (BoxAs<CBoiteCadre>(box) && box->rectangle.height > 0) {
        // Boxes in the body are measured from its top, so the bottom edge compares directly with
        // the body height.
        EXPECT_LE(box->rectangle.bottom(), page->dGetHauteurCorps());
      }
    }
  }
}

TEST_F(PageBoxes, TextAfterAPictureBulletGoesToTheIndentAndTheLineHoldsThePicture) {
  // Labels at 48 with a hanging indent to 96: a text bullet, a picture of 32 by 16 pixels, and one of 32 by 64.
  const struct {
    const char* name;
    const char* picture;
    double line_height;
  } cases[] = {{"text", nullptr, 20},
               {"short picture", "width:24pt;height:12pt", 20},
               {"tall picture", "width:24pt;height:48pt", 64}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // At 96 pixels per inch, 24 points are 32 pixels, 12 are 16 and 48 are 64. The text case
    // defines no picture, and its level below does not refer to one.
    const std::string bullet = c.picture
                                   ? std::string(R"(<w:numPicBullet w:numPicBulletId="0"><w:pict><v:shape style=")") +
                                         c.picture + R"("/></w:pict></w:numPicBullet>)"
                                   : std::string();
    // The size of 36 half-points matters: a picture bullet has its own size beside text of 18
    // points and is scaled for other sizes.
    const std::string level = std::string(R"(<w:lvl w:ilvl="0"><w:numFmt w:val="bullet"/><w:lvlText w:val="o"/>)") +
                              (c.picture ? R"(<w:lvlPicBulletId w:val="0"/>)" : "") +
                              R"(<w:rPr><w:sz w:val="36"/></w:rPr></w:lvl>)";
    Load(
        TestPackage()
            .Body(P(R("Item"), Numbered() + R"(<w:ind w:left="1440" w:hanging="720"/>)") + P(R("next")) + "<w:sectPr/>")
            .Part(ETypeNoeudDocx::kNumberingPart,
                  bullet + R"(<w:abstractNum w:abstractNumId="0">)" + level +
                      R"(</w:abstractNum><w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>)"));
    Layout();
    const std::vector<Line> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The indent of 1440 twips is 96 pixels. Text starts there even after the picture, which takes
    // 32 of the 48 pixels from the label's start.
    EXPECT_EQ(lines[0].x, 96);
    // The second line begins where the first ends, so its y is the height of the first: the
    // picture of 64 pixels raises it, the one of 16 does not.
    EXPECT_EQ(lines[1].y, c.line_height);
    const CBoite* label = pages_.at(0)->body.First();
    ASSERT_TRUE(BoxAs<CBoitePuce>(label));
    // The label includes its separator and so reaches the text, and it is as high as the line, not
    // as the picture.
    EXPECT_EQ(label->rectangle.right(), 96);
    EXPECT_EQ(label->rectangle.height, c.line_height);
  }
}

TEST_F(PageBoxes, APictureBulletHasItsSizeBesideTextOfEighteenPoints) {
  // The picture is declared as 96 by 48 points, or 128 by 64 pixels. Text of 36 half-points keeps
  // that size, while 18 half-points halve it to 64 by 32.
  for (const auto& [half_points, width] : {std::pair{36, 128.0}, std::pair{18, 64.0}}) {
    const std::string size = R"(<w:sz w:val=")" + std::to_string(half_points) + R"("/>)";
    Load(TestPackage()
             .Body(P(R("x", size), Numbered() + "<w:rPr>" + size + "</w:rPr>") + "<w:sectPr/>")
             .Part(ETypeNoeudDocx::kNumberingPart,
                   R"(<w:numPicBullet w:numPicBulletId="0"><w:pict><v:shape style="width:96pt;height:48pt"/>)"
                   R"(</w:pict></w:numPicBullet><w:abstractNum w:abstractNumId="0"><w:lvl w:ilvl="0">)"
                   R"(<w:numFmt w:val="bullet"/><w:lvlText w:val="x"/><w:lvlPicBulletId w:val="0"/><w:rPr>)" +
                       size +
                       R"(</w:rPr></w:lvl></w:abstractNum><w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>)"));
    Layout();
    const CBoitePuce* label = BoxAs<CBoitePuce>(pages_.at(0)->body.First());
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->Picture(), nullptr);
    EXPECT_EQ(label->Picture()->rectangle.width, width) << half_points;
    // Both sides are scaled by the same factor, so the height stays half the width.
    EXPECT_EQ(label->Picture()->rectangle.height, width / 2) << half_points;
    EXPECT_EQ(label->PictureCount(), 1);
  }
}

}  // namespace
}  // namespace kz
