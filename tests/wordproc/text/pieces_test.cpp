/*
 * Checks how a stretch of positions is cut into pieces, how the index maps between positions,
 * paragraphs and elements, and how an anchor finds its element again. The fixture's body has an
 * item of nearly every kind, and Describe turns pieces into short strings to compare. One test
 * runs random edits and compares the document's long-lived index with one built afresh.
 */
#include "wordproc/text/pieces.h"

#include <random>

#include "tests/wordproc/support/document_test.h"
#include "wordproc/setters/property_command.h"
#include "wordproc/setters/range_setter.h"
#include "wordproc/text/element_anchor.h"

namespace kz {
namespace {

// The positions are: a0 b1 |2   #3 c4 d5 tab6 @7 |8   #9 |10   e11 hyphen12 break13 return14 |15.
class PiecesTest : public DocumentTest {
 protected:
  PiecesTest() {
    // The symbol, the inserted run and the table take up no position, and the empty text has no
    // width. They are there to show that counting passes over them.
    LoadBody(P(R("ab") + "<w:r><w:t/><w:sym/></w:r><w:ins>" + R("unseen") + "</w:ins>") +
             P(R("c") + "<w:hyperlink>" + R("d") + "<w:r><w:tab/></w:r></w:hyperlink>" + Picture("none"), Numbered()) +
             "<w:tbl><w:tr><w:tc>" + P(R("cell")) + "</w:tc></w:tr></w:tbl>" + P("", "<w:sectPr/>") +
             P("", Numbered()) +
             P("<w:fldSimple>" + R("e") + "</w:fldSimple><w:r><w:noBreakHyphen/><w:br/><w:cr/></w:r>"));
  }

  ParagraphIndex& Index() { return document_->Paragraphs(); }

  // An item is "start+offset:count".
  static std::string Describe(const CTableauMorceaux& pieces) {
    std::string text;
    for (const CMorceauPlage& piece : pieces) {
      if (!text.empty()) text += ' ';
      // A piece without an item is a label alone, a whole empty paragraph or a mark. It is named
      // by its paragraph's end, so the label at 3 appears as "label 8".
      text += piece.item ? "" : piece.label_only ? "label " : piece.whole_paragraph ? "empty " : "mark ";
      text += std::to_string(piece.item ? piece.item_start : piece.paragraph_end);
      if (piece.count != CMorceauPlage::kUnset)
        text += '+' + std::to_string(piece.offset) + ':' + std::to_string(piece.count);
    }
    return text;
  }
};

TEST_F(PiecesTest, AStretchGivesItsPiecesAndItsText) {
  const struct {
    TextSpan span;
    const char* pieces;
    const char16_t* text;
  } cases[] = {
      {{0, 5}, "0+0:2 mark 2 4+0:1", u"ab\r\nc"},
      {{1, 2}, "0+1:1 mark 2", u"b"},
      {{2, 2}, "mark 2 label 8", u"\r\n"},
      {{8, -3}, "5+0:1 6+0:1 7+0:1", u"d\t"},
      {{8, 4}, "mark 8 empty 10 11+0:1", u"\r\n\r\ne"},
      {{12, 100}, "12+0:1 13+0:1 14+0:1 mark 15", u"\r\n\n"},
      {{-1, 2}, "0+0:1", u"a"},
      {{2, 0}, "0+2:0", u""},
      {{3, 0}, "4+0:0", u""},
      {{7, 0}, "7+0:1", u""},
      {{13, 0}, "13+0:1", u""},
      {{8, 0}, "mark 8", u""},
      {{9, 0}, "empty 10", u""},
      {{16, 0}, "", u""},
  };
  for (const auto& c : cases) {
    // A negative length reaches back: {8, -3} covers 5 to 7. A stretch that runs over either end
    // is cut to the text. With length 0, text gives an empty piece, while any other item is still
    // given whole.
    SCOPED_TRACE(testing::Message() << c.span.start << ", " << c.span.length);
    EXPECT_EQ(Describe(CollectPieces(Index(), c.span)), c.pieces);
    EXPECT_EQ(Editor().TexteDePlage(c.span.start, c.span.length), c.text);
  }
  // The range begins with the empty end of the "c" at 4. The pieces after it leave their count
  // unset, so only their starts are printed.
  EXPECT_EQ(Describe(pclCreePlageSuivante(*document_, 5)->ActualisePlage()), "4+1:0 5 6 7 mark 8");
}

// A walk of a long paragraph starts where an earlier one passed. Through formatting, which moves no position but cuts
// runs, through replacements, and through undo and redo, every stretch must still give what a count from the story's
// start gives.
TEST_F(PiecesTest, AWalkFromWhereAnEarlierOnePassedAgreesWithACountFromTheStart) {
  std::string runs;
  for (int word = 0; word < 30; ++word) {
    // Every seventh word is a hyperlink with an empty run inside, so that walks also have to
    // resume around nested and zero-width items.
    runs += word % 7 == 3 ? "<w:hyperlink>" + R("link ") + R("") + "</w:hyperlink>"
                          : R("word" + std::to_string(word) + " ");
  }
  LoadBody(P(R("first")) + P(runs) + P(R("last")));
  const char16_t* const replacements[] = {u"", u"x", u"two words", u"\t", u"\r\n"};
  // The seed is fixed, so a failing step comes up again when the same build is rerun.
  std::mt19937 random(11);
  for (int step = 0; step < 200; ++step) {
    const int start = static_cast<int>(random() % Index().Length());
    switch (random() % 6) {
      case 0:
      case 1: {
        const auto setter =
            MakeRef<CModificateurFormatCaracterePlage>(*document_, TextSpan{start, 1 + int(random() % 8)});
        ChangeProperty<&CModificateurFormatCaractere::vpiSetGras>(*setter, random() % 2);
        break;
      }
      case 2:
      case 3: Editor().vRemplaceTexte(replacements[random() % std::size(replacements)], start, random() % 6); break;
      case 4: Editor().Annule(); break;
      default: Editor().Refait();
    }
    // The new index has seen no walk and no edit, so it can't carry over a stale place from an
    // earlier step.
    ParagraphIndex counted(Index().Story());
    for (int probe = 0; probe < 10; ++probe) {
      // Lengths run from -2 to 9, so that backward and empty stretches are compared as well.
      const TextSpan span{static_cast<int>(random() % Index().Length()), static_cast<int>(random() % 12) - 2};
      ASSERT_EQ(Describe(CollectPieces(Index(), span)), Describe(CollectPieces(counted, span)))
          << "step " << step << " at " << span.start << ", " << span.length;
    }
  }
}

TEST_F(PiecesTest, TheIndexFindsParagraphsAndElements) {
  // An element that only wraps others is found at the position of its first content, here the "e"
  // at 11.
  EXPECT_EQ(Index().PositionOf(*FindElement(*document_->Model().Content(), ETypeNoeudDocx::kFldSimple)), 11);
  EXPECT_EQ(Index().PositionOf(*FindElement(*document_->Model().Content(), ETypeNoeudDocx::kTabRun)), 6);
  EXPECT_EQ(Index().PlaceOf(*FindElement<CElementDocxP>(document_->Model(), 2)), std::nullopt) << "in a cell";
  EXPECT_EQ(Index().Containing(9)->number, 2);
  // The paragraph in the cell is not counted. The other four cover positions 0 to 15, which gives
  // the length of 16.
  EXPECT_EQ(Index().Count(), 4);
  EXPECT_EQ(Index().Length(), 16);

  Index().At(0)->paragraph->Element().Detach();
  // The second paragraph ran from 3 to 8. With the three positions before it gone it ends at 5, so
  // the index must have noticed the change by itself.
  EXPECT_EQ(Index().Containing(0)->end, 5) << "a change that nobody reported";
}

TEST_F(PiecesTest, AnAnchorFindsTheElementThatARedoMadeAnew) {
  Editor().vRemplaceTexte(u"\r\n\t", 1, 0);
  // The insertion gives a, a mark, the tab and b, which puts the tab at 2.
  CElementDocx& tab = CollectPieces(Index(), {2, 1}).front().item->Element();
  ElementAnchor anchor(document_->Model(), tab);
  Editor().Annule();
  EXPECT_EQ(anchor.Find(document_->Model()), nullptr);
  Editor().Refait();
  // The redo builds another element, so the anchor must give the one now in the tree. The
  // reference taken before the undo is not used again.
  EXPECT_EQ(anchor.Find(document_->Model()), &CollectPieces(Index(), {2, 1}).front().item->Element());
}

}  // namespace
}  // namespace kz
