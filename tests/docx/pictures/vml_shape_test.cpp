/*
 * Checks pictures stored as VML shapes, where most of the placement sits in a style string and the
 * rest in a w10:wrap element. Shapes are opened through the same fixture and interface as
 * drawings, and the tests compare values in micrometres or the saved markup. The style is kept as
 * read until a setter runs, and wrapping depends on the wrap type, the z-index and the position
 * together.
 */
#include "tests/docx/support/picture_test.h"

namespace kz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using VmlShapeTest = PictureTest;

TEST_F(VmlShapeTest, TheStyleIsSavedAsReadUntilASetterChangesIt) {
  const std::string markup = VmlPicture("position:absolute;width:1pt;Width: 100pt ; z-index;top:;height:50pt ;",
                                        R"(<w10:wrap anchory="line" x:a="1"/>)");
  IPlacementImageDocx& picture = OpenPicture(markup);
  EXPECT_EQ(SavedRun(), markup);

  // The last width wins on reading, so it is the one replaced: 35278 micrometres are 100.00pt.
  // This first change also rewrites the list, dropping the z-index that has no colon and turning
  // "top:" into "top".
  picture.SetLargeur(35278);
  EXPECT_THAT(SavedRun(), HasSubstr(R"("position:absolute;width:1pt;width:100.00pt;top;height:50pt ")"));
  // A property that the style lacks is added at the end: -1000 micrometres / 25400 * 72 = -2.83pt.
  picture.SetPositionVerticale(-1000);
  EXPECT_THAT(SavedRun(), HasSubstr(R"(;height:50pt ;margin-top:-2.83pt")"));
}

TEST_F(VmlShapeTest, ReadsLengthsInAnyUnit) {
  // A number without a unit counts as millimetres, so 100 gives 100000. Property names ignore case
  // and the last duplicate wins, but a space before the colon hides the property. One inch gives
  // 25399, one less than the equal 72pt.
  const std::pair<const char*, int32_t> cases[] = {
      {"width:1in", 25399},
      {"width:100", 100000},
      {"Width:72pt", 25400},
      {"width:1cm;width:2cm", 20000},
      {"width:", 0},
      {"width :1in", 0},
      {"", 0},
  };
  for (const auto& [style, width] : cases) EXPECT_EQ(OpenPicture(VmlPicture(style)).nGetLargeur(), width) << style;
}

TEST_F(VmlShapeTest, AnswersItsPlacement) {
  const IPlacementImageDocx& placed = OpenPicture(
      VmlPicture("height:5mm;margin-left:-6mm;margin-top:7mm;mso-wrap-distance-top:1mm;mso-wrap-distance-bottom:2mm;"
                 "mso-wrap-distance-left:3mm;mso-wrap-distance-right:4mm;mso-position-horizontal:right;"
                 "mso-position-horizontal-relative:char;mso-position-vertical:center;"
                 "mso-position-vertical-relative:bottom-margin-area",
                 R"(<w10:wrap type="through" side="left"/>)"));
  EXPECT_TRUE(placed.bEstVml());
  EXPECT_EQ(placed.nGetHauteur(), 5000);
  // The offset is reported even though the horizontal alignment is right, unlike in a drawing,
  // where an aligned position reads as 0.
  EXPECT_EQ(placed.nGetPositionHorizontale(), -6000);
  EXPECT_EQ(placed.nGetPositionVerticale(), 7000);
  EXPECT_THAT(Distances(placed), ElementsAre(1000, 2000, 3000, 4000));
  EXPECT_EQ(placed.nGetCoteHabillage(), WrapSide::kLeft);
  EXPECT_EQ(placed.nGetOrigineHorizontale(), HorizontalOrigin::kCharacter);
  EXPECT_EQ(placed.nGetAlignementHorizontal(), PictureAlignment::kEnd);
  EXPECT_EQ(placed.nGetOrigineVerticale(), VerticalOrigin::kBottomMargin);
  EXPECT_EQ(placed.nGetAlignementVertical(), PictureAlignment::kCenter);

  // Without origins in the style, the defaults are the column and the paragraph, and "absolute"
  // means a plain offset.
  const IPlacementImageDocx& bare = OpenPicture(VmlPicture("mso-position-horizontal:absolute"));
  EXPECT_EQ(bare.nGetOrigineHorizontale(), HorizontalOrigin::kColumn);
  EXPECT_EQ(bare.nGetOrigineVerticale(), VerticalOrigin::kParagraph);
  EXPECT_EQ(bare.nGetAlignementHorizontal(), PictureAlignment::kOffset);
  EXPECT_EQ(bare.nGetAlignementVertical(), PictureAlignment::kOffset);
}

TEST_F(VmlShapeTest, TheWrapTypeDecidesAndElseTheZIndex) {
  // A type such as topAndBottom decides alone. With type "none" or no type, the z-index does:
  // negative is behind the text, 0 is in front, and a missing or empty one leaves the shape in the
  // line.
  const struct {
    const char* style;
    const char* wrap;
    WrapMode mode;
  } cases[] = {
      {"", "", WrapMode::kInline},
      {"z-index:", R"(<w10:wrap type="none"/>)", WrapMode::kInline},
      {"z-index:0", "", WrapMode::kInFrontOfText},
      {"z-index:-1", R"(<w10:wrap anchorx="page"/>)", WrapMode::kBehindText},
      {"z-index:-1", R"(<w10:wrap type="topAndBottom"/>)", WrapMode::kTopAndBottom},
  };
  for (const auto& c : cases) EXPECT_EQ(OpenPicture(VmlPicture(c.style, c.wrap)).nGetHabillage(), c.mode) << c.style;
}

TEST_F(VmlShapeTest, EveryWrapModeSurvivesSaving) {
  // Other readers keep a shape in the line unless it is positioned.
  OpenPicture(VmlPicture("width:1pt")).SetHabillage(WrapMode::kBehindText);
  // Being behind the text takes three things: a negative z-index, position:absolute and the wrap
  // type none.
  EXPECT_EQ(SavedRun(),
            VmlPicture("width:1pt;z-index:-251658752;position:absolute", R"(<w10:wrap type="none" side="both"/>)"));
  Picture().SetHabillage(WrapMode::kSquare);
  // Only the type changes here; the z-index stays, since the type square takes precedence over it.
  EXPECT_EQ(SavedRun(),
            VmlPicture("width:1pt;z-index:-251658752;position:absolute", R"(<w10:wrap type="square" side="both"/>)"));
  // Returning to the line removes the z-index, the position and the type. Any of them left behind
  // could make a reader float the shape again.
  Picture().SetHabillage(WrapMode::kInline);
  EXPECT_EQ(SavedRun(), VmlPicture("width:1pt", R"(<w10:wrap side="both"/>)"));

  using enum WrapMode;
  // kInline stands in the middle, so the modes after it must restore the positioning that it
  // removed.
  for (const WrapMode mode : {kSquare, kInFrontOfText, kInline, kTight, kThrough, kTopAndBottom, kBehindText}) {
    Picture().SetHabillage(mode);
    EXPECT_EQ(Picture().nGetHabillage(), mode);
    EXPECT_EQ(Reopened().nGetHabillage(), mode);
  }
}

TEST_F(VmlShapeTest, AnEmbeddedObjectShowsItsShape) {
  // The shape sits in a w:object instead of a w:pict. Its image is found through rId7, while the
  // payload with its own id is carried along unchanged.
  const std::string markup =
      R"(<w:object w:dxaOrig="1"><v:shape><v:imagedata r:id="rId7"/></v:shape><x:payload r:id="rId9"/></w:object>)";
  EXPECT_EQ(ImageOf(OpenPicture(markup)).view(), image_);
  EXPECT_EQ(SavedRun(), markup);
}

}  // namespace
}  // namespace kz
