/*
 * Covers operations that reach beyond the markup of one picture: adding images and pictures,
 * numbering drawings, refusing unusable bytes, undoing changes and copying properties to another
 * document. Where both formats matter, the tests run on a w:drawing picture and on a VML shape
 * through the same interface. Results are often judged on the whole saved package, so a stray
 * part, relationship or content type also counts as a difference.
 */
#include <functional>

#include "component/module/host_components.h"
#include "tests/docx/support/picture_test.h"

namespace kz {
namespace {

using testing::HasSubstr;
using testing::Not;

using PictureOperationsTest = PictureTest;

const std::string kBothFormats[] = {FloatingPicture(),
                                    VmlPicture("width:30pt ; margin-left:4pt", R"(<w10:wrap type="tight"/>)")};

TEST_F(PictureOperationsTest, ANewImageIsANewPartBesideThoseOfOtherParts) {
  const std::string added = TestImage(96, 48);
  // The header already uses image1.png although the body has no picture, so the name search has to
  // look beyond the part that receives the image.
  document_ = Open(TestPackage()
                       .Body("<w:p><w:r/></w:p>")
                       .Part(ETypeNoeudDocx::kHeaderPart, "<w:p/>")
                       .Entry("word/media/image1.png", image_)
                       .Relate("word/hdr.xml", "rId1", RelationshipType("image"), "media/image1.png"));
  ASSERT_TRUE(AppendNewPicture(TheRun(), false).SetImage(added));
  // The second argument selects VML. This image may be called image1.jpeg, because image1.png has
  // another extension and is a different name.
  ASSERT_TRUE(AppendNewPicture(TheRun(), true).SetImage(TestImage(2, 2, "jpeg")));

  ZipEntries saved = Saved(*document_);
  EXPECT_EQ(saved["word/media/image1.png"], image_);
  EXPECT_EQ(saved["word/media/image2.png"], added);
  EXPECT_THAT(saved["[Content_Types].xml"], HasSubstr("image/jpeg"));
  EXPECT_EQ(ImageOf(Reopened()).view(), added);
  EXPECT_EQ(ImageOf(*Pictures().at(1)).view(), saved.at("word/media/image1.jpeg"));
}

TEST_F(PictureOperationsTest, ANewPictureIsCompleteInAPartThatDeclaresNoneOfItsNamespaces) {
  document_ = NewDocument();
  // The new paragraph has no run yet, and the pictures need one to be appended to.
  FindElement(*document_->MainPart(), ETypeNoeudDocx::kP)->AppendChild("r");
  ASSERT_TRUE(AppendNewPicture(TheRun(), false).SetImage(TestImage(96, 48)));
  // This shape gets no image, just a wrap, which also makes its style position:absolute.
  AppendNewPicture(TheRun(), true).SetHabillage(WrapMode::kSquare);
  // Checked after a save and reopening, so the new elements must have been written in a form that
  // reads back. The wp:extent stays 0 by 0, since SetImage sizes the inner shape only.
  Reopened();
  EXPECT_EQ(SavedRun(),
            R"(<w:drawing><wp:inline><wp:extent cx="0" cy="0"/><wp:effectExtent l="0" r="0" t="0" b="0"/>)"
            R"(<wp:docPr id="1" name="Image"/><wp:cNvGraphicFramePr/><a:graphic>)"
            R"(<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:pic><pic:nvPicPr>)"
            R"(<pic:cNvPr id="2" name="Image"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill>)"
            R"(<a:blip cstate="none" r:embed="rId3"/><a:stretch/></pic:blipFill><pic:spPr><a:xfrm>)"
            R"(<a:ext cx="914364" cy="457164"/></a:xfrm><a:prstGeom prst="rect"/></pic:spPr></pic:pic>)"
            R"(</a:graphicData></a:graphic></wp:inline></w:drawing>)"
            R"(<w:pict><v:shape style="position:absolute"><w10:wrap type="square" side="both"/></v:shape></w:pict>)");
}

TEST_F(PictureOperationsTest, NewDrawingIdsAreFreeInTheWholeDocument) {
  // Ids 1 to 4 are spread over the drawing, an unknown element, the header and a part that the
  // model does not interpret. The last one has single quotes and a > inside an attribute, so a
  // search that stops at the first > would miss id 4.
  document_ = Open(PackageWith(InlinePicture() + R"(<x:unknown><wp:docPr id="2"/></x:unknown>)")
                       .Part(ETypeNoeudDocx::kHeaderPart, R"(<w:p><wp:docPr id="3"/></w:p>)")
                       .Entry("word/notes.xml", "<n><wp:docPr name='a>b' id='4'/></n>", "application/xml")
                       .Relate(TestPackage::kMain, "rId8", RelationshipType("footnotes"), "notes.xml"));
  OwnedElement copy = TheRun().Children()[0]->Clone(&TheRun());
  // The clone is renumbered before it joins the run and takes 5. The picture appended afterwards
  // must see that id as used and takes 6.
  RenumberDrawings(*copy);
  TheRun().Enfants().nAjoute(std::move(copy));
  AppendNewPicture(TheRun(), false);
  EXPECT_THAT(SavedRun(), HasSubstr(R"(<wp:docPr id="5" name="n")"));
  EXPECT_THAT(SavedRun(), HasSubstr(R"(<wp:docPr id="6" name="Image")"));
}

TEST_F(PictureOperationsTest, BytesThatCannotBeUsedChangeNothing) {
  for (const std::string& markup : kBothFormats) {
    IPlacementImageDocx& picture = OpenPicture(markup);
    const ZipEntries before = Saved(*document_);
    // A bitmap is a real image but is refused like plain text and empty input. The package must
    // stay identical, without an unused part or content type.
    for (const std::string& bytes : {TestImage(2, 2, "bmp"), std::string("no image"), std::string()}) {
      EXPECT_FALSE(picture.SetImage(bytes));
    }
    EXPECT_EQ(Saved(*document_), before);

    // The local variable owns the detached element and so keeps it alive for the calls below.
    // Outside a document there is no package to add an image to or read one from.
    const OwnedElement detached = picture.Element().Detach();
    EXPECT_FALSE(picture.SetImage(image_));
    EXPECT_TRUE(ImageOf(picture).empty());
  }
  // With no host painter registered, even a usable image is refused. This comes last because it
  // changes the shared component table.
  vm_.components().Register(IPeintreHote::kName, nullptr);
  EXPECT_FALSE(OpenPicture(InlinePicture()).SetImage(image_));
}

TEST_F(PictureOperationsTest, UndoPutsBackTheWholePackageExactly) {
  const std::function<void(IPlacementImageDocx&)> changes[] = {
      [](auto& picture) { picture.SetLargeur(1234); },
      [](auto& picture) { picture.SetPositionHorizontale(99); },
      [](auto& picture) { picture.SetImage(TestImage(3, 3)); },
      [](auto& picture) { picture.SetHabillage(WrapMode::kInFrontOfText); },
      [](auto& picture) { picture.SetImage(TestImage(5, 5)); },
      [](auto& picture) { picture.SetHabillage(WrapMode::kInline); },
  };
  for (const std::string& markup : kBothFormats) {
    IPlacementImageDocx& picture = OpenPicture(markup);
    // The content type of an extension stays once it is declared.
    document_->AjouteTypeImage(u".png");
    std::vector<std::pair<ZipEntries, Ref<IAnnulation>>> history;
    for (const auto& change : changes) {
      // The snapshot and the undo step are both taken before the change, so each entry describes
      // the state to return to.
      history.emplace_back(Saved(*document_), SavePlacement(picture));
      change(picture);
      // Makes sure each change is visible in the package; otherwise undoing it would prove
      // nothing.
      EXPECT_NE(Saved(*document_), history.back().first);
    }
    // Steps are undone from the newest to the oldest, and each must restore its own snapshot
    // exactly.
    for (; !history.empty(); history.pop_back()) {
      history.back().second->Annule();
      EXPECT_EQ(Saved(*document_), history.back().first) << history.size();
    }
    // Undo keeps the same picture object, so references that callers hold stay valid.
    EXPECT_EQ(&Picture(), &picture);

    // An undo step may be called after its document is gone and must then do no harm.
    const Ref<IAnnulation> outliving = SavePlacement(picture);
    document_ = nullptr;
    outliving->Annule();
  }
}

TEST_F(PictureOperationsTest, PropertiesAreCopiedBetweenDocuments) {
  const IPlacementImageDocx& source = OpenPicture(FloatingPicture());
  // Keeps the first document alive when document_ is replaced, since source refers into it.
  const Ref<CDocumentDocx> source_document = document_;
  document_ = OpenBody("<w:p><w:r/></w:p>");
  CopieProprietesImage(AppendNewPicture(TheRun(), false), source);

  const IPlacementImageDocx& copy = Reopened();
  EXPECT_EQ(copy.nGetLargeur(), 10000);
  EXPECT_EQ(copy.nGetHauteur(), 5000);
  EXPECT_EQ(copy.nGetPositionVerticale(), -200);
  EXPECT_EQ(copy.nGetHabillage(), WrapMode::kTight);
  EXPECT_EQ(ImageOf(copy).view(), image_);
  // The source is centred horizontally, so the copy must carry the alignment and not an offset of
  // 0.
  EXPECT_THAT(ContentOf(SavedRun(), "wp:positionH"), Not(HasSubstr("posOffset")));
}

}  // namespace
}  // namespace kz
