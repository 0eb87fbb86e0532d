/*
 * Applies edits to small documents and compares the body, the items and the sections with what is
 * expected, then undoes the edits and compares again. Cases are written as short XML strings put
 * together by helper functions; the fixture loads them, runs the edit, and uses the record that
 * the edit returns to take it back. Paragraphs and items are addressed by their index at the time
 * of the call, so an edit shifts the indices used after it. Later tests look at who owns removed
 * nodes, at text buffers that are shared, and at long random sequences of edits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "docx/editing/paragraph_builder.h"
#include "docx/editing/paragraph_operations.h"
#include "docx/editing/text_editor.h"
#include "docx/package/relationships.h"
#include "docx/sections/section_mark.h"
#include "docx/tree/handle.h"
#include "tests/docx/support/content_test.h"

namespace kz {
namespace {

using enum Side;

class EditTest : public ContentTest {
 protected:
  using Edit = std::function<Ref<IAnnulation>()>;
  struct Case {
    const char* name;
    std::string before;
    // Runs after the case is loaded, so the indices inside it refer to that document and not to
    // the one before.
    Edit edit;
    // Empty for an edit that must do nothing.
    std::string after;
  };

  // Each edit gives its result, with the sections that a reader of the file would see, and is then undone exactly.
  void Check(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Load(c.before);
      // Kept as pointers: after the undo the very same objects must stand in the same order, as
      // equal copies would leave callers holding dead ones.
      const std::vector<IParagraphItem*> items = Items();
      const std::string outline = Outline(*document_);
      const Ref<IAnnulation> record = c.edit();
      // A null record and an empty expected text go together: an edit that changes nothing must
      // say so by giving no record.
      ASSERT_EQ(!record, c.after.empty());
      if (record) {
        EXPECT_EQ(Body(), c.after);
        // The sections known in memory are compared with those found in a saved and reopened copy,
        // which catches an edit that changes the XML without bringing the section list up to date.
        EXPECT_EQ(Outline(*document_), Outline(*Reopen(*document_)));
        record->Annule();
      }
      // These checks also run without a record, where they show that a refused edit left
      // everything as it was.
      EXPECT_EQ(Body(), c.before);
      EXPECT_EQ(Items(), items);
      EXPECT_EQ(Outline(*document_), outline);
    }
  }

  // The sections, each by its first attribute, with a letter for each paragraph and table in them.
  static std::string Outline(CDocumentDocx& document) {
    struct Outliner final : IVisiteurNoeudsDocx {
      WalkStep OnSection(IGeometrieSectionDocx& section) override {
        // A section without the attribute adds empty brackets, so it still shows as a boundary.
        return Add("[" + std::string(section.Element().Attributes().Find(Wml("rsidR")).value_or("")) + "]");
      }
      WalkStep OnParagraph(IParagrapheDocx&) override { return Add("p"); }
      WalkStep OnTable(IBlocTableauDocx&) override { return Add("t"); }
      WalkStep Add(std::string_view piece) {
        text += piece;
        return WalkStep::kNext;
      }
      std::string text;
    } outliner;
    document.vnAccepteVisiteur(outliner);
    return outliner.text;
  }

  CConstructeurParagrapheDocx Builder(int paragraph = 0) const { return Paragraph(paragraph).vpclGetConstructeur(); }
  COperationsParagraphes Story() const { return document_->vpclGetOperationsParagraphes(); }
  CElementDocxFldChar& FieldMark(int index) const { return *FindElement<CElementDocxFldChar>(*document_, index); }
};

std::string P(const std::string& content) { return "<p>" + content + "</p>"; }
std::string R(const std::string& content) { return "<r>" + content + "</r>"; }
// The attribute and the bold format show whether a run that is cut passes both on to its parts. A
// run newly inserted by a builder has neither.
std::string Bold(const std::string& content) { return "<r w:rsidR='1'><rPr><b/></rPr>" + content + "</r>"; }
std::string Link(const std::string& content) { return "<hyperlink w:anchor='k'>" + content + "</hyperlink>"; }
std::string Field(const std::string& content) { return "<fldSimple w:instr='F'>" + content + "</fldSimple>"; }
std::string Props(const std::string& content) { return "<pPr>" + content + "</pPr>"; }

const std::string kA = "<t>a</t>";
const std::string kB = "<t>b</t>";
const std::string kTab = "<tab/>";
const std::string kCentred = "<jc w:val='center'/>";
const std::string kRight = "<jc w:val='right'/>";
// The attribute has no effect on the layout; it tells in the results which of two breaks survived,
// and the outline prints it.
const std::string kBreak1 = "<sectPr w:rsidR='1'/>";
const std::string kBreak2 = "<sectPr w:rsidR='2'/>";

TEST_F(EditTest, NewItemsLandExactlyAtTheirPlace) {
  // A new item gets a plain run at the level of the paragraph. A run, hyperlink or field around
  // the place is cut in two copies with the new run between them, unless one side would hold no
  // item, as with the marker. Content that is no item, such as the footnote reference, stays on
  // its side of the cut. A null anchor means the start or end of the paragraph, but behind its
  // properties, and an anchor from another paragraph is refused.
  Check({
      {"inside a run", P(Bold(kA + kB)), [&] { return Builder().pclInsereTabulationApres(&Item(0)); },
       P(Bold(kA) + R(kTab) + Bold(kB))},
      {"inside a hyperlink", P(Link(Bold(kA + kB) + R(kTab))), [&] { return Builder().pclInsereTexteAvant(&Item(1)); },
       P(Link(Bold(kA)) + R("<t/>") + Link(Bold(kB) + R(kTab)))},
      {"inside a simple field", P(Field(R(kA) + R(kB))), [&] { return Builder().pclInsereSautLigneApres(&Item(0)); },
       P(Field(R(kA)) + R("<br/>") + Field(R(kB)))},
      {"a marker cuts nothing", P(Field("<proofErr/>" + Bold(kA))),
       [&] { return Builder().pclInsereSautPageAvant(&Item(0)); },
       P(R("<br w:type='page'/>") + Field("<proofErr/>" + Bold(kA)))},
      {"unknown content keeps its side", P(R(kA + "<footnoteReference/>")),
       [&] { return Builder().pclInsereTabulationApres(&Item(0)); }, P(R(kA) + R(kTab) + R("<footnoteReference/>"))},
      {"at the start, behind the properties", P(Props(kCentred) + R(kA)),
       [&] { return Builder().pclInsereSautColonneAvant(nullptr); },
       P(Props(kCentred) + R("<br w:type='column'/>") + R(kA))},
      {"at the end", P(R(kA)), [&] { return Builder().pclInsereTexteApres(nullptr); }, P(R(kA) + R("<t/>"))},
      {"anchor of another paragraph", P(R(kA)) + P(R(kB)), [&] { return Builder().pclInsereTexteApres(&Item(1)); }, ""},
  });
}

TEST_F(EditTest, FieldResultsStayInTheirHolder) {
  const std::string begin = "<fldChar w:fldCharType='begin'/>";
  const std::string end = "<fldChar w:fldCharType='end'/>";
  // Here the hyperlink or field is not cut, unlike with a builder: the new run goes inside it, and
  // just the run that holds the mark is divided. A result placed outside the holder would no
  // longer belong to it.
  Check({
      {"before a mark", P(Link(Bold(begin + end))), [&] { return InsertTextRun(FieldMark(1), kBefore); },
       P(Link(Bold(begin) + R("<t/>") + Bold(end)))},
      {"separate mark", P(R(begin) + R(end)), [&] { return InsertSeparateMark(FieldMark(1)); },
       P(R(begin) + R("<fldChar w:fldCharType='separate'/>") + R(end))},
      {"simple field", P(Field(R(kA))), [&] { return AppendTextRun(*FindElement<CElementDocxFldSimple>(*document_)); },
       P(Field(R(kA) + R("<t/>")))},
  });
}

TEST_F(EditTest, RunsAreCutInOrderAndKeepTheirFormat) {
  // The later part gets a copy of its run with attributes and properties, and the items that
  // followed go with it. The two numbers of CutAround are start and end: 1 and 2 on abc give a, b
  // and c. Offsets past the end are held at the end and leave an empty text. With a target
  // paragraph just the cut characters move, so the tab stays behind. An item that is already alone
  // in its run needs no change and gives no record.
  Check({
      {"text", P(Link(Bold("<t>ab</t>" + kTab) + R(kA))), [&] { return Content(0).vpclGetEdition()->pclCoupe(1); },
       P(Link(Bold(kA) + Bold(kB + kTab) + R(kA)))},
      {"characters inside a text, and the items after it", P(Link(Bold("<t>abc</t>" + kTab) + R(kA))),
       [&] { return Content(0).vpclGetEdition()->CutAround(1, 2); },
       P(Link(Bold(kA) + Bold(kB) + Bold("<t>c</t>" + kTab) + R(kA)))},
      {"characters at the end of a text", P(R("<t>ab</t>")),
       [&] { return Content(0).vpclGetEdition()->CutAround(1, 2); }, P(R(kA) + R(kB) + R("<t/>"))},
      {"text, past its end", P(R(kA)), [&] { return Content(0).vpclGetEdition()->pclCoupe(9); }, P(R(kA) + R("<t/>"))},
      {"text, to a target", P(Bold("<t>ab</t>" + kTab)) + "<p/>",
       [&] { return Content(0).vpclGetEdition()->pclCoupe(1, &Paragraph(1)); }, P(Bold(kA + kTab)) + P(Bold(kB))},
      {"isolated item", P(Link(Bold(kA + kTab + kB))), [&] { return IsolateInRun(Item(1).Element()); },
       P(Link(Bold(kA) + Bold(kTab) + Bold(kB)))},
      {"item alone already", P(Bold(kA)), [&] { return IsolateInRun(Item(0).Element()); }, ""},
      {"content only", P(Link(R(kA) + R(kB))), [&] { return Builder().SplitContent(&Item(1), kBefore); },
       P(Link(R(kA)) + Link(R(kB)))},
  });
}

TEST_F(EditTest, PropertiesAreCreatedAtTheirPlace) {
  // Properties that exist are left alone and give no record. New ones go where the format wants
  // them: first in a run or paragraph, and for the mark after the alignment but before the section
  // break, since the order of these children is fixed by the schema.
  Check({
      {"of a tab", P(R(kTab)), [&] { return EnsureRunProperties(Item(0).Element()); }, P(R("<rPr/>" + kTab))},
      {"of a bold text", P(Bold(kA)), [&] { return Content(0).vpclGetEdition()->pclAssureProprietesRun(); }, ""},
      {"of a paragraph", P(R(kA)), [&] { return Builder().pclAssureProprietes(); }, P("<pPr/>" + R(kA))},
      {"of a mark", "<p/>", [&] { return Builder().pclAssureProprietesMarque(); }, P(Props("<rPr/>"))},
      {"of a mark, among others", P(Props(kCentred + kBreak1) + R(kA)),
       [&] { return Builder().pclAssureProprietesMarque(); }, P(Props(kCentred + "<rPr/>" + kBreak1) + R(kA))},
  });
}

TEST_F(EditTest, ItemsAreRemovedAndMoved) {
  // Removing the last item of a run removes the run as well, otherwise the run stays with the
  // rest. A paragraph that carries a section break keeps an empty run, because one with nothing
  // but a break is not counted among the visible paragraphs. Moving a single item cuts the target
  // run if needed and takes the format along, while moving the whole content leaves an empty run
  // behind. A move beside itself does nothing.
  Check({
      {"with its run", P(Bold(kA) + R(kB)), [&] { return pclRetireArticle(Item(0)); }, P(R(kB))},
      {"from its run", P(Bold(kA + kB)), [&] { return pclRetireArticle(Item(0)); }, P(Bold(kB))},
      {"the paragraph of a break stays visible", P(Props(kBreak1) + R(kA)), [&] { return pclRetireArticle(Item(0)); },
       P(Props(kBreak1) + "<r/>")},
      {"a paragraph and its break", P(R(kA)) + P(Props(kBreak1) + R(kB)) + "<p/>",
       [&] { return pclRetireElement(Paragraph(1).Element()); }, P(R(kA)) + "<p/>"},
      {"appended", P(Bold(kA)) + "<p/>", [&] { return Builder(1).pclDeplaceContenu(Content(0)); },
       P(Bold("")) + P(Bold(kA))},
      {"moved inside its run", P(Bold(kTab + kA + kB)), [&] { return Builder().MoveItem(Item(0), &Item(2), kBefore); },
       P(Bold(kA) + Bold(kTab) + Bold(kB))},
      {"moved away with its run", P(Bold(kTab) + R(kA)), [&] { return Builder().MoveItem(Item(0), &Item(1), kAfter); },
       P(R(kA) + Bold(kTab))},
      {"moved beside itself", P(R(kA)), [&] { return Builder().MoveItem(Item(0), &Item(0), kAfter); }, ""},
      {"children", P(Props(kCentred) + R(kA) + Link(R(kB))) + "<p/>",
       [&] { return Builder().MoveChildren(0, Paragraph(1)); }, P(Props(kCentred)) + P(R(kA) + Link(R(kB)))},
  });
}

TEST_F(EditTest, ParagraphsAreSplitAndInserted) {
  // One paragraph with an alignment, a break and a link around both letters, so a split has to
  // divide the properties, the link and the run together.
  const std::string whole = P(Props(kCentred + kBreak1) + Link(Bold(kA + kB)) + "<bookmarkEnd/>") + "<p/>";
  const std::string head = P(Props(kCentred) + Link(Bold(kA)));
  const std::string tail = Link(Bold(kB)) + "<bookmarkEnd/>";
  // A section break ends the section with its paragraph, so it goes to the later half in both
  // kinds of split; left on the first half, it would push the second into the next section. Split
  // copies the alignment, pclCoupeAvant does not. An insertion after the last paragraph of a
  // section takes over the break for the same reason. For a copy the first argument gives the
  // place and the second the source, whose own break is not copied.
  Check({
      {"with properties", whole, [&] { return Builder().Split(&Item(0), kAfter); },
       head + P(Props(kCentred + kBreak1) + tail) + "<p/>"},
      {"without properties", whole, [&] { return Builder().pclCoupeAvant(&Item(1)); },
       head + P(Props(kBreak1) + tail) + "<p/>"},
      {"before everything", P(Props(kCentred) + R(kA)), [&] { return Builder().pclCoupeAvant(nullptr); },
       "<p/>" + P(Props(kCentred) + R(kA))},
      {"after everything", P(Props(kCentred) + R(kA)), [&] { return Builder().pclCoupeApres(nullptr); },
       P(Props(kCentred) + R(kA)) + "<p/>"},
      {"after a section's last", P(Props(kCentred + kBreak1) + R(kA)) + "<p/>",
       [&] { return Story().pclInsereParagrapheApres(&Paragraph(0)); },
       P(Props(kCentred) + R(kA)) + P(Props(kCentred + kBreak1) + "<r/>") + "<p/>"},
      {"after none", "<tbl/>", [&] { return Story().pclInsereParagrapheApres(nullptr); }, ""},
      {"appended", "<tbl/>", [&] { return Story().AppendParagraph(); }, "<tbl/><p/>"},
      {"a copy has no break", "<p/>" + P(Props(kRight + kBreak1) + R(kA)),
       [&] { return Story().pclInsereCopieParagraphe(Paragraph(0), Paragraph(1)); },
       "<p/>" + P(Props(kRight) + R(kA)) + P(Props(kRight + kBreak1) + R(kA))},
      {"a copy stays in its section", P(Props(kRight + kBreak1) + R(kA)) + P(R(kB)),
       [&] { return Story().pclInsereCopieParagraphe(Paragraph(0), Paragraph(1)); },
       P(Props(kRight) + R(kA)) + P(Props(kBreak1) + R(kB)) + P(R(kB))},
  });
}

TEST_F(EditTest, AJoinedParagraphHasOneSetOfProperties) {
  // Shared by several cases; it looks up the first paragraph when it is called, after the case has
  // been loaded.
  const Edit join = [&] { return Story().pclFusionneAvecSuivant(Paragraph(0)); };
  const std::string both = R(kA) + R(kB);
  // The first paragraph keeps its own properties and takes the other's if it has none. Of two
  // breaks the later one stays, because the joined text now ends where that section ended. A break
  // is not carried over another break between the two paragraphs. In those cases Paragraph(1) is
  // the next visible paragraph, so the paragraph that holds just a break is passed over: index 1
  // names the third element of the first such case.
  Check({
      {"its own", P(Props(kCentred) + R(kA)) + P(Props(kRight) + R(kB)), join, P(Props(kCentred) + both)},
      {"the other's", P(R(kA)) + P(Props(kRight) + R(kB)), join, P(Props(kRight) + both)},
      {"the other's break, across a table",
       P(Props(kCentred) + R(kA)) + "<tbl/>" + P(Props(kRight + kBreak1) + R(kB)) + "<p/>", join,
       P(Props(kCentred + kBreak1) + both) + "<tbl/><p/>"},
      {"the later of two breaks", P(Props(kCentred + kBreak1) + R(kA)) + P(Props(kBreak2) + R(kB)) + "<p/>", join,
       P(Props(kCentred + kBreak2) + both) + "<p/>"},
      {"a break that goes with its paragraph", P(Props(kCentred + kBreak1) + R(kA)) + P(R(kB)) + "<p/>", join,
       P(Props(kCentred) + both) + "<p/>"},
      {"the later of two breaks, across a table",
       P(Props(kBreak1) + R(kA)) + "<tbl/>" + P(Props(kBreak2) + R(kB)) + "<p/>", join,
       P(Props(kBreak2) + both) + "<tbl/><p/>"},
      {"a break does not cross another", P(R(kA)) + P(Props(kBreak1)) + P(Props(kBreak2) + R(kB)),
       [&] { return Builder().pclAjouteParagraphe(Paragraph(1)); },
       P("<pPr/>" + both) + P(Props(kBreak1)) + P(Props(kBreak2))},
      {"a break that stays, since another follows it", P(Props(kBreak1) + R(kA)) + P(Props(kBreak2)) + P(R(kB)),
       [&] { return Builder().pclAjouteParagraphe(Paragraph(1)); }, P(Props(kBreak1) + both) + P(Props(kBreak2))},
      {"nothing follows", P(R(kA)) + "<tbl/>", join, ""},
  });
}

TEST_F(EditTest, TheLastParagraphOfAHeaderIsJoinedOnlyByName) {
  document_ = Open(TestPackage().Part(ETypeNoeudDocx::kHeaderPart, Expand(P(R(kA)) + P(R(kB))), "header1"));
  const CPartieDocx& header = *document_->MainPart()->pclChercheRelation("header1")->TargetPart();
  IParagrapheDocx& first = *header.FirstChild<CElementDocxP>();
  // Joining with the next paragraph is refused here, while naming the second paragraph joins it.
  EXPECT_FALSE(Story().pclFusionneAvecSuivant(first));
  EXPECT_TRUE(first.vpclGetConstructeur().pclAjouteParagraphe(*header.LastChild<CElementDocxP>()));
  // Read from the saved header entry, as the body of the document does not contain this text.
  EXPECT_EQ(ContentOf(SavedEntry(*document_, "word/header1.xml"), "w:hdr"), Expand(P(R(kA) + R(kB))));
}

TEST_F(EditTest, EditsAnswerWhatTheyMade) {
  Load(P(R("<t>abc</t>")));
  IContenuRunDocx* tail = nullptr;
  // The third argument receives the content holding the cut-off characters, here bc.
  Content(0).vpclGetEdition()->pclCoupe(1, nullptr, &tail);
  const Ref<IAnnulation> exchange = tail->vpclGetEdition()->pclSetTexte(u"x");
  // A record can be turned around again: the first call brings back bc, the second puts x in once
  // more.
  for (const char16_t* expected : {u"bc", u"x"}) {
    exchange->Annule();
    EXPECT_EQ(tail->vGetTexte(), expected);
  }

  IContenuRunDocx* tab = nullptr;
  Builder().pclInsereTabulationAvant(tail, &tab);
  // A tab has no characters to edit, so it offers no editor and callers have to test for null.
  EXPECT_FALSE(tab->vpclGetEdition());
  IParagrapheDocx* second = nullptr;
  IParagraphItem* first_item = nullptr;
  // The answers are the new paragraph and the first item in it. That item is the tab, since it was
  // inserted between the two texts.
  Builder().pclCoupeApres(&Item(0), &second, &first_item);
  EXPECT_EQ(second, &Paragraph(1));
  EXPECT_EQ(first_item, tab);
}

TEST_F(EditTest, ARecordOwnsWhatItTookOutUntilAnotherEditTakesItBack) {
  Load(P(Bold(kA + kB)) + "<p/>");
  IParagraphItem& adopted = Item(0);
  // The record now owns the item, which therefore stays alive outside the tree. A second removal
  // finds it already taken out and gives no record.
  Ref<IAnnulation> removal = pclRetireArticle(adopted);
  EXPECT_FALSE(pclRetireArticle(adopted));
  const Ref<IAnnulation> adoption = Builder(1).pclAdopteArticle(adopted);
  // The adoption has taken the item over, so letting go of the first record must not destroy it.
  removal = nullptr;
  EXPECT_EQ(Body(), P(Bold(kB)) + P(Bold(kA)));

  const NodeHandle<CElementDocx> dropped = &Paragraph(1).Element();
  removal = pclRetireElement(*dropped.get());
  // Taken out but still owned by the record: the handle holds a node that is no longer in the
  // tree. Once the record is dropped the node is destroyed and the handle turns empty by itself.
  EXPECT_TRUE(dropped && !dropped.InTree());
  removal = nullptr;
  EXPECT_FALSE(dropped);
  // The paragraph and the item that this record refers to are gone, and its undo has to cope with
  // that and leave the rest alone.
  adoption->Annule();
  EXPECT_EQ(Body(), P(Bold(kB)));
}

// A cut out of the middle of a text finds the run of the characters between the two that it holds, and leaves alone
// what stands there once that run is gone.
TEST_F(EditTest, ACutOutOfATextIsUndoneWithoutTheRunOfItsCharacters) {
  Load(P(R("<t>abc</t>")));
  // The record depends on three runs, a, b and c, of which the middle one is about to disappear
  // for good.
  const Ref<IAnnulation> cut = Content(0).vpclGetEdition()->CutAround(1, 2);
  Ref<IAnnulation> removal = pclRetireArticle(Item(1));
  // Dropping the record destroys the run of b, so the undo can no longer find it.
  removal = nullptr;
  // Two tabs now stand between a and c, one of them where b stood. An undo that went by position
  // would take a tab away instead.
  for (int tab = 0; tab < 2; ++tab) Builder().pclInsereTabulationApres(&Item(0));
  EXPECT_EQ(Body(), P(R(kA) + R(kTab) + R(kTab) + R("<t>c</t>")));
  // The text gets all its characters back from the record, so abc is whole although the run of b
  // no longer exists.
  cut->Annule();
  EXPECT_EQ(Body(), P(R("<t>abc</t>") + R(kTab) + R(kTab)));
}

// Its undo takes the run of the characters out wherever a change that it did not see has left it, so that they do not
// stay as a second copy beside the text that has them back.
TEST_F(EditTest, ACutOutOfATextTakesBackTheRunOfItsCharactersWhereverItStands) {
  const struct {
    const char* name;
    std::function<void()> change;
    std::string after;
  } cases[] = {
      {"an item before it", [&] { Builder().pclInsereTabulationApres(&Item(0)); }, P(R("<t>abc</t>") + R(kTab))},
      {"an item after it", [&] { Builder().pclInsereTabulationApres(&Item(1)); }, P(R("<t>abc</t>") + R(kTab))},
      {"in the next paragraph", [&] { Builder().pclCoupeAvant(&Item(1)); }, P(R("<t>abc</t>")) + "<p/>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(P(R("<t>abc</t>")));
    // Cuts abc into a, b and c. The change that follows keeps its own record out of reach, so the
    // undo meets a tree it was not told about.
    const Ref<IAnnulation> cut = Content(0).vpclGetEdition()->CutAround(1, 2);
    c.change();
    // In the last case b and c have moved to a new paragraph. Both are taken back from there, and
    // the paragraph itself stays, empty.
    cut->Annule();
    EXPECT_EQ(Body(), c.after);
  }
}

// The halves of a cut share one buffer, and so may a copy that someone holds: an edit of one must leave the others.
TEST_F(EditTest, TextsThatShareABufferAreEditedApart) {
  const std::string original = P(R("<t>abcdef</t>") + R("<t>gh</t>"));
  Load(original);
  // A copy of the second text, which may share its buffer with the document while gh is edited
  // below.
  const CXChaine held = Content(1).vGetTexte();
  CGroupeAnnulation records;
  records.Ajoute(Content(0).vpclGetEdition()->pclCoupe(3));
  records.Ajoute(Content(0).vpclGetEdition()->ReplaceCharacters(0, 1, u"A"));
  // Here the second number is a count, unlike in CutAround: one character from position 2 turns
  // def into deF. The next cut leaves d and eF, and eF becomes EF.
  records.Ajoute(Content(1).vpclGetEdition()->ReplaceCharacters(2, 1, u"F"));
  records.Ajoute(Content(1).vpclGetEdition()->pclCoupe(1));
  records.Ajoute(Content(2).vpclGetEdition()->ReplaceCharacters(0, 2, u"EF"));
  // The two cuts have moved gh from index 1 to index 3.
  records.Ajoute(Content(3).vpclGetEdition()->ReplaceCharacters(1, 1, u"H"));
  EXPECT_EQ(Body(), P(R("<t>Abc</t>") + R("<t>d</t>") + R("<t>EF</t>") + R("<t>gH</t>")));
  EXPECT_EQ(held, u"gh");
  // Later edits work on items that earlier cuts created, so the group has to undo the last one
  // first.
  records.Annule();
  EXPECT_EQ(Body(), original);
}

TEST_F(EditTest, RandomEditsKeepTheOrderOfTheTextAndAreUndoneExactly) {
  // Holds what makes edits hard: three numbered breaks, one in a paragraph without content, a
  // table, a link inside a link, a field and runs with several texts. The letters run from a to q
  // in order, so a lost, doubled or misplaced piece shows in the plain text.
  const std::string original = P(Props(kCentred + kBreak1) + Bold("<t>abc</t><t>def</t>") + "<bookmarkEnd/>") +
                               "<tbl/>" + P(Props(kBreak2)) + P(Link(R("<t>gh</t>") + Link(Bold("<t>ijk</t>")))) +
                               P(Props(kRight + "<sectPr w:rsidR='3'/>") + Field(R("<t>lm</t>") + R("<t>no</t>"))) +
                               P(R("<t>pq</t>"));
  for (unsigned seed = 0; seed < 20; ++seed) {
    SCOPED_TRACE(seed);
    Load(original);
    // The seed is the number of the round and the generator is defined by the standard, so a
    // failing round can be repeated by its number.
    std::mt19937 random(seed);
    CGroupeAnnulation records;
    for (int step = 0; step < 40; ++step) {
      IContenuRunDocx& item = Content(random() % Items().size());
      CConstructeurParagrapheDocx builder = ParagraphOf(item.Element())->vpclGetConstructeur();
      const Side side = random() % 2 ? kBefore : kAfter;
      // Taken before the edit, to be compared with the count after it.
      const int visible = static_cast<int>(Paragraphs().size());
      const int joined = random() % visible;
      int change = 0;
      switch (random() % 5) {
        // Offsets from 0 to 2 include the start of a text and places past the end of a short or
        // empty one.
        case 0: records.Ajoute(item.vpclGetEdition()->pclCoupe(random() % 3)); break;
        case 1: records.Ajoute(builder.InsertItem(NewItem::kText, &item, side)); break;
        case 2:
          records.Ajoute(builder.Split(&item, side));
          change = 1;
          break;
        // Just empty texts are removed, so the letters cannot get lost; others are put in a run of
        // their own. That gives no record when the item is alone already, so the group is also
        // handed null.
        case 3: records.Ajoute(item.Text().empty() ? pclRetireArticle(item) : IsolateInRun(item.Element())); break;
        default:
          // The first paragraph has none before it to be joined to, so this step changes nothing.
          if (joined == 0) break;
          records.Ajoute(Builder(joined - 1).pclAjouteParagraphe(Paragraph(joined)));
          change = -1;
      }
      // A split adds one visible paragraph, a join takes one away and the other edits keep the
      // number. Checking after the step points to the edit that broke the count.
      ASSERT_EQ(std::ssize(Paragraphs()), visible + change);
    }
    CXChaine text = document_->GetTexteBrut();
    // The plain text puts a line break between paragraphs; without these the letters must read on
    // as in the original, however the paragraphs were divided.
    text.RemplaceTout(u"\r\n", u"");
    EXPECT_EQ(text, u"abcdefghijklmnopq");
    // After 40 steps the sections in memory must still be those that a reader of the saved file
    // finds.
    EXPECT_EQ(Outline(*document_), Outline(*Reopen(*document_)));
    records.Annule();
    // The whole chain is taken back to the exact starting XML, including runs, links and breaks
    // that were cut or joined on the way.
    EXPECT_EQ(Body(), original);
  }
}

}  // namespace
}  // namespace kz
