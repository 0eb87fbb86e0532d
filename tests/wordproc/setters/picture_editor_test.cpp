/*
 * Checks the editing of pictures by position: writes of single properties, drags that move or
 * resize, and moves to another place in the text. At gives the editor for a position, and the
 * results are read back as lengths, as an outline of the text, or as saved markup. Steps of one
 * drag are merged until it ends, so the tests count undo steps as closely as they check the
 * values.
 */
#include "wordproc/setters/picture_editor.h"

#include "docx/pictures/element_attributes.h"
#include "tests/docx/support/picture_test.h"
#include "tests/wordproc/setters/setter_test.h"

namespace kz {
namespace {

using enum PictureProperty;

class PictureEditor : public SetterTest {
 protected:
  void LoadPictures(const std::string& body) { Load(TestPackage().Body(body).Image("rId7", "old.png", image_)); }
  static std::string InRun(const std::string& picture) { return "<w:r>" + picture + "</w:r>"; }

  // Null when the position lies past the end of the text. A position that holds text still gives
  // an editor, of kind kFixed.
  Ref<CInterfaceEdition> At(int position) {
    return static_cast<CInterfaceEdition*>(Editor().vpclGetInterfaceEdition(position).get());
  }
  // Width, height, and the two offsets.
  std::array<int32_t, 4> Lengths(int position) {
    const auto read = [&](PictureProperty property) { return At(position)->LitPropriete(property).nEnEntier(); };
    return {read(kWidth), read(kHeight), read(kHorizontalOffset), read(kVerticalOffset)};
  }
  static CXValeur Bytes(const std::string& bytes) { return CXValeur::Buffer(CXChaineAnsi(bytes)); }
  static std::string BytesOf(const CXValeur& value) {
    CXChaineAnsi bytes;
    value.nGetTampon(bytes);
    return std::string(bytes.view());
  }

  const std::string image_ = TestImage(4, 4);
};

TEST_F(PictureEditor, EachPropertyIsWrittenOnceAndUndoneExactly) {
  LoadPictures(P(InRun(FloatingPicture())));
  const ZipEntries original = Stored();
  const Ref<CInterfaceEdition> picture = At(0);
  const std::pair<PictureProperty, int32_t> writes[] = {
      {kWidth, 20000}, {kHeight, 10000}, {kHorizontalOffset, -300}, {kVerticalOffset, 400}, {kWrapMode, 4}};
  for (const auto& [property, number] : writes) {
    picture->EcritPropriete(property, CXValeur(number));
    picture->EcritPropriete(property, CXValeur(number));
    EXPECT_EQ(picture->LitPropriete(property).nEnEntier(), number);
  }
  const std::string other = TestImage(9, 3);
  picture->EcritPropriete(kImage, Bytes(other));

  // None of these four writes may add a step: a repeated image, bytes that are no image, a
  // negative width and an unknown wrap mode. The six steps are the five numbers above and the one
  // image.
  picture->EcritPropriete(kImage, Bytes(other));
  picture->EcritPropriete(kImage, Bytes("no image"));
  picture->EcritPropriete(kWidth, CXValeur(-1));
  picture->EcritPropriete(kWrapMode, CXValeur(7));
  EXPECT_EQ(BytesOf(picture->LitPropriete(kImage)), other);
  EXPECT_EQ(Steps(), 6);
  ExpectUndoesTo(original);
}

TEST_F(PictureEditor, APictureOutsideADocumentChangesAtOnceAndARedoFindsItsCopy) {
  LoadPictures(P(R("ab")));
  const auto model = MakeRef<CAttributsElement>();
  // The model element stands in no document, so there is nothing to undo and its writes leave no
  // step.
  CInterfaceEdition editor(document_.get(), model.get());
  editor.EcritPropriete(kImage, Bytes(image_));
  editor.EcritPropriete(kWidth, CXValeur(20000));
  editor.vDeplaceImage(0, 0, 0, 10000);
  EXPECT_EQ(Steps(), 0);

  Editor().InsereElement(model.get(), 1);
  At(1)->EcritPropriete(kWidth, CXValeur(30000));
  Undo(2);
  // The second step has to find the picture that the redone insertion put in. The width of 30000
  // shows that it was applied there and not to a picture that is gone.
  Redo(2);
  EXPECT_EQ(Lengths(1), (std::array{30000, 10000, 0, 0}));
  EXPECT_EQ(BytesOf(At(1)->LitPropriete(kImage)), image_);
}

TEST_F(PictureEditor, TheKindTellsHowAPictureCanBeDragged) {
  std::string aligned = FloatingPicture();
  const std::string offset = "<wp:posOffset>-7200</wp:posOffset>";
  // A picture that is aligned has no offset a drag could change, so it counts as fixed.
  aligned.replace(aligned.find(offset), offset.size(), "<wp:align>top</wp:align>");
  LoadPictures(P(R("a") + InRun(InlinePicture()) + InRun(FloatingPicture()) + InRun(aligned)));
  using enum PictureKind;
  int position = 0;
  for (const PictureKind kind : {kFixed, kInline, kFloating, kFixed})
    EXPECT_EQ(At(position++)->vnGetGenreImage(), kind);
  EXPECT_TRUE(At(0)->LitPropriete(kWidth).IsEmpty());
  EXPECT_FALSE(At(5));

  const Ref<CInterfaceEdition> deleted = At(1), outlived = At(2);
  // Takes out positions 0 and 1, and with them the picture that the first editor stands for.
  Editor().vRemplaceTexte(CXChaine(), 0, 2);
  EXPECT_EQ(deleted->vnGetGenreImage(), kFixed);
  document_ = nullptr;
  // With the document gone, each of these calls must do nothing rather than reach for it.
  outlived->vDeplaceImage(1, 1, 1, 1);
  outlived->vDeplaceImageVers(0);
  outlived->vFinDeplacement();
  EXPECT_EQ(outlived->vnGetGenreImage(), kFixed);
}

TEST_F(PictureEditor, TheStepsOfOneDragAreUndoneTogether) {
  LoadPictures(P(Picture("rId7") + InRun(FloatingPicture())));
  const ZipEntries original = Stored();
  // The arguments are the changes of left, top, width and height. An inline picture has no offset,
  // so moving its left edge by 500 takes 500 from the width and cancels the 500 added: nothing
  // changes and no step is made.
  At(0)->vDeplaceImage(500, 500, 500, 500);
  EXPECT_EQ(Steps(), 0);
  At(0)->vDeplaceImage(2000, 0, 0, 0);
  At(0)->vDeplaceImage(0, 0, 0, 300);
  // The picture starts at 25400 by 12700. The left edge moved by 2000 leaves a width of 23400, and
  // 300 more make the height 13000.
  EXPECT_EQ(Lengths(0), (std::array{23400, 13000, 0, 0}));

  for (int step = 0; step < 3; ++step) At(1)->vDeplaceImage(100, 10, 1000, 0);
  // Three calls add up: 3000 to the width, 300 to the left and 30 to the top, which started at
  // -200 because -7200 is counted at 36 to the micrometre.
  EXPECT_EQ(Lengths(1), (std::array{13000, 5000, 300, -170}));
  // One step for each picture. Turning to another picture starts a new drag even though the first
  // was not ended.
  EXPECT_EQ(Steps(), 2);

  At(1)->vFinDeplacement();
  // The extreme value checks that the sum neither overflows nor goes below zero: the width stops
  // at 0.
  At(1)->vDeplaceImage(0, 0, INT32_MIN, 0);
  EXPECT_EQ(Lengths(1)[0], 0);
  ExpectUndoesTo(original);
  // An undo and redo also end the drag, so this call makes a fourth step instead of joining the
  // third.
  At(1)->vDeplaceImage(1, 0, 0, 0);
  EXPECT_EQ(Steps(), 4);
}

TEST_F(PictureEditor, AMoveTakesThePictureWholeAndPositionsFollow) {
  // Positions count in the text before the move, with the picture at 2. Thus 2 and 3, just before
  // and just after it, leave it in place, while 4 puts it between c and d. The last mark at 9 and
  // anything beyond it are no target either.
  const std::pair<int, std::u16string_view> cases[] = {
      {0, u"@abcd|ef||"}, {1, u"a@bcd|ef||"}, {2, u"ab@cd|ef||"}, {3, u"ab@cd|ef||"},
      {4, u"abc@d|ef||"}, {8, u"abcd|ef@||"}, {9, u"ab@cd|ef||"}, {99, u"ab@cd|ef||"},
  };
  for (const auto& [position, outline] : cases) {
    SCOPED_TRACE(position);
    LoadPictures(P(R("ab") + InRun(FloatingPicture()) + R("cd")) + P(R("ef")) + P(""));
    const ZipEntries original = Stored();
    const std::string markup = ContentOf(Body(), "w:drawing");
    const Ref<CPlageTexte> letter = pclCreePlage(*document_, 6, 1);
    const Ref<CInterfaceEdition> picture = At(2);

    picture->vDeplaceImageVers(position);
    EXPECT_EQ(Outline(), outline);
    // The picture still at index 2 means that it did not move, and then there must be no step.
    EXPECT_EQ(Steps(), outline[2] == u'@' ? 0 : 1);
    EXPECT_EQ(ContentOf(Body(), "w:drawing"), markup);
    // The editor was made for position 2 and must follow its picture to the new place.
    EXPECT_EQ(picture->vnGetGenreImage(), PictureKind::kFloating);
    EXPECT_EQ(outline.substr(letter->Span().start, letter->Span().length), u"e");
    ExpectUndoesTo(original);
  }
}

// A move onto a label puts the picture after it, and takes the caret that stood on the label along, as an insertion
// there does. A range that starts on the label keeps it.
TEST_F(PictureEditor, AMoveOntoALabelTakesTheCaretThereAlong) {
  // The label is at 2 and the letter a at 3, so both targets give the same outline. Only the move
  // onto the label itself takes the caret along, from 2 to 4.
  const std::pair<int, int> cases[] = {{2, 4}, {3, 2}};
  for (const auto& [position, caret] : cases) {
    SCOPED_TRACE(position);
    LoadPictures(P(R("x")) + P(R("ab") + InRun(FloatingPicture()), Numbered()));
    const ZipEntries original = Stored();
    Positions().PlaceCurseur(2);
    const Ref<CPlageTexte> range = pclCreePlage(*document_, 2, 2);

    At(5)->vDeplaceImageVers(position);
    EXPECT_EQ(Outline(), u"x|#@ab|");
    EXPECT_EQ(Caret(), (TextSpan{caret, 0}));
    // The range covered the label and the a. The picture landed between them, so the range grows
    // from 2 to 3.
    EXPECT_EQ(range->Span(), (TextSpan{2, 3}));
    ExpectUndoesTo(original);
    Undo();
    EXPECT_EQ(Caret(), (TextSpan{2, 0}));
    EXPECT_EQ(range->Span(), (TextSpan{2, 2}));
  }
}

}  // namespace
}  // namespace kz
