/*
 * Exercises edits that move, copy or paste content within a document and between documents, along
 * with the relationships, images, numbering and namespace declarations it needs. Start takes a
 * target document and stores its saved entries, and the test then adds the undo record of each
 * edit to records_. UndoAndReopenEdited reopens the edited form, undoes the records, compares the
 * result with the stored entries, and leaves the reopened copy in document_ for the final checks.
 * Two tests skip that cycle: they load a body and look at the live document straight after the
 * edit.
 */
#include <gtest/gtest.h>

#include "docx/editing/paragraph_builder.h"
#include "docx/editing/paragraph_operations.h"
#include "docx/editing/part_operations.h"
#include "docx/pictures/picture_operations.h"
#include "docx/text/hyperlink.h"
#include "tests/docx/support/content_test.h"
#include "tests/docx/support/test_image.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

// The blip refers to its image by relationship id I, which the package around it must declare for
// the image to be found.
constexpr char kDrawingXml[] =
    "<drawing><wp:inline><wp:extent cx='3600' cy='7200'/><wp:docPr id='1' name='n' descr='kept'/><a:graphic>"
    "<a:graphicData><pic:pic><pic:blipFill><a:blip r:embed='I' cstate='print'/></pic:blipFill></pic:pic>"
    "</a:graphicData></a:graphic></wp:inline></drawing>";
// The VML form of a picture: the id sits on v:imagedata and the size in a style string, so loops
// over both constants cover both places where an image can be referenced.
constexpr char kObjectXml[] =
    "<object><v:shape style='width:1in;height:1in'><v:imagedata r:id='I'/></v:shape><x:payload/></object>";

class PartEditTest : public ContentTest {
 protected:
  // A paragraph with a link and a picture, under the same ids and names whatever the image and the address.
  static Ref<CDocumentDocx> Illustrated(const std::string& image, std::string_view address,
                                        const std::string& picture = kDrawingXml) {
    return Open(TestPackage()
                    .Body(Expand("<p><hyperlink r:id='L'><r><rPr><b/></rPr>" + picture + "</r></hyperlink></p>"))
                    .Image("I", "image1.png", image)
                    .Relate(TestPackage::kMain, "L", RelationshipType("hyperlink"), address, true));
  }
  static Ref<CDocumentDocx> Numbered(int id) {
    const std::string number = "'" + std::to_string(id) + "'";
    return Open(TestPackage().Part(
        kNumberingPart, Expand("<abstractNum w:abstractNumId=" + number + "/><num w:numId=" + number + "/>")));
  }

  void Start(Ref<CDocumentDocx> document) {
    document_ = std::move(document);
    // Taken before any edit, as this is the state that undo is compared with. Content set up after
    // this call would count as a trace left behind.
    original_ = Saved(*document_);
  }
  // Makes what is checked next the saved form of the edits, after checking that undoing them leaves no trace.
  void UndoAndReopenEdited() {
    // Reopening has to come before Annule, which changes document_ in place; afterwards the edited
    // form would be gone.
    Ref<CDocumentDocx> edited = Reopen(*document_);
    records_.Annule();
    EXPECT_EQ(Saved(*document_), original_);
    // Drops the edited document unless the test holds another reference to it, so paragraphs and
    // items fetched earlier must not be used after this call.
    document_ = std::move(edited);
  }
  std::string_view ImageAt(int item) {
    // image_ owns the bytes behind the returned view, so a view lasts only until the next ImageAt
    // call.
    image_ = ImageOf(*Item(item).vpiGetPlacementImage());
    return image_.view();
  }

  // Same size and format in both, so colour alone tells one image from the other.
  const std::string red_ = TestImage(4, 2, "png", 0xFF0000);
  const std::string blue_ = TestImage(4, 2, "png", 0x0000FF);
  CGroupeAnnulation records_;
  ZipEntries original_;
  CXChaineAnsi image_;
};

TEST_F(PartEditTest, APictureMovesWhole) {
  for (const std::string picture : {kDrawingXml, kObjectXml}) {
    const std::string run = "<r><rPr><b/></rPr>" + picture + "</r>";
    Load("<p>" + run + "</p><p><r><t>a</t></r></p>");
    // Items are counted across the whole body: Item(0) is the picture in the first paragraph and
    // Item(1) the text in the second. The builder belongs to the receiving paragraph, not to the
    // one that loses the picture.
    const Ref<IAnnulation> record = Paragraph(1).vpclGetConstructeur().MoveItem(Item(0), &Item(1), Side::kAfter);
    // The run's bold formatting travels with the picture, and the emptied paragraph stays.
    EXPECT_EQ(Body(), "<p/><p><r><t>a</t></r>" + run + "</p>");
    record->Annule();
    EXPECT_EQ(Body(), "<p>" + run + "</p><p><r><t>a</t></r></p>");
  }
}

TEST_F(PartEditTest, ACopiedPictureBringsItsImage) {
  for (const std::string picture : {kDrawingXml, kObjectXml}) {
    // Item reads document_, so the source goes there first to fetch the model. The extra reference
    // in source keeps the model alive once Start replaces document_.
    const Ref<CDocumentDocx> source = document_ = Illustrated(red_, "a", picture);
    IPlacementImageDocx& model = *Item(0).vpiGetPlacementImage();
    Start(NewDocument());
    records_.Ajoute(Paragraph(0).vpclGetConstructeur().pclInsereCopieImageApres(nullptr, model));
    UndoAndReopenEdited();
    EXPECT_EQ(ImageAt(0), red_);
    EXPECT_EQ(Item(0).vpiGetPlacementImage()->bEstVml(), model.bEstVml());
    EXPECT_NEAR(Item(0).vpiGetPlacementImage()->nGetHauteur(), model.nGetHauteur(), 5);
  }
}

TEST_F(PartEditTest, APictureCopiedWithoutAnchorStartsTheContent) {
  const Ref<CDocumentDocx> source = document_ = Illustrated(red_, "a");
  IPlacementImageDocx& model = *Item(0).vpiGetPlacementImage();
  for (const Side side : {Side::kBefore, Side::kAfter}) {
    Start(OpenBody(Expand("<p><pPr><jc w:val='center'/></pPr><r><t>a</t></r></p>")));
    CConstructeurParagrapheDocx builder = Paragraph(0).vpclGetConstructeur();
    // With no anchor, before and after mean the same place: ahead of the text but behind the
    // paragraph properties.
    records_.Ajoute(side == Side::kBefore ? builder.pclInsereCopieImageAvant(nullptr, model)
                                          : builder.pclInsereCopieImageApres(nullptr, model));
    EXPECT_TRUE(Item(0).vpiGetPlacementImage());
    EXPECT_TRUE(Item(1).vpiGetContenuRun());
    // The schema wants pPr as the first child of a paragraph, so the start of the content is not
    // the start of the element.
    EXPECT_EQ(Paragraph(0).Element().Children().front()->vnGetType(), kPPr);
    UndoAndReopenEdited();
  }
}

TEST_F(PartEditTest, ASplitAnswersTheFirstRunItemAfterIt) {
  Load(Expand("<p><r><t>a</t></r><r>" + std::string(kDrawingXml) + "</r><r><t>b</t></r></p>"));
  IParagrapheDocx* second = nullptr;
  IParagraphItem* first_item = nullptr;
  const Ref<IAnnulation> record = Paragraph(0).vpclGetConstructeur().pclCoupeApres(&Item(0), &second, &first_item);
  ASSERT_TRUE(record && second);
  // The split falls after "a", so the second paragraph opens with the picture, Item(1). The answer
  // passes over it to "b", Item(2), the first item there that has run content.
  EXPECT_EQ(first_item, &Item(2));
  EXPECT_TRUE(first_item->vpiGetContenuRun());
}

TEST_F(PartEditTest, APastedParagraphKeepsItsOwnImageAndLink) {
  Ref<CDocumentDocx> source = Illustrated(red_, "http://source.test/");
  Start(Illustrated(blue_, "http://target.test/"));
  IParagrapheDocx* copy = nullptr;
  records_.Ajoute(document_->vpclGetOperationsParagraphes().pclInsereCopieParagraphe(
      Paragraph(0), *FindElement<CElementDocxP>(*source), &copy));
  // The ids in the copy were defined by the source's main part, so the import needs that part to
  // find what they stand for.
  records_.Ajoute(ImportRelationshipsOf(copy->Element(), *source->MainPart()));
  // Released before saving, so the test no longer keeps the source alive while the pasted image is
  // written out.
  source = nullptr;
  UndoAndReopenEdited();

  EXPECT_EQ(ImageAt(0), blue_);
  EXPECT_EQ(ImageAt(1), red_);
  EXPECT_EQ(FindElement<CElementDocxHyperlink>(*document_, 0)->Target(), u"http://target.test/");
  EXPECT_EQ(FindElement<CElementDocxHyperlink>(*document_, 1)->Target(), u"http://source.test/");
  // Both drawings came in with docPr id 1, and ids of drawings should be unique in a document, so
  // the pasted one has to get another.
  EXPECT_NE(FindElement(*document_->MainPart(), kDocPr, 1)->Attributes().Find(Unprefixed("id")), "1");
}

// A file's name may hold what a URI may not, a "%" among them: the pasted picture's relationship still names it.
TEST_F(PartEditTest, APastedPictureFindsItsImageWhateverItsFileIsCalled) {
  // The target is the file name percent-encoded: "%" becomes %25, the space %20 and "é" %C3%A9.
  // Decoded once it gives "a%41 é.png", the entry's name; decoded twice, %41 would turn into "A"
  // and miss the entry.
  const Ref<CDocumentDocx> source =
      Open(TestPackage()
               .Body(Expand("<p><r>" + std::string(kDrawingXml) + "</r></p>"))
               .Entry("word/media/a%41 é.png", red_)
               .Relate(TestPackage::kMain, "I", RelationshipType("image"), "media/a%2541%20%C3%A9.png"));
  Start(OpenBody(Expand("<p><r><t>a</t></r></p>")));
  IParagrapheDocx* copy = nullptr;
  records_.Ajoute(document_->vpclGetOperationsParagraphes().pclInsereCopieParagraphe(
      Paragraph(0), *FindElement<CElementDocxP>(*source), &copy));
  records_.Ajoute(ImportRelationshipsOf(copy->Element(), *source->MainPart()));
  UndoAndReopenEdited();
  EXPECT_EQ(ImageAt(1), red_);
  EXPECT_EQ(Saved(*document_)["word/media/a%41 é.png"], red_);
}

TEST_F(PartEditTest, ASectionBreakThatMovesToAPastedParagraphKeepsItsHeader) {
  const std::string section = "<pPr><sectPr><headerReference r:id='L' w:type='even'/></sectPr></pPr>";
  const Ref<CDocumentDocx> source = Illustrated(red_, "a");
  // Here L is the header's relationship, while in the source L is the hyperlink's, so the pasted
  // paragraph holds both meanings once the break has moved into it.
  Start(Open(TestPackage().Body(Expand("<p>" + section + "<r/></p>")).Part(kHeaderPart, "<w:p/>", "L")));
  IParagrapheDocx* copy = nullptr;
  records_.Ajoute(document_->vpclGetOperationsParagraphes().pclInsereCopieParagraphe(
      Paragraph(0), *FindElement<CElementDocxP>(*source), &copy));
  records_.Ajoute(ImportRelationshipsOf(copy->Element(), *source->MainPart()));
  UndoAndReopenEdited();
  // The break now sits in the properties of the pasted paragraph, right before its link, and its
  // header reference must still read L. Renaming every L in the copy would lose the header.
  EXPECT_NE(Body().find(section + "<hyperlink"), std::string::npos);
}

TEST_F(PartEditTest, CopiedRelationshipsAreSavedWithTheirTargets) {
  const Ref<CDocumentDocx> source = Illustrated(red_, "a");
  const CPartieDocxRelationships& relationships = *source->MainPart()->Relations();
  // The drawing asks for I, but no relationship of that id is set up here; the copied
  // relationships supply it.
  Start(OpenBody(Expand("<p><r>" + std::string(kDrawingXml) + "</r></p>")));
  records_.Ajoute(pclCopieRelations(*document_->MainPart(), relationships));
  // Copying the same relationships again adds nothing and answers no record.
  EXPECT_FALSE(pclCopieRelations(*document_->MainPart(), relationships));
  // Adds the image relationship once more, directly to the list, so two entries lead to an image
  // of the same name and saving has to keep their files apart.
  records_.Ajoute(COperationsParagraphes::pclAjouteCopieElement(document_->MainPart()->Relations()->Enfants(),
                                                                *relationships.pclChercheRelationId("I")));
  UndoAndReopenEdited();
  EXPECT_EQ(ImageAt(0), red_);
  EXPECT_EQ(Saved(*document_)["word/media/image2.png"], red_);
}

TEST_F(PartEditTest, CopiedNumberingIsSavedInSchemaOrder) {
  Start(NewDocument());
  // The temporary source lives only to the end of this statement, so the copied part has to do
  // without it.
  records_.Ajoute(
      COperationsParagraphes::pclCopieNumerotation(*document_, *Numbered(1)->RegisteredPart(kNumberingPart)));
  const Ref<CDocumentDocx> source = Numbered(2);
  const CPartieDocx& numbering = *source->RegisteredPart(kNumberingPart);
  // The document has a numbering part by now, so nothing is copied, even though the source's ids
  // are different.
  EXPECT_FALSE(COperationsParagraphes::pclCopieNumerotation(*document_, numbering));
  // Adds the list before its definition, the reverse of the schema's order, so that the saved
  // order cannot come from the order of the calls.
  for (const ETypeNoeudDocx type : {kNum, kAbstractNum}) {
    records_.Ajoute(COperationsParagraphes::pclAjouteCopieElement(document_->RegisteredPart(kNumberingPart)->Enfants(),
                                                                  *numbering.FirstChild(type)));
  }
  // Keeps hold of the undone document, which UndoAndReopenEdited replaces, to check that the
  // numbering part created by the first copy is gone again.
  const Ref<CDocumentDocx> undone = document_;
  UndoAndReopenEdited();
  EXPECT_EQ(undone->Numbering(), nullptr);
  ASSERT_NE(document_->Numbering(), nullptr);
  EXPECT_EQ(ContentOf(SavedEntry(*document_, "word/numbering.xml"), "w:numbering"),
            Expand("<abstractNum w:abstractNumId='1'/><abstractNum w:abstractNumId='2'/>"
                   "<num w:numId='1'/><num w:numId='2'/>"));
}

TEST_F(PartEditTest, DeclarationsAreAdded) {
  Start(NewDocument());
  records_.Ajoute(pclAjouteDeclarationsEspaceNoms(*document_->MainPart(), OpenBody("")->MainPart()->Declarations()));
  UndoAndReopenEdited();
  // Looked up in the reopened document, so the declaration must have been written to the file and
  // read back.
  EXPECT_NE(document_->MainPart()->Declarations().FindPrefix("mc"), nullptr);
}

}  // namespace
}  // namespace kz
