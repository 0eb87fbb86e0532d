#include <array>
#include <random>

#include "host/controls/document_control.h"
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

// Delete acts on the label as Backspace does: before it, it takes a list level but the first one; just after it, it
// takes a level too, and the first one ends the list.
TEST_F(KeysTest, DeleteOnALabelTakesALevel) {
  constexpr char kLists[] = R"(<w:abstractNum w:abstractNumId="1"><w:lvl w:ilvl="0"/><w:lvl w:ilvl="1"/>)"
                            R"(</w:abstractNum><w:num w:numId="1"><w:abstractNumId w:val="1"/></w:num>)";
  const struct {
    const char* name;
    int level;
    int caret;
    int count;
    std::string after;
  } cases[] = {
      {"forwards before a second level", 1, 2, -1, Numbered(0)},
      {"forwards before the first", 0, 2, -1, Numbered(0)},
      {"forwards after the first", 0, 3, -1, ""},
      {"forwards after a second level", 1, 3, -1, Numbered(0)},
      {"backwards after a second level", 1, 3, 1, Numbered(0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(TestPackage().Body(P(R("a")) + P(R("bc"), Numbered(c.level))).Part(ETypeNoeudDocx::kNumberingPart, kLists));
    const std::string before = Body();
    Positions().PlaceCurseur(c.caret);
    Editor().vSupprime(c.count);
    EXPECT_EQ(Body(), P(R("a")) + (c.after.empty() ? "<w:p><w:pPr/>" + R("bc") + "</w:p>" : P(R("bc"), c.after)));
    Editor().Annule();
    EXPECT_EQ(Body(), before);
  }
}

// Enter breaks the paragraph where the caret is, or where its selection was, and both halves keep their list and
// their alignment; the caret goes to the start of the second half, with nothing selected once the selection went. A
// selection that nothing of could go, such as a label alone, stays as it was, so that undo gives it back.
TEST_F(KeysTest, EnterKeepsTheParagraphsProperties) {
  const std::string properties = Numbered() + R"(<w:jc w:val="center"/>)";
  const struct {
    const char* name;
    TextSpan selection;
    std::string body;
    TextSpan caret;
  } cases[] = {
      {"in a word", {2, 0}, P(R("a"), properties) + P(R("bc"), properties), {4, 0}},
      {"at the end", {4, 0}, P(R("abc"), properties) + P("", properties), {6, 0}},
      {"over a selection", {3, -2}, P("", properties) + P(R("c"), properties), {3, 0}},
      {"over a selection from the label", {0, 2}, P("", properties) + P(R("bc"), properties), {2, 0}},
      {"over the label alone", {0, 1}, P("", properties) + P(R("abc"), properties), {2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBody(P(R("abc"), properties));
    const std::string before = Body();
    host::DocumentControl control(document_, u"Text");
    Select(c.selection);
    control.PressKey(host::Key::kEnter);
    EXPECT_EQ(Body(), c.body);
    EXPECT_EQ(Caret(), c.caret);
    while (Editor().vnNombreAnnulations() > 0) Editor().Annule();
    EXPECT_EQ(Body(), before);
    EXPECT_EQ(Caret(), c.selection);
  }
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

// Keys pressed at random over labels, tabs and selections: undoing the steps of a key gives back the body and the
// caret with its selection, and redoing them the body of after.
TEST_F(KeysTest, EachKeyIsUndoneExactly) {
  std::mt19937 random;
  const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };
  constexpr std::array kMoves{host::Key::kLeft, host::Key::kRight, host::Key::kHome, host::Key::kEnd};
  for (unsigned seed = 0; seed < 40 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    random.seed(seed);
    LoadBody(P(R("ab")) + P(R("cd"), Numbered()) + P(R("e") + "<w:r><w:tab/></w:r>" + R("f"), Numbered()) + P(""));
    host::DocumentControl control(document_, u"Text");
    for (int move = 0; move < 40 && !HasFailure(); ++move) {
      SCOPED_TRACE(move);
      if (below(4) == 0) {
        const int length = static_cast<int>(Outline().size());
        Select({below(length + 1), below(2) ? below(9) - 4 : 0});
      }
      Editor().FinFusion();
      const std::string body = Body();
      const TextSpan caret = Caret();
      const int steps = Editor().vnNombreAnnulations();
      switch (below(7)) {
        case 0: control.Type(below(2) ? u"x" : u" "); break;
        case 1: control.PressKey(host::Key::kEnter); break;
        case 2: control.PressKey(host::Key::kBackspace); break;
        case 3: control.PressKey(host::Key::kDelete); break;
        case 4: control.PressKey(host::Key::kTab); break;
        default: control.PressKey(kMoves[below(kMoves.size())], {.shift = below(2) == 1}); break;
      }
      const int added = Editor().vnNombreAnnulations() - steps;
      const std::string after = Body();
      for (int step = 0; step < added; ++step) Editor().Annule();
      EXPECT_EQ(Body(), body);
      if (added > 0) {
        EXPECT_EQ(Caret(), caret);
      }
      for (int step = 0; step < added; ++step) Editor().Refait();
      EXPECT_EQ(Body(), after);
    }
  }
}

}  // namespace
}  // namespace kz
