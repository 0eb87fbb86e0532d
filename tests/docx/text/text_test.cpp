/*
 * Checks what the text model reads from runs, fields, hyperlinks and body settings, and what it
 * writes back. Many tests load body markup written without prefixes on the element names, then
 * look at run contents by their index, at the plain text or at the saved body. Others build a
 * whole package, where relationships between parts matter.
 */
#include <gtest/gtest.h>

#include "docx/document/plain_text_visitor.h"
#include "docx/editing/text_editor.h"
#include "docx/package/relationships.h"
#include "docx/sections/section_mark.h"
#include "docx/text/fields.h"
#include "docx/text/hyperlink.h"
#include "tests/docx/support/content_test.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;
using TextTest = ContentTest;

TEST_F(TextTest, PlainTextLeavesOutWhatVisitorsDoNotSeeAndTheFileKeepsIt) {
  // The table, the instruction, the inserted run and the paragraph that carries a section mark add
  // nothing to the plain text. A no-break hyphen reads as "-", a soft one as nothing, and each of
  // the two breaks as a line end; the hyperlink and the simple field are entered.
  constexpr char kBody[] =
      "<p><r><t>a</t><tab/><t>b</t></r></p>"
      "<tbl><tr><tc><p><r><t>X</t></r></p></tc></tr></tbl>"
      "<p><pPr><sectPr/></pPr></p>"
      "<p x:id='1'><hyperlink><r><t>c</t></r></hyperlink><ins><r><t>Y</t></r></ins>"
      "<r><noBreakHyphen/><softHyphen/><t x:note='n'>d</t><br/><cr/><instrText>PAGE</instrText></r>"
      "<fldSimple w:instr='PAGE'><r><t>é😀</t></r></fldSimple></p>";
  Load(kBody);
  EXPECT_EQ(document_->GetTexteBrut(), u"a\tb\r\nc-d\r\n\r\né😀");
  CVisiteurTexteBrut unseparated(false);
  document_->vnAccepteVisiteur(unseparated);
  // Without separators the paragraphs run together, b directly before c, but the breaks inside a
  // run keep their line ends.
  EXPECT_EQ(unseparated.Text(), u"a\tbc-d\r\n\r\né😀");
  EXPECT_EQ(Body(), kBody);

  document_ = document_->pclCopieSimple(error_);
  EXPECT_EQ(Body(), kBody);
}

// Other readers drop the white space at the ends of an unmarked text, so a text is marked once it is edited, and not
// while it is as the file gave it: a file that leaves a text unmarked shows the same after a save.
TEST_F(TextTest, WhiteSpaceAtEitherEndIsPreservedOnceTheTextChanges) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      // As read; once an "x" is put at the second place.
      {"<t> a</t>", "<t> a</t>", "<t xml:space='preserve'> xa</t>"},
      {"<t>a\t</t>", "<t>a\t</t>", "<t xml:space='preserve'>ax\t</t>"},
      {"<t xml:space='default'>a\n</t>", "<t xml:space='default'>a\n</t>", "<t xml:space='preserve'>ax\n</t>"},
      {"<t xml:space='preserve'> a</t>", "<t xml:space='preserve'> a</t>", "<t xml:space='preserve'> xa</t>"},
      {"<instrText>PAGE </instrText>", "<instrText>PAGE </instrText>",
       "<instrText xml:space='preserve'>PxAGE </instrText>"},
      {"<t>a b</t>", "<t>a b</t>", "<t>ax b</t>"},
      {"<t></t>", "<t/>", "<t>x</t>"},
  };
  for (const auto& [read, saved, edited] : cases) {
    Load("<p><r>" + read + "</r></p>");
    EXPECT_EQ(Body(), "<p><r>" + saved + "</r></p>");
    document_ = document_->pclCopieSimple(error_);
    EXPECT_EQ(Body(), "<p><r>" + saved + "</r></p>") << "copied";

    // Puts the x at the second place and replaces nothing; in an empty text, which has no second
    // place, it ends up as the only character.
    const auto insert = [](auto* element) { element->ReplaceCharacters(1, 0, u"x"); };
    if (auto* text = FindElement<CElementDocxT>(*document_)) {
      // Undoing has to leave the markup as read, whether the text had a mark or not; it comes
      // before the edit that stays.
      CEditionTexteDocx(*text).pclSetTexte(u"b")->Annule();
      EXPECT_EQ(Body(), "<p><r>" + saved + "</r></p>") << "undone";
      insert(text);
    } else {
      insert(FindElement<CElementDocxInstrText>(*document_));
    }
    EXPECT_EQ(Body(), "<p><r>" + edited + "</r></p>");
  }
}

TEST_F(TextTest, EveryRunContentHasItsKind) {
  // The names follow the numeric order of the kinds, so the index of an item is its expected kind;
  // a new kind has to be added to the markup at its own place.
  Load(
      "<p><r><t/><br/><noBreakHyphen/><softHyphen/><dayShort/><monthShort/><yearShort/><dayLong/><monthLong/>"
      "<yearLong/><annotationRef/><footnoteRef/><endnoteRef/><separator/><continuationSeparator/><pgNum/><cr/><tab/>"
      "<lastRenderedPageBreak/><sym/></r></p>");
  ASSERT_EQ(Items().size(), 20u);
  for (int kind = 0; kind < 20; ++kind) EXPECT_EQ(static_cast<int>(Content(kind).vnGetGenre()), kind);
}

TEST_F(TextTest, BreaksAndSymbols) {
  Load(
      "<p><r><br w:type='column' w:clear='all'/><br w:type='odd'/><sym w:font='Dings' w:char='F0A7'/>"
      "<sym w:char='00A7'/><sym/><sym w:char='0041'/><sym w:char='f041'/><sym w:char='2022'/><sym w:char='F100'/>"
      "</r></p>");
  EXPECT_EQ(Content(0).vnGetTypeSaut(), BreakType::kColumn);
  EXPECT_EQ(Content(0).Clear(), BreakClear::kAll);
  EXPECT_EQ(Content(1).vnGetTypeSaut(), BreakType::kTextWrapping);
  EXPECT_EQ(Content(2).SymbolFont(), u"Dings");
  // The unary plus makes an int of the character, to compare and print it as a number. 0xF0A7 less
  // 0xF000 is 0xA7.
  EXPECT_EQ(+Content(2).SymbolCharacter(), 0xA7);
  // A symbol font's character has the same answer whether the file gives its code or its place in the private range;
  // any other code stands for itself.
  const std::pair<int, int> symbols[] = {{3, 0xA7}, {4, 0}, {5, 0x41}, {6, 0x41}, {7, 0x2022}, {8, 0xF100}};
  // 0xF100 lies just past the 256 codes from 0xF000 and so stays; a symbol without a code gives 0.
  for (const auto& [index, character] : symbols) EXPECT_EQ(+Content(index).SymbolCharacter(), character) << index;
  EXPECT_NE(Body().find("<sym w:char='0041'/><sym w:char='f041'/>"), std::string::npos);
}

TEST_F(TextTest, APositionedTabIsATabThatKnowsItsPlace) {
  constexpr char kBody[] =
      "<p><r><t>a</t><ptab w:relativeTo='indent' w:alignment='center' w:leader='dot'/><ptab/><tab/><t>b</t></r></p>";
  Load(kBody);
  for (const int index : {1, 2, 3}) EXPECT_EQ(Content(index).vnGetGenre(), RunContentKind::kTab);
  EXPECT_EQ(Content(1).PositionedTab(), (SPositionTabulation{TabKind::kCenter, true, TabLeader::kDot}));
  // A bare ptab still has a place, made of defaults, while a plain tab has none at all; this is
  // how the two are told apart.
  EXPECT_EQ(Content(2).PositionedTab(), SPositionTabulation());
  EXPECT_EQ(Content(3).PositionedTab(), std::nullopt);
  EXPECT_EQ(document_->GetTexteBrut(), u"a\t\t\tb");
  EXPECT_EQ(Body(), kBody);
}

TEST_F(TextTest, AHyperlinkResolvesInItsOwnPart) {
  const std::string link = Expand("<p><hyperlink r:id='L' w:tooltip='Tip' w:anchor='top'/><hyperlink r:id='M'/></p>");
  // Both parts use the id L with different targets, so a lookup in the wrong part's relationships
  // gives the wrong address.
  document_ = Open(TestPackage()
                       .Body(link)
                       .Part(kHeaderPart, link, "header1")
                       .Relate(TestPackage::kMain, "L", RelationshipType("hyperlink"), "http://a.test/", true)
                       .Relate("word/header1.xml", "L", RelationshipType("hyperlink"), "http://b.test/", true));
  const auto* in_body = FindElement<CElementDocxHyperlink>(*document_);
  EXPECT_EQ(in_body->Target(), u"http://a.test/");
  EXPECT_EQ(in_body->Tooltip(), u"Tip");
  EXPECT_EQ(in_body->Anchor(), u"top");
  // No relationship has the id M, which gives an empty target.
  EXPECT_EQ(FindElement<CElementDocxHyperlink>(*document_, 1)->Target(), u"");
  // Part uses the name it is given as the relationship id too, hence the lookup by header1.
  const CPartieDocx& header = *document_->MainPart()->pclChercheRelation("header1")->TargetPart();
  EXPECT_EQ(FindElement(header, kHyperlink)->As<CElementDocxHyperlink>()->Target(), u"http://b.test/");
}

TEST_F(TextTest, FieldsReachTheVisitorInOrder) {
  // Writes the walk down as text: marks in round brackets with the number of their type, simple
  // fields in square ones, an instruction with its language.
  struct Tracer final : CVisiteurDocument {
    WalkStep nCaractereChamp(ICaractereChampDocx& mark) override {
      EXPECT_EQ(mark.Paragraph(), OpenParagraph());
      trace.AjouteFormat(u"(%d%s)", static_cast<int>(mark.Type()), mark.IsLocked() ? u"L" : u"");
      return WalkStep::kNext;
    }
    WalkStep nInstructionChamp(IInstructionChampDocx& instruction) override {
      trace += instruction.Instruction() + u"/" + instruction.Language();
      return WalkStep::kNext;
    }
    WalkStep nChampSimple(IChampSimpleDocx& field) override {
      trace += u"[" + field.Instruction() + u"]";
      return field.IsLocked() ? WalkStep::kNext : WalkStep::kEnter;
    }
    WalkStep nContenuRun(IContenuRunDocx& content) override {
      trace += content.Text();
      return content.Text() == u"stop" ? WalkStep::kStop : WalkStep::kNext;
    }
    CXChaine trace;
  } tracer;
  Load(
      "<p><r><rPr><lang w:val='fr-FR'/></rPr><fldChar w:fldCharType='begin' w:fldLock='true'><ffData/></fldChar>"
      "<instrText>DATE</instrText><fldChar w:fldCharType='separate'/><t>x</t><fldChar w:fldCharType='end'/>"
      "<fldChar w:fldCharType='odd'/></r><fldSimple w:instr='A' w:fldLock='1'><r><t>skipped</t></r></fldSimple>"
      "<fldSimple w:instr='B'><r><t>stop</t><t>unseen</t></r></fldSimple></p><p><r><t>unseen</t></r></p>");
  document_->vnAccepteVisiteur(tracer);
  // 1, 2 and 3 are begin, separate and end, and the unknown type gives 0. The locked field A is
  // not entered, so "skipped" is missing; in B the word "stop" ends the walk, and neither the text
  // after it nor the next paragraph is reached.
  EXPECT_EQ(tracer.trace, u"(1L)DATE/fr-FR(2)x(3)(0)[A][B]stop");
}

TEST_F(TextTest, ABodyGetsALastSectionOnlyWhenItHasNone) {
  EXPECT_EQ(SectionsOf(*OpenBody("<w:p/>")->Content()).size(), 1u);
  // A section mark counts even when something follows it, so none is added at the end.
  const std::string followed = Expand("<p/><sectPr/><bookmarkEnd w:id='0'/>");
  EXPECT_EQ(SavedBody(*OpenBody(followed)), followed);
}

TEST_F(TextTest, Background) {
  const auto themed = Open(TestPackage().Root(Expand("<background w:color='FF8000'/><body/>")));
  // The file writes red first, while Color keeps red in the lowest byte: FF8000 becomes 0x0080FF.
  EXPECT_EQ(themed->GetCouleurFond(), Color{0x0080FF});
  EXPECT_EQ(OpenBody("")->GetCouleurFond(), kAutomaticColor);
}

TEST_F(TextTest, ANewDocumentReopensWithItsDefaults) {
  document_ = NewDocument();
  EXPECT_EQ(Saved(*document_).size(), 6u);
  // The checks that follow are asked of the reopened document, so they show what survives a save.
  document_ = Reopen(*document_);
  EXPECT_EQ(document_->GetTexteBrut(), u"");
  EXPECT_EQ(document_->nGetTabulationDefaut(), 12698);
  EXPECT_EQ(SectionsOf(*document_->Content()).size(), 1u);
  ASSERT_EQ(Paragraphs().size(), 1u);
  EXPECT_EQ(Paragraph(0).vpiGetFormatRun()->vsGetPolice(), u"Calibri");
  EXPECT_EQ(Paragraph(0).vpiGetFormatRun()->vdGetTaille(), 11.0);
  EXPECT_EQ(Paragraph(0).vpiGetFormatParagraphe()->vnGetEspaceApres(), 2822);
}

}  // namespace
}  // namespace kz
