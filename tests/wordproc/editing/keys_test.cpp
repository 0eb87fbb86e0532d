#include "tests/wordproc/support/document_test.h"

namespace kz {
namespace {

class KeysTest : public DocumentTest {
 protected:
  void Select(TextSpan span) {
    Positions().PlaceCurseur(span.start);
    Positions().EtendSelection(span.end());
  }
};

// A forward selection is left to the positions' adjustment, so what cannot go stays selected; a deletion that takes
// nothing is no step and leaves the selection as it was.
TEST_F(KeysTest, DeleteTakesTheSelectionOrElseTheCount) {
  const struct {
    const char* name;
    TextSpan selection;
    int count;
    std::u16string outline;
    TextSpan after;
  } cases[] = {
      {"backwards", {2, 0}, 1, u"ac|#de|", {1, 0}},
      {"forwards", {1, 0}, -2, u"a|#de|", {1, 0}},
      {"further back than the start", {1, 0}, 5, u"bc|#de|", {0, 0}},
      {"at the start", {0, 0}, 1, u"abc|#de|", {0, 0}},
      {"at the end", {7, 0}, -1, u"abc|#de|", {7, 0}},
      {"a selection to the left", {3, -2}, -1, u"a|#de|", {1, 0}},
      {"a selection to the right", {1, 2}, 1, u"a|#de|", {1, 0}},
      {"a mark, which brings the label along", {3, 0}, -1, u"#abcde|", {4, 0}},
      {"a selection with a label and the last mark", {4, 4}, 1, u"abc|#|", {4, 2}},
      {"a label and the text after it, to the left", {7, -3}, 1, u"abc|#|", {5, 0}},
      {"only the last mark", {7, 1}, 1, u"abc|#de|", {7, 1}},
      {"only a label", {4, 1}, -1, u"abc|#de|", {4, 1}},
      {"only the last mark, to the left", {8, -1}, 1, u"abc|#de|", {8, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBody(P(R("abc")) + P(R("de"), Numbered()));
    Select(c.selection);
    Editor().vSupprime(c.count);
    EXPECT_EQ(Outline(), c.outline);
    EXPECT_EQ(Caret(), c.after);
    EXPECT_EQ(Editor().vnNombreAnnulations(), c.outline == u"abc|#de|" ? 0 : 1);
    Editor().Annule();
    EXPECT_EQ(Caret(), c.selection);
  }
}

TEST_F(KeysTest, TypingGoesOnWhereTheSelectionWas) {
  const struct {
    const char* name;
    TextSpan selection;
    std::u16string outline;
  } cases[] = {
      {"to the left", {3, -2}, u"aXY|#de|"},
      {"on a label", {4, 0}, u"abc|#XYde|"},
      {"everything", {0, 8}, u"#XY|"},
      {"across a mark", {2, 4}, u"#abXYe|"},
      {"over the last mark, which stays", {7, 1}, u"abc|#deXY|"},
      {"over a label, which stays", {5, -1}, u"abc|#XYde|"},
  };
  for (const auto& c : cases) {
    LoadBody(P(R("abc")) + P(R("de"), Numbered()));
    Select(c.selection);
    Editor().vSaisit(u"X");
    Editor().vSaisit(u"Y");
    EXPECT_EQ(Outline(), c.outline) << c.name;
  }
}

TEST_F(KeysTest, KeysActAtTheHighlightAndAtTheCaret) {
  LoadText(u"abcdef");
  Positions().PlaceCurseur(5);
  Positions().SetSurlignage(1, 3);
  Editor().vTabulation(2);
  EXPECT_EQ(Text(), u"a\t\tde\t\tf");
  EXPECT_EQ(Caret(), (TextSpan{7, 0}));
}

TEST_F(KeysTest, ALabelStopsDeleteAndTabButNotATabBeforeATab) {
  LoadBody(P(R("a")) + P(R("b"), Numbered()) + P("<w:r><w:tab/></w:r>", Numbered()));
  Positions().PlaceCurseur(2);
  Editor().vSupprime(1);
  Editor().vSupprime(-1);
  EXPECT_EQ(Editor().vnNombreAnnulations(), 0);

  Positions().PlaceCurseur(6);
  Editor().vTabulation(1);
  Positions().PlaceCurseur(3);
  Editor().vTabulation(1);
  EXPECT_EQ(Text(), u"a\r\nb\r\n\t\t");
}

TEST_F(KeysTest, TheTypingFormatLastsWhileTheCaretStays) {
  LoadText(u"ab");
  const IFormatRunDocx& current = *Paragraph(0).vpiGetFormatRun();
  Editor().pclGetFormatSaisie(0, current).vSetGras(true);
  EXPECT_TRUE(Editor().pclGetFormatSaisie(0, current).vbGetGras());
  EXPECT_EQ(Editor().pclFormatSaisieA(1), nullptr);
  Positions().PlaceCurseur(1);
  EXPECT_EQ(Editor().pclFormatSaisieA(0), nullptr);
}

}  // namespace
}  // namespace kz
