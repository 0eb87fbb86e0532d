/*
 * Checks the objects that set out a page: paragraph layout, tab stops, list levels, sections and
 * frames. The tests write in millimetres through an object, then look both at the saved XML and at
 * the value read back, which can differ slightly because storage uses whole twips. Steps tells
 * whether a write was recorded, and ExpectUndoesTo compares the stored entries with a copy taken
 * before the first write. The last test loads other text and checks that objects of the former
 * content read as unbound and write nothing.
 */
#include "tests/wordproc/types/types_test.h"

namespace kz {
namespace {

using testing::HasSubstr;
using testing::Not;

class LayoutTest : public TypesTest {
 protected:
  // Paragraphs are numbered from 0 here, unlike text positions, which start at 1.
  Ref<CDocMiseEnPage> Layout(int paragraph = 0) { return ParagraphObject(paragraph)->pclGetMiseEnPage(); }
};

TEST_F(LayoutTest, AWriteKeepsTheOtherSpacingsAndIsUndoneExactly) {
  LoadText(u"a");
  const ZipEntries original = Stored();
  const Ref<CDocMiseEnPage> layout = Layout();
  const double after = layout->dGetEspaceApres(), spacing = layout->dGetInterligne();
  const int32_t rule = layout->nGetRegleInterligne();
  layout->SetEspaceAvant(10);
  EXPECT_EQ(layout->dGetEspaceAvant(), 10.0);
  EXPECT_EQ(std::tuple(layout->dGetEspaceApres(), layout->dGetInterligne(), layout->nGetRegleInterligne()),
            std::tuple(after, spacing, rule));

  // Written lengths are rounded to whole twips and read back as twips / 56.7 with three decimals.
  // Here 12.3456 is stored as 700, and 700 / 56.7 gives 12.346. The indent of -5 is stored as a
  // hanging indent of 283, which reads as -4.991.
  layout->SetRetraitGauche(12.3456);
  layout->SetRetraitPremiereLigne(-5);
  layout->SetAlignement(1);
  EXPECT_THAT(Body(), HasSubstr(R"(w:left="700")"));
  EXPECT_THAT(Body(), HasSubstr(R"(w:hanging="283")"));
  EXPECT_THAT(Body(), HasSubstr(R"(<w:jc w:val="center"/>)"));
  EXPECT_EQ(layout->dGetRetraitGauche(), 12.346);
  EXPECT_EQ(layout->dGetRetraitPremiereLigne(), -4.991);
  EXPECT_EQ(layout->nGetAlignement(), 1);

  // Values that are no lengths, or negative spacing, are ignored.
  const int steps = Steps();
  layout->SetEspaceAvant(-1);
  layout->SetInterligne(std::nan(""));
  layout->SetRetraitGauche(1e12);
  // The paragraph is centred already, so this valid write leaves no step either.
  layout->SetAlignement(1);
  EXPECT_EQ(Steps(), steps);
  ExpectUndoesTo(original);
}

// A style that states only the space after leaves the line spacing to the defaults, for the layout type as for the
// format that the layout itself reads.
TEST_F(LayoutTest, EachSpacingIsTheOneInForce) {
  Load(WithStyle(R"(<w:pPr><w:spacing w:after="0"/></w:pPr>)", P(R("a"), kStyled)));
  const Ref<CDocMiseEnPage> layout = Layout();
  const IFormatParagrapheDocx& format = *Paragraph(0).vpiGetFormatParagraphe();
  const auto values = [&] {
    return std::tuple(layout->dGetEspaceAvant(), layout->dGetEspaceApres(), layout->nGetRegleInterligne(),
                      layout->dGetInterligne());
  };
  // The space after is the style's 0, while the line spacing comes from the defaults: 259 / 240 =
  // 1.079 to three decimals.
  EXPECT_EQ(values(), std::tuple(0.0, 0.0, 2, 1.079));
  EXPECT_EQ(std::tuple(format.vnGetEspaceApres(), format.vfGetInterligneMultiple()), std::tuple(0, 259 / 240.0f));

  layout->SetEspaceAvant(10);
  EXPECT_EQ(values(), std::tuple(10.0, 0.0, 2, 1.079));
  // The match closes the tag right after w:before, so neither the style's space after nor the
  // default line spacing has been copied into the paragraph. 10 mm is 567 twips.
  EXPECT_THAT(Body(), HasSubstr(R"(<w:spacing w:before="567"/>)"));
}

TEST_F(LayoutTest, LineSpacingComesBackAsItWasStored) {
  LoadBody(P(R("a"), R"(<w:spacing w:line="276" w:lineRule="auto"/>)"));
  const Ref<CDocMiseEnPage> layout = Layout();
  // A multiple is stored in 240ths of a line, so 2.0 becomes 480. Undo must bring back the stored
  // 276 itself and not a number worked out again from a rounded multiple.
  layout->SetInterligne(2.0);
  EXPECT_THAT(Body(), HasSubstr(R"(w:line="480")"));
  Undo();
  EXPECT_THAT(Body(), HasSubstr(R"(w:line="276")"));
}

TEST_F(LayoutTest, TabStopsAreCopiedFromTheStyleBeforeAWrite) {
  Load(WithStyle(R"(<w:pPr><w:tabs><w:tab w:val="right" w:leader="dot" w:pos="1134"/></w:tabs></w:pPr>)",
                 P(R("a"), kStyled) + P(R("b"), kStyled)));
  const ZipEntries original = Stored();
  // The paragraph has no stops of its own; this one is read from the style. 1134 / 56.7 gives 20
  // mm.
  const std::vector<Ref<CDocTabulation>> stops = ItemsOf<CDocTabulation>(Layout()->pclGetTabulations());
  ASSERT_EQ(stops.size(), 1u);
  const Ref<CDocTabulation>& stop = stops[0];
  EXPECT_EQ(std::tuple(stop->nGetType(), stop->sGetPointilles(), stop->dGetPosition()), std::tuple(3, u".", 20.0));

  // A leader is a single known character. The typographic hyphen U+2010 is one, but the plain
  // hyphen is not, and neither are two dots: both are saved as none and read back as empty.
  const struct {
    std::u16string written, read;
    const char* saved;
  } leaders[] = {
      {u"_", u"_", R"(w:leader="underscore")"},
      {u"\u2010", u"\u2010", R"(w:leader="hyphen")"},
      {u"-", u"", R"(w:leader="none")"},
      {u"..", u"", R"(w:leader="none")"},
      {u"\u00B7", u"\u00B7", R"(w:leader="middleDot")"},
  };
  for (const auto& leader : leaders) {
    stop->SetPointilles(leader.written);
    EXPECT_EQ(stop->sGetPointilles(), leader.read);
    EXPECT_THAT(Body(), HasSubstr(leader.saved));
  }
  stop->SetPosition(25.4);
  EXPECT_THAT(Body(), HasSubstr(R"(w:pos="1440")"));
  const int steps = Steps();
  // The stop is of kind 3 already, yet the write records a step, unlike the repeated alignment in
  // the first test.
  stop->SetType(3);
  EXPECT_EQ(Steps(), steps + 1);
  // A kind without a name would be saved as a stop without kind.
  for (const int32_t unnamed : {7, -1, INT32_MIN}) stop->SetType(unnamed);
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(stop->nGetType(), 3);
  EXPECT_THAT(Body(), HasSubstr(R"(w:val="right")"));
  // The other paragraph of the style keeps the style's stop.
  EXPECT_EQ(ItemsOf<CDocTabulation>(Layout(1)->pclGetTabulations())[0]->dGetPosition(), 20.0);
  ExpectUndoesTo(original);
}

TEST_F(LayoutTest, ListLevelsMoveOnlyListItems) {
  Load(WithList(P(R("ab"), Numbered()) + P(R("cd"))));
  const Ref<CDocParagrapheNumerotation> numbering = ParagraphObject(0)->pclGetNumerotation();
  // The label takes position 1, a and b 2 and 3 and the mark 4, so cd starts at 5. When level 0
  // removes the label below, the fragment moves to 4.
  const Ref<CDocFragment> next = Fragment(5, 2);
  EXPECT_EQ(numbering->nGetNiveau(), 1);
  // Levels count from 1 here and from 0 in the XML, so level 2 is saved as 1. Level 0 means no
  // list item, and setting it removes the numbering.
  numbering->SetNiveau(2);
  EXPECT_THAT(Body(), HasSubstr(R"(<w:ilvl w:val="1"/>)"));
  const int steps = Steps();
  numbering->SetNiveau(2);
  EXPECT_EQ(Steps(), steps);
  numbering->SetNiveau(0);
  EXPECT_THAT(Body(), Not(HasSubstr("numPr")));
  EXPECT_EQ(next->nGetDebut(), 4);
  EXPECT_EQ(next->sGetTexte(), u"cd");

  const Ref<CDocParagrapheNumerotation> plain = ParagraphObject(1)->pclGetNumerotation();
  // A paragraph outside a list cannot be made an item by a level or by a copy. The one step added
  // since the count was taken is the removal of the numbering above.
  plain->SetNiveau(2);
  plain->CopieVM(*numbering);
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(plain->nGetNiveau(), 0);
}

TEST_F(LayoutTest, SectionsOfADocumentAndOfAParagraph) {
  const std::string first_section =
      R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:left="1134" w:top="567" w:right="1701")"
      R"( w:bottom="2268"/></w:sectPr>)";
  // The section properties in paragraph b close the first section, which holds a and b. Those at
  // the end of the body belong to the second section, which holds c.
  LoadBody(P(R("a")) + P(R("b"), first_section) + P(R("c")) +
           R"(<w:sectPr><w:type w:val="evenPage"/><w:pgSz w:w="11906" w:h="16838"/></w:sectPr>)");
  const ZipEntries original = Stored();
  const std::vector<Ref<CDocParagraphe>> paragraphs = ParagraphObjects();
  ASSERT_EQ(paragraphs.size(), 3u);
  EXPECT_EQ(paragraphs[0]->nGetSautAvant(), 0);
  // The break after b and the break before c are the same one, and its type, 2 for evenPage, is
  // taken from the section that follows it.
  EXPECT_EQ(paragraphs[1]->nGetSautApres(), 2);
  EXPECT_EQ(paragraphs[2]->nGetSautAvant(), 2);
  EXPECT_EQ(paragraphs[2]->nGetSautApres(), 0);

  const Ref<CDocSection> first = paragraphs[0]->pclGetSection();
  // Turning the page swaps width and height and moves the margins a quarter turn with it. They
  // were 20, 10, 30 and 40 for left, top, right and bottom. The top goes to the left, the right to
  // the top, the bottom to the right and the left to the bottom.
  first->SetOrientation(1);
  EXPECT_EQ(std::tuple(first->dGetLargeurPage(), first->dGetHauteurPage()), std::tuple(296.966, 209.982));
  EXPECT_EQ(
      std::tuple(first->dGetMargeGauche(), first->dGetMargeHaut(), first->dGetMargeDroite(), first->dGetMargeBas()),
      std::tuple(10.0, 30.0, 40.0, 20.0));
  Undo();
  EXPECT_EQ(Stored(), original);

  const Ref<CDocSection> whole = Value()->pclGetSection(), last = paragraphs[2]->pclGetSection();
  // A write for the whole document reaches both sections in one step. With the write to the last
  // section alone this makes two, as the type 5 and the negative width below are ignored.
  whole->SetMargeHaut(10);
  EXPECT_EQ(std::pair(first->dGetMargeHaut(), last->dGetMargeHaut()), std::pair(10.0, 10.0));
  last->SetMargeHaut(20);
  EXPECT_EQ(std::pair(first->dGetMargeHaut(), last->dGetMargeHaut()), std::pair(10.0, 20.0));
  EXPECT_EQ(last->nGetTypeSaut(), 2);
  last->SetTypeSaut(5);
  last->SetLargeurPage(-3);
  EXPECT_EQ(Steps(), 2);
  last->SetTypeSaut(4);
  EXPECT_EQ(paragraphs[2]->nGetSautAvant(), 4);
}

// A portrait section, then a landscape one with a left margin of its own.
TEST_F(LayoutTest, AWriteForTheWholeDocumentChangesOnlyThatValueInEachSection) {
  // In millimetres the first page is 200 x 280 with margins of 20, the second 300 x 210 with a
  // left margin of 50.
  LoadBody(P(R("a"), R"(<w:sectPr><w:pgSz w:w="11340" w:h="15876"/><w:pgMar w:top="1134" w:right="1134")"
                     R"( w:bottom="1134" w:left="1134"/></w:sectPr>)") +
           P(R("b")) +
           R"(<w:sectPr><w:pgSz w:w="17010" w:h="11907" w:orient="landscape"/><w:pgMar w:top="1134")"
           R"( w:right="1134" w:bottom="1134" w:left="2835"/></w:sectPr>)");
  const ZipEntries original = Stored();
  const Ref<CDocSection> whole = Value()->pclGetSection(), second = ParagraphObject(1)->pclGetSection();
  const auto page = [](const CDocSection& section) {
    return std::tuple(section.dGetLargeurPage(), section.dGetHauteurPage(), section.dGetMargeGauche(),
                      section.dGetMargeHaut(), section.dGetMargeDroite(), section.dGetMargeBas());
  };
  whole->SetMargeHaut(30);
  whole->SetLargeurPage(250);
  // Reading the whole document gives the values of the first section. The second takes the new
  // width and top margin but keeps its height of 210 and its left margin of 50.
  EXPECT_EQ(page(*whole), std::tuple(250.0, 280.0, 20.0, 30.0, 20.0, 20.0));
  EXPECT_EQ(page(*second), std::tuple(250.0, 210.0, 50.0, 30.0, 20.0, 20.0));
  EXPECT_THAT(Stored().at("word/document.xml"),
              HasSubstr(R"(w:top="1701" w:right="1134" w:bottom="1134" w:left="2835")"));

  // The value reaches a section that has it already elsewhere.
  second->SetMargeGauche(10);
  whole->SetMargeGauche(20);
  EXPECT_EQ(second->dGetMargeGauche(), 20.0);
  EXPECT_EQ(Steps(), 4);
  ExpectUndoesTo(original);
}

TEST_F(LayoutTest, TheFrameCommitsTheSidesThatChanged) {
  LoadBody(P(R("a"), R"(<w:pBdr><w:top w:val="wave" w:sz="4"/></w:pBdr>)"));
  const ZipEntries original = Stored();
  const Ref<CDocMiseEnPage> layout = Layout();
  const Ref<IValeurObjetVM> frame = layout->pclGetCadre(&call_);
  // Asking again returns the same frame object, so a border taken from it stays tied to the
  // paragraph.
  ASSERT_EQ(layout->pclGetCadre(&call_), frame);
  auto& borders = dynamic_cast<CCadre&>(*frame);
  // Setting one side writes that side at once, as one step. The wave on top is not touched and
  // keeps its size, though it is read from the same frame.
  borders.Border(CCadre::Side::kLeft)->SetStyle(ITraitHote::kStyleDotted);
  EXPECT_EQ(ContentOf(Body(), "w:pBdr"), R"(<w:top w:val="wave" w:sz="4"/><w:left w:val="dotted" w:color="auto"/>)");
  EXPECT_EQ(borders.Border(CCadre::Side::kBottom)->Style(), ITraitHote::kStyleNone);
  EXPECT_EQ(Steps(), 1);

  // A frame that is given is copied into the paragraph's own.
  CCadre given(&call_);
  for (const auto side : {CCadre::Side::kTop, CCadre::Side::kLeft, CCadre::Side::kBottom, CCadre::Side::kRight}) {
    given.Border(side)->SetStyle(ITraitHote::kStyleNone);
  }
  // Four sides are replaced, but the copy counts as a single step.
  layout->SetCadre(&call_, &given);
  EXPECT_THAT(Body(), HasSubstr(R"(<w:top w:val="none")"));
  EXPECT_EQ(Steps(), 2);
  ExpectUndoesTo(original);

  // Once the document is emptied, the border and the layout have no paragraph left, so neither
  // write starts a new history.
  document_->vReinitialise();
  borders.Border(CCadre::Side::kLeft)->SetStyle(ITraitHote::kStyleDotted);
  layout->SetCadre(&call_, nullptr);
  EXPECT_EQ(Steps(), 0);
}

TEST_F(LayoutTest, ASectionWithoutSizeOrMarginsGetsThemForAWrite) {
  LoadBody(P(R("a")) + "<w:sectPr/>");
  const ZipEntries original = Stored();
  const Ref<CDocSection> section = ParagraphObject(0)->pclGetSection();
  // The empty section properties hold no place for a width or a margin, so each write must first
  // add the element it needs. Undo has to take that away too, back to the bare element.
  section->SetLargeurPage(100);
  section->SetMargeGauche(10);
  EXPECT_EQ(std::pair(section->dGetLargeurPage(), section->dGetMargeGauche()), std::pair(100.0, 10.0));
  EXPECT_EQ(Steps(), 2);
  ExpectUndoesTo(original);
}

TEST_F(LayoutTest, AnEmptiedDocumentLeavesItsObjectsUnbound) {
  LoadBody(P(R("abc")));
  const Ref<CDocParagraphe> paragraph = ParagraphObject(0);
  const Ref<CDocMiseEnPage> layout = paragraph->pclGetMiseEnPage();
  const Ref<CDocSection> section = paragraph->pclGetSection();
  const Ref<ICollectionVM> tabs = layout->pclGetTabulations();
  const Ref<CDocFragment> fragment = Fragment(1, 2);
  const Ref<CDocStyle> style = fragment->pclGetStyle();
  ASSERT_GT(section->dGetLargeurPage(), 0);

  LoadText(u"other");
  layout->SetRetraitGauche(3);
  section->SetMargeHaut(3);
  style->SetGras(1);
  EXPECT_EQ(Steps(), 0);
  EXPECT_EQ(layout->dGetRetraitGauche(), 0.0);
  EXPECT_EQ(section->dGetLargeurPage(), 0.0);
  // The unbound tab stop collection answers -1 rather than 0, and the layout no longer hands out a
  // collection at all, just like a layout that never had a document.
  EXPECT_EQ(tabs->Count(), -1);
  EXPECT_EQ(layout->pclGetTabulations(), nullptr);
  EXPECT_EQ(CDocMiseEnPage::pclCreeDocMiseEnPage()->pclGetTabulations(), nullptr);
  EXPECT_EQ(fragment->sGetTexte(), u"");
  // A range that touches nothing has no one value.
  EXPECT_EQ(style->bGetGras(), CModificateurFormatCaractere::kMixed);
}

}  // namespace
}  // namespace kz
