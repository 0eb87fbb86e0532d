#include <initializer_list>
#include <string>
#include <vector>

#include "host/components/painter/recording_painter.h"
#include "host/controls/page_walk.h"
#include "tests/wordproc/layout/layout_fixture.h"
#include "wordproc/layout/worker/layout_worker.h"
#include "wordproc/positions/registry.h"

namespace kz {
namespace {

const std::string kPageBreak = R"(<w:r><w:br w:type="page"/></w:r>)";

// Paints the carets and the selections, page by page.
struct Overlays final : IVisiteurHote {
  VisitAnswer nVisiteCurseur(IVueCurseur& view) override {
    view.Paint(surface);
    return VisitAnswer::kContinue;
  }
  host::RecordingSurface surface;
};

// A move of the caret to a boundary, and where it lands.
struct Move {
  int from;
  TextBoundary boundary;
  int to;
};

class CaretOnLayoutThreads : public LayoutTest {
 protected:
  CaretOnLayoutThreads() { vm_.components().Register(IPeintreHote::kName, MakeRef<host::RecordingPainter>()); }

  CTraitementMiseEnPage& Worker() { return static_cast<CTraitementMiseEnPage&>(*document_->Layout()); }
  void Show(const std::string& body) {
    LoadBody(body + "<w:sectPr/>");
    Worker().vMiseEnPageImmediate();
  }
  // Where a move by lines from a position lands, with the column of that position.
  int AfterLines(int from, int lines) {
    CPositionCurseur& caret = Positions().Caret();
    caret.SetPosition(from == 0 ? 1 : 0);
    caret.SetPosition(from);
    caret.DeplaceLignes(lines);
    return caret.nGetPosition();
  }
  // Where a move to a boundary from a position lands.
  int After(int from, TextBoundary boundary) {
    CPositionCurseur& caret = Positions().Caret();
    caret.SetPosition(from);
    caret.DeplaceVers(boundary);
    return caret.nGetPosition();
  }
  void ExpectMoves(std::initializer_list<Move> moves) {
    for (const Move& m : moves) {
      EXPECT_EQ(After(m.from, m.boundary), m.to) << m.from << " to " << static_cast<int>(m.boundary);
    }
  }
  std::vector<std::string> Painted(TextSpan selection) {
    Positions().Caret().SetPositionLongueur(selection.start, selection.length);
    Worker().vMiseEnPageImmediate();
    Overlays overlays;
    Worker().vnParcourt(overlays, false);
    return overlays.surface.Take();
  }
};

TEST_F(CaretOnLayoutThreads, LineMovesPassOverPagesWithoutALine) {
  const struct {
    const char* name;
    std::string body;
    int from, lines, to;
  } cases[] = {
      // The first page is empty.
      {"down past an empty first page", P(R("ab"), "<w:pageBreakBefore/>") + P(R("cd")), 1, 1, 4},
      {"up to the first line", P(R("ab"), "<w:pageBreakBefore/>") + P(R("cd")), 4, -1, 1},
      // A break ends the first page, and the next paragraph starts another one.
      {"down over an empty page", P(R("ab") + kPageBreak) + P(R("cd"), "<w:pageBreakBefore/>"), 1, 1, 5},
      {"up over an empty page", P(R("ab") + kPageBreak) + P(R("cd"), "<w:pageBreakBefore/>"), 5, -1, 1},
      // A section break leaves a line without a position at the top of the next page.
      {"down over the line a section leaves", P(R("ab"), "<w:sectPr/>") + P(R("cd")), 1, 1, 4},
      {"up over it", P(R("ab"), "<w:sectPr/>") + P(R("cd")), 4, -1, 1},
      {"up over it from the line's start", P(R("ab"), "<w:sectPr/>") + P(R("cd")), 3, -1, 0},
  };
  for (const auto& c : cases) {
    Show(c.body);
    EXPECT_EQ(AfterLines(c.from, c.lines), c.to) << c.name;
  }

  // A selection over the empty page has a rectangle on each page around it.
  Show(P(R("ab") + kPageBreak) + P(R("cd"), "<w:pageBreakBefore/>"));
  EXPECT_EQ(Painted({1, 4}),
            (std::vector<std::string>{"fill [10,47 10x20] #44a5ff/100", "fill [0,47 10x20] #44a5ff/100"}));
}

TEST_F(CaretOnLayoutThreads, LineMovesLandOnTheLineUnderTheColumn) {
  Show(P(R(TwentyWords())) + P(R(TwentyWords()), R"(<w:jc w:val="center"/>)"));
  // The second paragraph's first line lies 8 to the right: before its last space the caret is at 598, in the right
  // half of the first line's last space, whose end belongs to the line below.
  EXPECT_EQ(AfterLines(159, -2), 59);
  EXPECT_EQ(AfterLines(159, -1), 99);
  EXPECT_EQ(AfterLines(59, 2), 158);
  // Off the first and the last line.
  EXPECT_EQ(AfterLines(5, -1), 0);
  EXPECT_EQ(AfterLines(159, 2), 199);

  // The column of the first move stays, whether or not the caret has been painted since.
  Show(P(R(TwentyWords())) + P(R("ab")) + P(R(TwentyWords())));
  CPositionCurseur& caret = Positions().Caret();
  EXPECT_EQ(AfterLines(66, 1), 102);
  Worker().vMiseEnPageImmediate();
  caret.DeplaceLignes(1);
  EXPECT_EQ(caret.nGetPosition(), 109);
  // A move along the line forgets it.
  caret.DeplaceCaracteres(-1);
  caret.DeplaceLignes(-2);
  EXPECT_EQ(caret.nGetPosition(), 65);
}

TEST_F(CaretOnLayoutThreads, ExtensionsMoveTheOtherEndOfTheSelection) {
  Show(P(R(TwentyWords())) + P(R("ef gh")));
  CPositionCurseur& caret = Positions().Caret();
  caret.SetPosition(6);
  caret.EtendLignes(1);
  EXPECT_EQ(caret.Span(), (TextSpan{6, 60}));
  // From the other end, in the same column.
  caret.EtendLignes(1);
  EXPECT_EQ(caret.Span(), (TextSpan{6, 99}));
  caret.EtendVers(TextBoundary::kLineStart);
  EXPECT_EQ(caret.Span(), (TextSpan{6, 94}));
  caret.EtendVers(TextBoundary::kDocumentEnd);
  EXPECT_EQ(caret.Span(), (TextSpan{6, 99}));
  caret.EtendLignes(-3);
  EXPECT_EQ(caret.Span(), (TextSpan{6, -6}));
}

TEST_F(CaretOnLayoutThreads, AClickAfterTheLastCharacterOfABoxStaysOnItsLine) {
  // "ab" and a bold "cd" share the first line; the second paragraph wraps after its 60th position.
  Show(P(R("ab") + R("cd", "<w:b/>")) + P(R(TwentyWords())));
  // The body starts at 94, 94 on the page.
  const struct {
    int x, y, position;
  } cases[] = {{94 + 17, 94 + 5, 2},    {94 + 12, 94 + 5, 1},    {94 + 37, 94 + 5, 4},
               {94 + 598, 94 + 25, 64}, {94 + 700, 94 + 25, 64}, {94 + 3, 94 + 45, 65}};
  for (const auto& c : cases) {
    EXPECT_EQ(host::PositionAt(Worker(), 0, {c.x, c.y}), c.position) << c.x << "," << c.y;
  }

  // Before a picture on the same line.
  Show(P(R("ab") + Picture("none") + R("cd")));
  EXPECT_EQ(host::PositionAt(Worker(), 0, {94 + 17, 94 + 5}), 2);

  // On pictures: the left half is before one, the right half after it, unless it ends the line. Six pictures of 96 by
  // 48 fill the first line, 0 to 5; the seventh begins the second.
  std::string pictures;
  for (int picture = 0; picture < 7; ++picture) pictures += Picture("none");
  Show(P(pictures + R("ab")));
  const struct {
    int x, y, position;
  } on_pictures[] = {{94 + 10, 94 + 24, 0},          {94 + 2 * 96 + 40, 94 + 24, 2}, {94 + 2 * 96 + 60, 94 + 24, 3},
                     {94 + 5 * 96 + 60, 94 + 24, 5}, {94 + 10, 94 + 72, 6},          {94 + 60, 94 + 72, 7}};
  for (const auto& c : on_pictures) {
    EXPECT_EQ(host::PositionAt(Worker(), 0, {c.x, c.y}), c.position) << c.x << "," << c.y;
  }
}

TEST_F(CaretOnLayoutThreads, LineMovesFromAndIntoAListGoToItsText) {
  Load(TestPackage()
           .Body(P(R("abcd")) + P(R("efgh"), Numbered()) + P(R("ijkl")) + "<w:sectPr/>")
           .Part(ETypeNoeudDocx::kNumberingPart,
                 R"(<w:abstractNum w:abstractNumId="0"><w:lvl w:ilvl="0"><w:start w:val="1"/>)"
                 R"(<w:numFmt w:val="decimal"/><w:lvlText w:val="%1."/>)"
                 R"(<w:pPr><w:ind w:left="720" w:hanging="360"/></w:pPr></w:lvl></w:abstractNum>)"
                 R"(<w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>)"));
  Worker().vMiseEnPageImmediate();
  // The label is 5, at x 24; the text starts at 6, at x 48. The last paragraph starts at 11.
  const struct {
    int from, lines, to;
  } cases[] = {{0, 1, 6}, {2, 1, 6}, {8, -1, 4}, {5, -1, 2}, {6, -1, 4}, {11, -1, 6}, {13, -1, 6}, {13, -2, 2}};
  for (const auto& c : cases) EXPECT_EQ(AfterLines(c.from, c.lines), c.to) << c.from << " by " << c.lines;
}

TEST_F(CaretOnLayoutThreads, AFloatingPictureHasACaretAndIsSelectedWithItsText) {
  // The picture is 0, at the top left; "abc" and its mark are 1 to 4 beside it, and "de" 5 to 7.
  Show(P(Floating("margin") + R("abc")) + P(R("de")));
  EXPECT_EQ(Painted({0, 0}), std::vector<std::string>{"fill [-1,47 1x50] #000000/100"});
  EXPECT_EQ(After(0, TextBoundary::kLineEnd), 4);
  EXPECT_EQ(AfterLines(0, 1), 5);

  // Selected with the text around it, the picture is part of the rectangle of its line.
  Show(P(R("xy")) + P(Floating("paragraph") + R("abc")));
  EXPECT_EQ(Painted({1, 4}), std::vector<std::string>{"fill [10,47 10x20] [0,67 110x50] #44a5ff/100"});
}

TEST_F(CaretOnLayoutThreads, ASelectionThatBeginsAtAPictureIsShown) {
  // The picture, 96 by 48, is 0, and "abc" 1 to 3 follow it on its line; a caret stands just left of the picture.
  Show(P(Picture("none") + R("abc")));
  const struct {
    TextSpan selection;
    std::vector<std::string> painted;
  } cases[] = {
      {{0, 3}, {"fill [-1,47 117x48] #44a5ff/100"}},
      {{3, -3}, {"fill [-1,47 117x48] #44a5ff/100"}},
      // The picture alone shows as selected by its own means, not by the overlay.
      {{0, 1}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Painted(c.selection), c.painted) << c.selection.start << "+" << c.selection.length;
  }
}

TEST_F(CaretOnLayoutThreads, WordMovesGoForwardFromAPictureAndStopAtTheLastMark) {
  // "ab" 0 and 1, the picture 2, a space 3, "cd" 4 and 5, the mark 6.
  Show(P(R("ab") + Picture("none") + R(" cd")));
  ExpectMoves({
      {2, TextBoundary::kNextWord, 3},
      {2, TextBoundary::kWordEnd, 3},
      {2, TextBoundary::kPreviousWord, 1},
      {6, TextBoundary::kNextWord, 6},
      {6, TextBoundary::kWordEnd, 6},
      {5, TextBoundary::kWordEnd, 6},
      {4, TextBoundary::kNextWord, 6},
  });
  // From a picture that begins the text.
  Show(P(Picture("none") + R("ab")));
  EXPECT_EQ(After(0, TextBoundary::kNextWord), 1);
}

TEST_F(CaretOnLayoutThreads, AMoveToThePreviousWordLeavesTheStartOfABoxOrAPage) {
  std::string lines;
  for (int line = 0; line < 45; ++line) lines += P(R("q"));
  const std::string framed = R"(<w:pBdr><w:top w:val="single" w:sz="8" w:space="0"/></w:pBdr>)";
  const struct {
    const char* name;
    std::string body;
    int from, to;
  } cases[] = {
      // "ab cd" and its mark 0 to 5; "ef" begins the next page at 6.
      {"from the top of a page to the mark before it", P(R("ab cd")) + P(R("ef"), "<w:pageBreakBefore/>"), 6, 5},
      // The paragraph begins at 90; its second line, on the next page, at 150, after the word at 145 and a space.
      {"back into the line on the page before", lines + P(R(TwentyWords() + " " + TwentyWords())), 150, 145},
      // "ab" and its mark 0 to 2, the label 3, "cd" 4.
      {"from a list's text to its label", P(R("ab")) + P(R("cd"), Numbered()), 4, 3},
      {"from text after a picture to the picture", P(R("ab ") + Picture("none") + R("cd")), 4, 3},
      {"from a framed paragraph to the mark before its frame", P(R("ab"), framed) + P(R("cd"), framed), 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(TestPackage()
             .Body(c.body + "<w:sectPr/>")
             .Part(ETypeNoeudDocx::kNumberingPart,
                   R"(<w:abstractNum w:abstractNumId="0"><w:lvl w:ilvl="0"><w:start w:val="1"/>)"
                   R"(<w:numFmt w:val="decimal"/><w:lvlText w:val="%1."/></w:lvl></w:abstractNum>)"
                   R"(<w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>)"));
    Worker().vMiseEnPageImmediate();
    EXPECT_EQ(After(c.from, TextBoundary::kPreviousWord), c.to);
  }
}

TEST_F(CaretOnLayoutThreads, ALineThatPicturesBeginOrFillHasAStartAndAnEnd) {
  // Six pictures of 96 pixels fill the first line, 0 to 5; the seventh, "ab" and the mark, 6 to 9, the second.
  std::string pictures;
  for (int picture = 0; picture < 7; ++picture) pictures += Picture("none");
  Show(P(pictures + R("ab")));
  ExpectMoves({
      {3, TextBoundary::kLineStart, 0},
      {3, TextBoundary::kLineEnd, 5},
      {8, TextBoundary::kLineStart, 6},
      {6, TextBoundary::kLineEnd, 9},
  });
}

TEST_F(CaretOnLayoutThreads, AParagraphIsSelectedWholeAcrossPicturesAndPages) {
  // "ab " 0 to 2, the picture 3, " cd" 4 to 6 and the mark 7; "ef" follows.
  Show(P(R("ab ") + Picture("none") + R(" cd")) + P(R("ef")));
  CPositionCurseur& caret = Positions().Caret();
  for (const int index : {1, 5}) {
    caret.SelectionneUnite(index, SelectionUnit::kParagraph);
    EXPECT_EQ(caret.Span(), (TextSpan{0, 8})) << index;
  }

  // From the picture itself, which is a word of its own.
  caret.SelectionneUnite(3, SelectionUnit::kParagraph);
  EXPECT_EQ(caret.Span(), (TextSpan{0, 8}));
  caret.SelectionneUnite(3, SelectionUnit::kWord);
  EXPECT_EQ(caret.Span(), (TextSpan{3, 1}));

  // The paragraph begins at 90; its second line, 150 to 190, is on the next page.
  std::string lines;
  for (int line = 0; line < 45; ++line) lines += P(R("q"));
  Show(lines + P(R(TwentyWords() + " " + TwentyWords())) + P(R("ef")));
  for (const int index : {100, 160}) {
    caret.SelectionneUnite(index, SelectionUnit::kParagraph);
    EXPECT_EQ(caret.Span(), (TextSpan{90, 200})) << index;
  }
}

TEST_F(CaretOnLayoutThreads, FramesAndBarTabsHoldNoPosition) {
  // Both paragraphs have a border and a bar tab, whose boxes come before their text.
  const std::string framed =
      R"(<w:tabs><w:tab w:val="bar" w:pos="2880"/></w:tabs>)"
      R"(<w:pBdr><w:top w:val="single" w:sz="8" w:space="0"/><w:bottom w:val="single" w:sz="8" w:space="0"/>)"
      R"(<w:left w:val="single" w:sz="8" w:space="0"/><w:right w:val="single" w:sz="8" w:space="0"/></w:pBdr>)";
  Show(P(R("ab"), framed) + P(R("cd"), framed));
  EXPECT_EQ(Worker().FirstTextPosition(), 0);
  EXPECT_EQ(Worker().TextLength(), 6);
  CPositionCurseur& caret = Positions().Caret();
  caret.SetPosition(1);
  caret.DeplaceVers(TextBoundary::kDocumentEnd);
  EXPECT_EQ(caret.nGetPosition(), 5);
  caret.DeplaceCaracteres(-9);
  EXPECT_EQ(caret.nGetPosition(), 0);
  EXPECT_EQ(AfterLines(1, 1), 4);
  EXPECT_EQ(AfterLines(4, -1), 1);

  // The selection covers the text of the two lines, not the frames or the rules.
  EXPECT_EQ(Painted({1, 4}), std::vector<std::string>{"fill [10,48 10x21] [0,70 20x21] #44a5ff/100"});
}

}  // namespace
}  // namespace kz
