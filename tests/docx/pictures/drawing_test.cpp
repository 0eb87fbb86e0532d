/*
 * Checks pictures stored as w:drawing markup, both inline and anchored. A test opens a run holding
 * such markup, reads or changes it through IPlacementImageDocx, and compares the text that is
 * saved. Lengths in the interface are micrometres while the markup uses EMU, 36 to the micrometre,
 * so many expected numbers differ by that factor. Two promises recur: reading alone leaves the
 * markup untouched, and a setter replaces what it must while keeping the rest.
 */
#include "tests/docx/support/picture_test.h"

namespace kz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using DrawingTest = PictureTest;

// Offers a percentage position with no Fallback beside it, so there is no offset or alignment to
// read in its place.
const std::string kAlternativePositions =
    R"(<mc:AlternateContent><mc:Choice Requires="x"><wp:positionH relativeFrom="page"><x:percent>5</x:percent>)"
    R"(</wp:positionH></mc:Choice></mc:AlternateContent>)";

TEST_F(DrawingTest, IsSavedAsItWasRead) {
  // The inputs include an unknown origin, a miscased alignment, a chart, foreign attributes and
  // elements, and drawings without an extent. None may be corrected, completed or dropped on
  // saving.
  const std::string cases[] = {
      InlinePicture(),
      FloatingPicture(),
      FloatingPicture(kAlternativePositions),
      FloatingPicture(R"(<wp:positionH relativeFrom="elsewhere"><wp:align>Right</wp:align></wp:positionH>)"),
      InlinePicture(R"(<a:graphic><a:graphicData uri="chart"><x:chart r:id="rId7"/></a:graphicData></a:graphic>)"),
      R"(<w:drawing x:a="1"><wp:anchor behindDoc="1"><wp:simplePos x="0" y="0"/><x:wrap/></wp:anchor></w:drawing>)",
      R"(<w:drawing><wp:inline allowOverlap="1"><x:extension/></wp:inline></w:drawing>)",
      InlinePicture(Graphic(R"(<a:blip r:embed="rId7"/>)")),
  };
  for (const std::string& markup : cases) {
    OpenRun(markup);
    EXPECT_EQ(SavedRun(), markup);
  }
}

TEST_F(DrawingTest, AnswersItsPlacementInMicrometres) {
  const IPlacementImageDocx& picture = OpenPicture(FloatingPicture());
  EXPECT_FALSE(picture.bEstVml());
  // The extent is 360035 EMU wide, and 360035 / 36 = 10000.97 is cut to 10000.
  EXPECT_EQ(picture.nGetLargeur(), 10000);
  EXPECT_EQ(picture.nGetHauteur(), 5000);
  // The order is top, bottom, left, right. Plain numbers are EMU, so t="-72" gives -2, while
  // r="1mm" carries a unit and gives 1000.
  EXPECT_THAT((std::array{picture.nGetEffetHaut(), picture.nGetEffetBas(), picture.nGetEffetGauche(),
                          picture.nGetEffetDroite()}),
              ElementsAre(-2, 4, 1, 1000));
  EXPECT_THAT(Distances(picture), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(picture.nGetHabillage(), WrapMode::kTight);
  EXPECT_EQ(picture.nGetCoteHabillage(), WrapSide::kLargest);
  EXPECT_EQ(picture.nGetOrigineHorizontale(), HorizontalOrigin::kPage);
  EXPECT_EQ(picture.nGetAlignementHorizontal(), PictureAlignment::kCenter);
  // A centred picture has no offset, so its position reads as 0 and the alignment has to be
  // consulted first.
  EXPECT_EQ(picture.nGetPositionHorizontale(), 0);
  EXPECT_EQ(picture.nGetOrigineVerticale(), VerticalOrigin::kLine);
  EXPECT_EQ(picture.nGetAlignementVertical(), PictureAlignment::kOffset);
  EXPECT_EQ(picture.nGetPositionVerticale(), -200);
}

TEST_F(DrawingTest, AnEmptyOneReadsAsZeroAndTakesASize) {
  IPlacementImageDocx& picture = OpenPicture("<w:drawing><wp:inline/></w:drawing>");
  // Missing elements read as zero or as a default, and reading them does not fail.
  EXPECT_EQ(picture.nGetLargeur(), 0);
  EXPECT_EQ(picture.nGetEffetHaut(), 0);
  EXPECT_EQ(picture.nGetHabillage(), WrapMode::kInline);
  EXPECT_EQ(picture.nGetAlignementVertical(), PictureAlignment::kStart);
  EXPECT_TRUE(ImageOf(picture).empty());

  // 100,000,000 * 36 = 3,600,000,000 does not fit in a signed 32-bit integer, yet it must be
  // written whole. The negative width becomes 0, and the extent element is created.
  picture.SetHauteur(100'000'000);
  picture.SetLargeur(-1);
  EXPECT_THAT(SavedRun(), HasSubstr(R"(<wp:extent cx="0" cy="3600000000"/>)"));
}

TEST_F(DrawingTest, TheShapeFollowsTheSize) {
  // 50000 * 36 = 1800000 goes into both the wp:extent and the a:ext of the shape; the height keeps
  // its 36 EMU in each.
  OpenPicture(InlinePicture()).SetLargeur(50000);
  EXPECT_THAT(SavedRun(), HasSubstr(R"(<wp:extent cx="1800000" cy="36"/>)"));
  EXPECT_THAT(SavedRun(), HasSubstr(R"(<a:ext cx="1800000" cy="36"/>)"));
}

TEST_F(DrawingTest, AnInlinePictureBecomesAValidAnchor) {
  IPlacementImageDocx& picture = OpenPicture(InlinePicture(""));
  // An inline picture has no place for a position, so the value is held in memory and the saved
  // markup stays the same.
  picture.SetPositionHorizontale(10000);
  EXPECT_EQ(SavedRun(), InlinePicture(""));

  picture.SetHabillage(WrapMode::kSquare);
  // The held offset now appears as 10000 * 36 = 360000, while the vertical position, which was not
  // set, becomes an alignment to the top. The child order matters, because the schema defines an
  // anchor as a sequence: positions, extent, wrap, then docPr.
  EXPECT_EQ(SavedRun(),
            R"(<w:drawing><wp:anchor distT="0" simplePos="0" relativeHeight="0" behindDoc="0" locked="0")"
            R"( layoutInCell="0" hidden="0" allowOverlap="0"><wp:simplePos x="0" y="0"/>)"
            R"(<wp:positionH relativeFrom="margin"><wp:posOffset>360000</wp:posOffset></wp:positionH>)"
            R"(<wp:positionV relativeFrom="margin"><wp:align>top</wp:align></wp:positionV>)"
            R"(<wp:extent cx="72" cy="36"/><wp:wrapSquare wrapText="bothSides"/><wp:docPr id="1" name="n" descr="d"/>)"
            R"(</wp:anchor></w:drawing>)");
  EXPECT_EQ(Reopened().nGetPositionHorizontale(), 10000);
}

TEST_F(DrawingTest, EveryWrapModeSurvivesSaving) {
  // The fragments also pin down where the wrap element stands: those starting with b="144"/>
  // require it directly after the effect extent, and those ending in <wp:docPr require it directly
  // before the properties.
  const struct {
    WrapMode mode;
    const char* saved;
  } cases[] = {
      {WrapMode::kSquare, "<wp:wrapSquare "},
      {WrapMode::kTight, R"(<wp:wrapTight wrapText="bothSides"><wp:wrapPolygon edited="0"><wp:start x="0" y="0"/>)"},
      {WrapMode::kThrough, R"(<wp:lineTo x="21600" y="0"/><wp:lineTo x="0" y="0"/></wp:wrapPolygon></wp:wrapThrough>)"},
      {WrapMode::kTopAndBottom, R"(b="144"/><wp:wrapTopAndBottom/><wp:docPr)"},
      {WrapMode::kInFrontOfText, R"(behindDoc="0")"},
      {WrapMode::kBehindText, R"(b="144"/><wp:wrapNone/><wp:docPr)"},
      {WrapMode::kInline, "<wp:inline "},
  };
  OpenRun(FloatingPicture());
  // The modes are applied one after another to the same picture, so each must also clear what the
  // previous one wrote.
  for (const auto& c : cases) {
    Picture().SetHabillage(c.mode);
    EXPECT_THAT(SavedRun(), HasSubstr(c.saved));
    EXPECT_EQ(Reopened().nGetHabillage(), c.mode) << c.saved;
  }
}

TEST_F(DrawingTest, InTheLineItRemembersHowItFloatedAndDoesNotSaveThat) {
  IPlacementImageDocx& picture = OpenPicture(FloatingPicture(kAlternativePositions));
  // Changing the wrap must leave the alternative positions whole, between simplePos and positionV.
  picture.SetHabillage(WrapMode::kSquare);
  const std::string floating = SavedRun();
  EXPECT_THAT(floating, HasSubstr(R"(y="0"/>)" + kAlternativePositions + "<wp:positionV"));

  // The value 9 is cast to the type and ends up as the inline form. Positions, wrap and anchor
  // attributes leave the markup, while distances, extents and the foreign x:id stay.
  picture.SetHabillage(static_cast<WrapMode>(9));
  EXPECT_EQ(SavedRun(), R"(<w:drawing><wp:inline distT="36" distB="72" distL="108" distR="144" x:id="5">)"
                        R"(<wp:extent cx="360035" cy="180000"/><wp:effectExtent l="36" t="-72" r="1mm" b="144"/>)"
                        R"(<wp:docPr id="1" name="n"/>)" +
                            Graphic() + "</wp:inline></w:drawing>");

  // Going back to floating restores the earlier markup to the letter, including the alternatives
  // that the inline form did not save.
  picture.SetHabillage(WrapMode::kSquare);
  EXPECT_EQ(SavedRun(), floating);
}

TEST_F(DrawingTest, APositionOfAnIndentedFileReadsAsItsName) {
  // Whitespace around a name is ignored but case is not: " right" is the end alignment, whereas "
  // Right " falls back to the start, as blank text does.
  const struct {
    std::string text;
    PictureAlignment alignment;
    int32_t offset;
  } cases[] = {
      {"\n          center\n        ", PictureAlignment::kCenter, 0},
      {" right\t", PictureAlignment::kEnd, 0},
      {" Right ", PictureAlignment::kStart, 0},
      {"\n  ", PictureAlignment::kStart, 0},
  };
  for (const auto& c : cases) {
    const std::string markup =
        R"(<wp:positionH relativeFrom="page"><wp:align>)" + c.text + "</wp:align></wp:positionH>";
    const IPlacementImageDocx& picture = OpenPicture(FloatingPicture(markup));
    EXPECT_EQ(picture.nGetAlignementHorizontal(), c.alignment) << c.text;
    EXPECT_EQ(picture.nGetPositionHorizontale(), c.offset) << c.text;
    // Trimming applies to reading alone; the saved text keeps its line breaks and indentation.
    EXPECT_EQ(SavedRun(), FloatingPicture(markup));
  }
  // Numbers are trimmed as well: " 3600 " gives 3600 / 36 = 100.
  const IPlacementImageDocx& offset = OpenPicture(
      FloatingPicture(R"(<wp:positionH relativeFrom="page"><wp:posOffset> 3600 </wp:posOffset></wp:positionH>)"));
  EXPECT_EQ(offset.nGetAlignementHorizontal(), PictureAlignment::kOffset);
  EXPECT_EQ(offset.nGetPositionHorizontale(), 100);
}

TEST_F(DrawingTest, APositionByPercentageIsReadFromTheOffsetGivenBesideIt) {
  const std::string percent =
      R"(<mc:AlternateContent><mc:Choice Requires="x"><wp:positionH relativeFrom="page"><x:percent>5900</x:percent>)"
      R"(</wp:positionH></mc:Choice><mc:Fallback><wp:positionH relativeFrom="page"><wp:posOffset>458470)"
      R"(</wp:posOffset></wp:positionH></mc:Fallback></mc:AlternateContent>)";
  const std::string aligned =
      R"(<mc:AlternateContent><mc:Choice Requires="x"><wp:positionH relativeFrom="column"><x:percent>1</x:percent>)"
      R"(</wp:positionH></mc:Choice><mc:Fallback><wp:positionH relativeFrom="column"><wp:align>right</wp:align>)"
      R"(</wp:positionH></mc:Fallback></mc:AlternateContent>)";
  // Values come from the Fallback: 458470 / 36 = 12735.3 is cut to 12735, and an aligned Fallback
  // gives an alignment with offset 0. Without a Fallback the defaults are margin, start and 0,
  // even though the Choice names the page.
  const struct {
    std::string horizontal;
    HorizontalOrigin origin;
    PictureAlignment alignment;
    int32_t offset;
  } cases[] = {
      {percent, HorizontalOrigin::kPage, PictureAlignment::kOffset, 12735},
      {aligned, HorizontalOrigin::kColumn, PictureAlignment::kEnd, 0},
      {kAlternativePositions, HorizontalOrigin::kMargin, PictureAlignment::kStart, 0},
  };
  for (const auto& c : cases) {
    const IPlacementImageDocx& picture = OpenPicture(FloatingPicture(c.horizontal));
    EXPECT_EQ(picture.nGetOrigineHorizontale(), c.origin) << c.horizontal;
    EXPECT_EQ(picture.nGetAlignementHorizontal(), c.alignment) << c.horizontal;
    EXPECT_EQ(picture.nGetPositionHorizontale(), c.offset) << c.horizontal;
    EXPECT_EQ(SavedRun(), FloatingPicture(c.horizontal));
  }

  // An offset set there stays against what every reader placed it.
  OpenPicture(FloatingPicture(percent)).SetPositionHorizontale(100);
  // The whole AlternateContent gives way to one plain position of 100 * 36 = 3600, with the origin
  // taken from the Fallback.
  EXPECT_EQ(SavedRun(),
            FloatingPicture(R"(<wp:positionH relativeFrom="page"><wp:posOffset>3600</wp:posOffset></wp:positionH>)"));
}

TEST_F(DrawingTest, AnOffsetReplacesEveryOtherFormOfThePosition) {
  // The origin that reading reports is kept, so the alternatives without a Fallback become
  // relative to the margin. Unlike an extent, an offset is limited: 100,000,000 * 36 is too large
  // and is written as 2147483647.
  const struct {
    std::string before;
    int32_t offset;
    std::string origin;
    std::string emu;
  } cases[] = {
      {kCentred, -10, "page", "-360"},
      {kAlternativePositions, 10, "margin", "360"},
      {R"(<wp:positionH relativeFrom="column"><mc:AlternateContent/></wp:positionH>)", 10, "column", "360"},
      {kCentred, 100'000'000, "page", "2147483647"},
  };
  for (const auto& c : cases) {
    OpenPicture(FloatingPicture(c.before)).SetPositionHorizontale(c.offset);
    EXPECT_EQ(SavedRun(), FloatingPicture(R"(<wp:positionH relativeFrom=")" + c.origin + R"("><wp:posOffset>)" + c.emu +
                                          "</wp:posOffset></wp:positionH>"));
  }
}

TEST_F(DrawingTest, ANewImageKeepsTheCropAndLeavesNoTraceOfTheOldOne) {
  // The old image is referred to twice, by the link of the blip and inside the first extension,
  // and rId7 must vanish from both. The second extension has no such reference and is kept, as is
  // the crop.
  IPlacementImageDocx& picture =
      OpenPicture(InlinePicture(Graphic(R"(<a:blip r:link="rId7"><a:extLst><a:ext uri="a"><x:vector r:embed="rId7"/>)"
                                        R"(</a:ext><a:ext uri="b"/></a:extLst></a:blip>)")));
  EXPECT_EQ(ImageOf(picture).view(), image_);
  ASSERT_TRUE(picture.SetImage(TestImage(96, 48)));
  EXPECT_THAT(SavedRun(), Not(HasSubstr("rId7")));
  EXPECT_THAT(SavedRun(), HasSubstr(R"(<a:extLst><a:ext uri="b"/></a:extLst></a:blip><a:srcRect l="0" r="12.5%"/>)"));
  // The shape takes the natural size of the new image: 914364 / 36 = 25399 micrometres for 96
  // pixels, about one inch.
  EXPECT_EQ(ContentOf(SavedRun(), "pic:spPr"),
            R"(<a:xfrm><a:ext cx="914364" cy="457164"/></a:xfrm><a:prstGeom prst="rect"/>)");
  // The extent of the picture itself is not resized by SetImage and still reads 72 / 36 = 2.
  EXPECT_EQ(picture.nGetLargeur(), 2);
}

TEST_F(DrawingTest, AnImageTakesThePlaceOfAChart) {
  // The graphic holds no picture at all, so SetImage has to replace the graphic data together with
  // its uri, not just a reference inside it.
  OpenRun(InlinePicture(R"(<a:graphic><a:graphicData uri="chart"><x:chart/></a:graphicData></a:graphic>)"));
  ASSERT_TRUE(Picture().SetImage(image_));
  EXPECT_THAT(SavedRun(), HasSubstr(R"(/drawingml/2006/picture"><pic:pic>)"));
  EXPECT_THAT(SavedRun(), Not(HasSubstr("chart")));
}

}  // namespace
}  // namespace kz
