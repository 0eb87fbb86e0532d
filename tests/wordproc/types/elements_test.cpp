/*
 * Checks how a paragraph is divided into text, link and picture elements, and what becomes of
 * those objects when the document changes under them. A loaded body yields paragraph objects, a
 * paragraph gives a collection of elements, and an element leads on to its text or picture object.
 * The tests hold these objects across edits, undo, redo and emptying, and use the step count of
 * the history to tell whether a write was recorded.
 */
#include "tests/wordproc/types/types_test.h"

namespace kz {
namespace {

using ElementsTest = TypesTest;

struct Place {
  int kind, start, end;
  bool operator==(const Place&) const = default;
};

// Reduces a collection to plain kind, start and end values in collection order, so that one
// comparison covers the whole division of a paragraph.
std::vector<Place> PlacesOf(const Ref<ICollectionVM>& elements) {
  std::vector<Place> places;
  for (const Ref<CDocElement>& element : ItemsOf<CDocElement>(elements)) {
    places.push_back({element->nGetType(), element->nGetDebut(), element->nGetFin()});
  }
  return places;
}

TEST_F(ElementsTest, ParagraphsAndElementsCountLabelsLinksAndPictures) {
  // Positions count from 1 through the whole document. The list label is 1, a and b are 2 and 3,
  // and the mark is 4. Then x is 5, the tab 6, the three characters of the link 7 to 9, the
  // picture 10 and the second mark 11.
  Load(WithList(P(R("ab"), Numbered()) + P(R("x") + kTab + Link(R("y") + kTab + R("z")) + Picture("none"))));
  const std::vector<Ref<CDocParagraphe>> paragraphs = ParagraphObjects();
  ASSERT_EQ(paragraphs.size(), 2u);
  EXPECT_EQ(std::pair(paragraphs[0]->nGetDebut(), paragraphs[0]->nGetFin()), std::pair(1, 4));
  EXPECT_EQ(std::pair(paragraphs[1]->nGetDebut(), paragraphs[1]->nGetFin()), std::pair(5, 11));
  EXPECT_EQ(PlacesOf(paragraphs[0]->pclGetElements()), (std::vector<Place>{{0, 2, 4}}));
  // An end lies one past the element's last character, as for x with 5 and 6, but the tab ends
  // where it starts.
  EXPECT_EQ(PlacesOf(paragraphs[1]->pclGetElements()),
            (std::vector<Place>{{0, 5, 6}, {0, 6, 6}, {1, 7, 10}, {2, 10, 11}}));

  const Ref<ICollectionVM> elements = paragraphs[1]->pclGetElements();
  EXPECT_FALSE(elements->ItemAt(-1));
  EXPECT_FALSE(elements->ItemAt(4));
  // Asking an element for the object of another kind gives an empty object instead of null: the
  // link answers with no text and a picture width of 0.
  const auto link = ItemsOf<CDocElement>(elements)[2];
  EXPECT_EQ(link->pclGetElementTexte(nullptr)->sGetTexte(), u"");
  EXPECT_EQ(link->pclGetElementImage(nullptr)->dGetLargeur(), 0.0);
  EXPECT_EQ(ItemsOf<CDocElement>(elements)[3]->pclGetElementImage(nullptr)->dGetLargeur(), 25.4);

  // A fragment's elements lie where the paragraph's do, also when it stops at a picture.
  EXPECT_EQ(PlacesOf(Fragment(6, 5)->pclGetElements()).back(), (Place{2, 10, 11}));
  const Ref<CDocElement> picture = ItemsOf<CDocElement>(Fragment(10, 1)->pclGetElements()).back();
  EXPECT_EQ(picture->nGetType(), CDocElement::kPicture);
  EXPECT_EQ(picture->pclGetParagraphe(nullptr)->nGetFin(), 11);
}

TEST_F(ElementsTest, ASnapshotStaysAndAnElementThatGoesReadsAsUnbound) {
  LoadBody(P(R("abc")));
  const Ref<CDocParagraphe> paragraph = ParagraphObject(0);
  const Ref<ICollectionVM> elements = paragraph->pclGetElements();
  ASSERT_EQ(elements->Count(), 1);
  const Ref<CDocElement> element = ItemsOf<CDocElement>(elements)[0];
  const Ref<CDocElementTexte> text = element->pclGetElementTexte(nullptr);
  EXPECT_EQ(text->sGetTexte(), u"abc");

  Editor().vInsereParagraphe(1);
  EXPECT_EQ(elements->Count(), 1);
  EXPECT_EQ(paragraph->nGetFin(), 4);
  Editor().vRemplaceTexte(u"", 0, 5);
  Undo(2);
  Redo(2);
  // The redo has put the removal in force again, so the text object reads as empty, and the bold
  // written through its style adds nothing to the two recorded edits.
  EXPECT_EQ(text->sGetTexte(), u"");
  text->pclGetStyle()->SetGras(1);
  EXPECT_EQ(Steps(), 2);

  document_->vReinitialise();
  EXPECT_EQ(elements->Count(), 0);
  EXPECT_EQ(element->nGetType(), CDocElement::kNone);
  EXPECT_EQ(std::pair(element->nGetDebut(), element->nGetFin()), std::pair(1, 1));
  EXPECT_EQ(std::pair(paragraph->nGetDebut(), paragraph->nGetFin()), std::pair(1, 1));
}

TEST_F(ElementsTest, ANewPictureIsInsertedAndEditedThroughTheHistory) {
  LoadBody(P(R("ab")));
  const Ref<CDocElement> element = CDocElement::pclCreeDocElement();
  EXPECT_EQ(element->nGetType(), CDocElement::kNone);
  element->SetType(CDocElement::kPicture);
  // The element belongs to no document yet. What is set through this image object ends up in the
  // description that InsereElement takes from Item() below.
  const Ref<CDocElementImage> image = element->pclGetElementImage(nullptr);
  const std::string bytes = TestImage(3, 2);
  auto record = MakeRef<CXFicheTextes>();
  record->SetBytes(CXChaineAnsi(bytes + "!"));
  image->SetImage(record.get());
  image->SetLargeur(20);
  image->SetHauteur(10);
  // A copy shares the description.
  const Ref<CDocElement> copy = CDocElement::pclCreeDocElement();
  copy->CopieVM(*element);
  EXPECT_EQ(copy->pclGetElementImage(nullptr)->dGetLargeur(), 20.0);

  Editor().InsereElement(element->Item(), 1);
  EXPECT_EQ(Outline(), u"a@b|");
  // Extents are stored in EMU, 36000 to the millimetre: 20 x 36000 = 720000 and 10 x 36000 =
  // 360000.
  EXPECT_THAT(Body(), testing::HasSubstr(R"(<wp:extent cx="720000" cy="360000"/>)"));

  // Looks the picture up anew on each call, as element 1 between a and b, so the same check also
  // works after the redo and the reload below.
  const auto picture = [&] {
    return ItemsOf<CDocElement>(ParagraphObject(0)->pclGetElements())[1]->pclGetElementImage(nullptr);
  };
  EXPECT_EQ(std::string(picture()->pclGetImage()->Bytes().view()), bytes + "!");
  picture()->SetLargeur(30);
  // The two steps are the insertion and the new width, so undoing both takes the picture out of
  // the text again.
  Undo(2);
  EXPECT_EQ(Outline(), u"ab|");
  Redo(2);
  EXPECT_EQ(picture()->dGetLargeur(), 30.0);
  const int steps = Steps();
  // Each of these values is refused without a step, so the history cannot fill up with writes that
  // changed nothing.
  picture()->SetLargeur(-1);
  picture()->SetLargeur(std::nan(""));
  picture()->SetHabillage(9);
  auto garbage = MakeRef<CXFicheTextes>();
  garbage->SetBytes(CXChaineAnsi("not an image"));
  picture()->SetImage(garbage.get());
  EXPECT_EQ(Steps(), steps);

  // The odd number of bytes survives a save.
  CXChaineAnsi saved;
  ASSERT_TRUE(document_->SauveDansTampon(saved));
  ASSERT_TRUE(document_->vbChargeValeur(nullptr, CXValeur::Buffer(saved), false, nullptr));
  EXPECT_EQ(std::string(picture()->pclGetImage()->Bytes().view()), bytes + "!");
}

}  // namespace
}  // namespace kz
