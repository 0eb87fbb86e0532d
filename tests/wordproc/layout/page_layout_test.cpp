#include <string>

#include "foundation/text/encoding.h"
#include "tests/wordproc/layout/layout_fixture.h"
#include "wordproc/layout/boxes/zone_box.h"
#include "wordproc/painting/paragraph_painter.h"

namespace kz {
namespace {

class PageLayout : public LayoutTest {
 protected:
  // An inline picture of 96 by 2000 pixels.
  static std::string TallPicture() {
    std::string picture = Picture("none");
    const std::string_view height = R"(cy="457200")";
    return picture.replace(picture.find(height), height.size(), R"(cy="19050000")");
  }
};

TEST_F(PageLayout, AnEmptyParagraphMakesOnePageWithOneMark) {
  LayoutBody(P(""));
  ASSERT_EQ(pages_.size(), 1u);
  const CBoitePage& page = *pages_[0];
  EXPECT_EQ(page.rectangle, (SRectangleReel{0, 0, 794, 1122}));
  EXPECT_EQ(page.Margins(), (SRectangleReel{94, 47, 0, 0}));
  EXPECT_EQ(page.header_extent, 47);
  EXPECT_EQ(page.footer_extent, 47);
  EXPECT_EQ(page.body.rectangle, (SRectangleReel{0, 47, 606, 1028}));
  EXPECT_EQ(Body(), (std::vector<std::string>{"P {0,0,0,20} 0+1"}));
  EXPECT_EQ(page.nGetDebut(), 0);
}

TEST_F(PageLayout, TheDisplayIsToldWhenThePagesNoLongerAddUpToTheExtent) {
  struct Count final : Counted {
    void Add() { ++count; }
    int count = 0;
  };
  LoadBody(P("") + "<w:sectPr/>");
  const auto told = MakeRef<Count>();
  const Subscription display = document_->pclGetObservateurs().display.pclAjouteInterface(*told, &Count::Add);
  const struct {
    RealRectangle previous;
    int told;
  } cases[] = {{{0, 0, 794, 1122}, 0}, {{0, 0, 794, 2244}, 1}, {{0, 0, 600, 1122}, 1}};
  for (const auto& c : cases) {
    told->count = 0;
    pages_.clear();
    RunLayoutPass(*document_, *this, *surface_, c.previous);
    EXPECT_EQ(told->count, c.told) << c.previous.height;
  }
}

TEST_F(PageLayout, LinesBreakAtSpacesAndAreAligned) {
  const struct {
    const char* alignment;
    double first_x, second_x;
  } cases[] = {{"left", 0, 0}, {"right", 16, 216}, {"center", 8, 108}, {"both", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alignment);
    LayoutBody(P(R(TwentyWords()), std::string(R"(<w:jc w:val=")") + c.alignment + R"("/>)"));
    const std::vector<Line> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (Line{c.first_x, 0, 0}));
    EXPECT_EQ(lines[1], (Line{c.second_x, 20, 60}));
    EXPECT_EQ(Body()[1].substr(Body()[1].rfind(' ')), " 60+40");
  }

  // Justified: the eleven spaces before the first line's last word share the slack; the last line keeps its own.
  const CBoiteParagraphe& first = *pclEnParagraphe(pages_[0]->body.First());
  int stretched = 0;
  for (const CLigneTexte& item : first.items) {
    if (item.extra_width != 0) {
      EXPECT_DOUBLE_EQ(item.extra_width, 16.0 / 11);
      ++stretched;
    }
  }
  EXPECT_EQ(stretched, 11);
  for (const CLigneTexte& item : pclEnParagraphe(pages_[0]->body.First()->Next())->items) {
    EXPECT_EQ(item.extra_width, 0);
  }

  // The last box of each line knows that it ends it, and no other box does.
  LayoutBody(P(R("abcd ") + R(TwentyWords(), "<w:b/>")));
  std::vector<bool> ends;
  for (const CBoite* box = pages_[0]->body.First(); box; box = box->Next()) {
    if (const CBoiteParagraphe* paragraph_box = BoxAs<CBoiteParagraphe>(box)) ends.push_back(paragraph_box->ends_line);
  }
  EXPECT_EQ(ends, (std::vector<bool>{false, true, true}));

  // The boxes of a paragraph's last line reach down through its space after, and know how far.
  LayoutBody(P(R(TwentyWords()), R"(<w:spacing w:after="300"/>)"));
  std::vector<std::pair<double, double>> heights;
  for (const CBoite* box = pages_[0]->body.First(); box; box = box->Next()) {
    if (const CBoiteParagraphe* paragraph_box = BoxAs<CBoiteParagraphe>(box))
      heights.emplace_back(paragraph_box->rectangle.height, paragraph_box->space_below);
  }
  EXPECT_EQ(heights, (std::vector<std::pair<double, double>>{{20, 0}, {40, 20}}));

  // A line ended by a line break is stretched; a line of one word is not.
  LayoutBody(P(R("abcd abcd") + "<w:r><w:br/></w:r>" + R("ab"), R"(<w:jc w:val="both"/>)"));
  EXPECT_EQ(pages_[0]->body.First()->rectangle.width, 606);
  LayoutBody(P(R(std::string(70, 'x')), R"(<w:jc w:val="both"/>)"));
  EXPECT_EQ(pages_[0]->body.First()->rectangle.width, 600);

  // Spaces that begin a line in a run of their own share the slack too: the line's last word still ends at the edge,
  // 606.
  for (const std::string& leading : {R("  "), R(" ") + R(" ", "<w:b/>")}) {
    LayoutBody(P(leading + R(TwentyWords()), R"(<w:jc w:val="both"/>)"));
    double last_word_end = 0;
    for (const CBoite* box = pages_[0]->body.First(); box && box->rectangle.y == 0; box = box->Next()) {
      double x = box->rectangle.x;
      for (const CLigneTexte& item : const_cast<CBoite*>(box)->Items()) {
        x += item.Width();
        if (item.kind == LineItemKind::kWord) last_word_end = x;
      }
    }
    EXPECT_DOUBLE_EQ(last_word_end, 606);
  }

  // Text after a tab stays at its stop: only the spaces after the line's last tab are stretched.
  LayoutBody(P(R("ab cd\t" + TwentyWords()), R"(<w:jc w:val="both"/>)"));
  double after_tab = -1;
  for (const CBoite* box = pages_[0]->body.First(); box && after_tab < 0; box = box->Next()) {
    double x = box->rectangle.x;
    for (const CLigneTexte& item : const_cast<CBoite*>(box)->Items()) {
      x += item.Width();
      if (item.kind == LineItemKind::kTab) after_tab = x;
    }
  }
  EXPECT_EQ(after_tab, 96);
}

TEST_F(PageLayout, AWordWiderThanTheLineIsCutAndNothingIsDropped) {
  LayoutBody(P(R(std::string(130, 'x'))));
  EXPECT_EQ(Body(),
            (std::vector<std::string>{"P {0,0,600,20} 0+60", "P {0,20,600,20} 60+60", "P {0,40,100,20} 120+11"}));

  // A run that follows a full line without a space starts the next line.
  LayoutBody(P(R(std::string(60, 'x')) + R("bbbbb", "<w:b/>")));
  EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {0, 20, 60}}));

  // Even where no character fits, each one is laid out.
  LayoutBody(P(R("abc def"), R"(<w:ind w:right="9000"/>)"));
  EXPECT_EQ(LaidOutLength(), 8);

  // A tab that begins a line stays on it alone: the word after it starts the next line, and is cut there.
  LayoutBody(P(R("abcd") + "<w:r><w:br/><w:tab/></w:r>" + R(std::string(70, 'x'))));
  EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {40, 0, 4}, {0, 20, 5}, {0, 40, 6}, {0, 60, 66}}));
}

TEST_F(PageLayout, PagesFillAndKnowTheirFirstPosition) {
  std::string body;
  for (int paragraph = 0; paragraph < 100; ++paragraph) body += P(R("abcd"));
  LayoutBody(body);
  ASSERT_EQ(pages_.size(), 3u);
  EXPECT_EQ(Lines(0).size(), 46u);
  EXPECT_EQ(Lines(1).size(), 46u);
  EXPECT_EQ(Lines(2).size(), 8u);
  EXPECT_EQ(pages_[1]->nGetDebut(), 230);
  EXPECT_EQ(pages_[2]->nGetDebut(), 460);
  EXPECT_EQ(LaidOutLength(), 500);
}

TEST_F(PageLayout, SpacesThatEndAParagraphHangPastTheEdge) {
  LayoutBody(P(R(std::string(60, 'a') + "   ")) + P(R("b")));
  EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {0, 20, 64}}));
}

TEST_F(PageLayout, NegativeIndentsReachIntoTheMargins) {
  const struct {
    const char* indent;
    std::vector<Line> lines;
    double first_width;
  } cases[] = {
      {R"(<w:ind w:left="-720"/>)", {{-48, 0, 0}, {-48, 20, 65}}, 650},
      {R"(<w:ind w:hanging="720"/>)", {{-48, 0, 0}, {0, 20, 65}}, 650},
      {R"(<w:ind w:left="720" w:hanging="1440"/>)", {{-48, 0, 0}, {48, 20, 65}}, 650},
      {R"(<w:ind w:right="-720"/>)", {{0, 0, 0}, {0, 20, 65}}, 650},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.indent);
    LayoutBody(P(R(TwentyWords()), c.indent));
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(pclEnParagraphe(pages_[0]->body.First())->rectangle.width, c.first_width);
    EXPECT_EQ(LaidOutLength(), 100);
  }
}

TEST_F(PageLayout, IndentsLargerThanThePageKeepTheTextOnThePaper) {
  // The paper reaches from -94 to 700 around a body 606 wide; with no right margin, from -94 to 700 around 794.
  const std::string no_right_margin = R"(<w:pgMar w:top="1417" w:bottom="1417" w:left="1417" w:right="0"/>)";
  const struct {
    const char* indent;
    std::string margins;
    std::vector<Line> lines;
  } cases[] = {
      {R"(<w:ind w:left="19" w:hanging="2500"/>)", "", {{-94, 0, 0}, {1, 20, 70}}},
      {R"(<w:ind w:left="-3000"/>)", "", {{-94, 0, 0}, {-94, 20, 70}}},
      {R"(<w:ind w:right="-3000"/>)", "", {{0, 0, 0}, {0, 20, 70}}},
      {R"(<w:ind w:firstLine="12000"/>)", "", {{606, 0, 0}, {0, 20, 1}}},
      {R"(<w:ind w:left="12000"/>)", "", {{606, 0, 0}, {606, 20, 1}}},
      {R"(<w:ind w:left="12000"/>)", no_right_margin, {{690, 0, 0}, {690, 20, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.indent + c.margins);
    LoadBody(P(R(TwentyWords()), c.indent) + "<w:sectPr>" + c.margins + "</w:sectPr>");
    Layout();
    std::vector<Line> lines = Lines();
    lines.resize(std::min<size_t>(lines.size(), 2));
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(LaidOutLength(), 100);
  }

  // Lines after the first with room for three letters, or none: nothing that the first line holds goes to them whole,
  // and a tab there takes no room.
  const std::string narrow = R"(<w:ind w:left="8500" w:right="90" w:hanging="8500"/>)";
  const std::string tab = "<w:r><w:tab/></w:r>";
  const struct {
    const char* name;
    std::string paragraph;
    std::vector<std::string> boxes;
    std::string section = "<w:sectPr/>";
  } narrower[] = {
      {"the pieces of a long word",
       P(R(std::string(100, 'x')), narrow),
       {"P {0,0,600,20} 0+60", "P {567,20,30,20} 60+3"}},
      {"a word that a break would carry",
       P(R(std::string(55, 'a') + " bcde fgh"), narrow),
       {"P {0,0,610,20} 0+61", "P {567,20,30,20} 61+4"}},
      {"a tab past the edge",
       P(R("a") + tab + R("bc"), R"(<w:ind w:left="12000"/>)"),
       {"P {606,0,10,20} 0+1", "P {616,0,0,20} 1+1"}},
      {"tabs that a break carries",
       P(R(std::string(55, 'a')) + tab + tab + R("b"), R"(<w:ind w:left="12000" w:hanging="12000"/>)"),
       {"P {0,0,550,20} 0+55", "P {606,20,0,20} 55+1", "P {606,20,0,20} 56+1"}},
      // Centred on a body 751 wide whose lines end at 695, the first beginning at 548.
      {"a word after a tab that begins the line",
       P(tab + R("rrrrrr gggggggggg bbbbb"),
         R"(<w:tabs><w:tab w:val="left" w:pos="6113"/><w:tab w:val="decimal" w:pos="10612"/>)"
         R"(<w:tab w:val="right" w:pos="7555"/></w:tabs>)"
         R"(<w:ind w:left="13735" w:right="835" w:hanging="5522"/><w:jc w:val="center"/>)"),
       {"P {548,0,87,20} 0+1", "P {635,0,70,20} 1+7"},
       R"(<w:sectPr><w:pgMar w:top="1571" w:bottom="1695" w:left="221" w:right="425"/></w:sectPr>)"},
  };
  for (const auto& c : narrower) {
    SCOPED_TRACE(c.name);
    LoadBody(c.paragraph + c.section);
    Layout();
    std::vector<std::string> boxes = Body();
    boxes.resize(c.boxes.size());
    EXPECT_EQ(boxes, c.boxes);
  }
}

TEST_F(PageLayout, TheFirstLineOfAPageStaysOnItHoweverLow) {
  const struct {
    const char* name;
    std::string body;
    std::vector<int> page_starts;
  } cases[] = {
      {"an exact line taller than the body",
       P(R("x")) + P(R("a"), R"(<w:spacing w:line="20000" w:lineRule="exact"/>)") + P(R("b")),
       {0, 2}},
      {"a line at least taller than the body", P(R("a"), R"(<w:spacing w:line="20000" w:lineRule="atLeast"/>)"), {0}},
      {"a page break before a large space",
       P(R("a")) + P(R("b"), R"(<w:pageBreakBefore/><w:spacing w:before="20000"/>)") + P(R("c")),
       {0, 2, 4}},
      {"a page break before the first paragraph", P(R("a"), "<w:pageBreakBefore/>"), {0, 0}},
      {"a picture taller than the body", P(R("a")) + P(TallPicture()) + P(R("b")), {0, 2, 4}},
      {"a picture taller than the body after text", P(R("a")) + P(R("b") + TallPicture()) + P(R("c")), {0, 3, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutBody(c.body);
    std::vector<int> starts;
    for (const auto& page : pages_) starts.push_back(page->nGetDebut());
    EXPECT_EQ(starts, c.page_starts);
    EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));
  }
}

TEST_F(PageLayout, NoTextSharesALineWithAPictureTallerThanTheBody) {
  // Text on such a line would stand on the picture's bottom, below the paper: it goes on the line before, or after.
  const std::string tab = "<w:r><w:tab/></w:r>";
  // A picture 800 high, which the first page has room for and the next, under a header of 20 lines, has not.
  std::string picture = Picture("none");
  picture.replace(picture.find(R"(cy="457200")"), 11, R"(cy="7620000")");
  std::string lines;
  for (int line = 0; line < 20; ++line) lines += P(R("x"));
  const struct {
    const char* name;
    std::string body;
    std::vector<int> page_starts;
    bool tall_header = false;
  } cases[] = {
      {"text before and after it", P(R("ab") + TallPicture() + R(" cd ef")), {0, 2, 4}},
      {"text after it", P(TallPicture() + R("cd")), {0, 1}},
      {"a tab after it", P(TallPicture() + tab + R("cd")), {0, 1}},
      {"a label before it", P(TallPicture(), Numbered()), {0, 1}},
      {"two of them and text", P(TallPicture() + TallPicture() + R("cd")), {0, 1, 2}},
      {"a picture that fits after it", P(TallPicture() + Picture("none") + R("cd")), {0, 1}},
      {"on a page whose header leaves less room", lines + P(picture + R("cd")), {0, 40, 41}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestPackage package;
    std::string section = "<w:sectPr/>";
    if (c.tall_header) {
      package.Part(ETypeNoeudDocx::kHeaderPart, P(R("h")), "first");
      package.Part(ETypeNoeudDocx::kHeaderPart, lines, "default");
      section = R"(<w:sectPr><w:headerReference w:type="first" r:id="first"/>)"
                R"(<w:headerReference w:type="default" r:id="default"/><w:titlePg/></w:sectPr>)";
    }
    Load(package.Body(c.body + section));
    Layout();
    std::vector<int> starts;
    for (const auto& page : pages_) {
      starts.push_back(page->nGetDebut());
      for (const CBoite* box = page->body.First(); box; box = box->Next()) {
        const CBoitePuce* label = BoxAs<CBoitePuce>(box);
        const CBoiteParagraphe* text = label ? label->Text() : pclEnParagraphe(box);
        const bool words = text && std::ranges::any_of(text->items, [](const CLigneTexte& item) {
                             return item.kind == LineItemKind::kWord;
                           });
        if (words) {
          EXPECT_LE(box->rectangle.y + text->baseline, page->dGetHauteurCorps());
        }
      }
    }
    EXPECT_EQ(starts, c.page_starts);
    EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));
  }
}

TEST_F(PageLayout, NoLineBeginsBelowTheBody) {
  // Each case follows a picture taller than the body, which leaves the pen below it.
  const struct {
    const char* name;
    std::string body;
    std::vector<int> page_starts;
  } cases[] = {
      {"text that a break carries and then breaks again",
       P(TallPicture() + "<w:r><w:tab/></w:r>" + R("ab cd ef gh" + std::string(38, ' ')) + R(std::string(74, 'c'))),
       {0, 2, 3}},
      {"a label and a picture that does not fit", P(TallPicture()) + P(TallPicture(), Numbered()), {0, 2, 4, 5}},
      {"a label that no character fits after",
       P(TallPicture()) + P(R("bcd"), Numbered() + R"(<w:ind w:left="9000"/>)"),
       {0, 2, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutBody(P(R("a")) + c.body);
    std::vector<int> starts;
    for (const auto& page : pages_) {
      starts.push_back(page->nGetDebut());
      for (const CBoite* box = page->body.First(); box; box = box->Next()) {
        if (pclEnParagraphe(box) || BoxAs<CBoitePuce>(box)) {
          EXPECT_LE(box->rectangle.y, page->dGetHauteurCorps());
        }
      }
    }
    EXPECT_EQ(starts, c.page_starts);
    EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));
  }
}

TEST_F(PageLayout, TabsReachTheirStops) {
  LayoutBody(P(R("ab") + "<w:r><w:tab/></w:r>" + R("cd")));
  EXPECT_EQ(Lines().back(), (Line{48, 0, 3}));

  // Right stop at 4500 twips, which is 300 pixels: the text after it ends there.
  LayoutBody(
      P(R("ab") + "<w:r><w:tab/></w:r>" + R("efghijkl"), R"(<w:tabs><w:tab w:val="right" w:pos="4500"/></w:tabs>)"));
  EXPECT_EQ(Lines().back(), (Line{220, 0, 3}));

  // A leader fills the gap with its character.
  LayoutBody(P(R("ab") + "<w:r><w:tab/></w:r>" + R("cd"),
               R"(<w:tabs><w:tab w:val="left" w:pos="1500" w:leader="underscore"/></w:tabs>)"));
  const CLigneTexte& tab = pclEnParagraphe(pages_[0]->body.First()->Next())->items.front();
  ASSERT_TRUE(tab.text);
  EXPECT_EQ(host::RecordingSurface::CharactersOf(*tab.text), u"_");
  EXPECT_EQ(tab.Width(), 100 - 20);

  // A tab that would begin past the edge goes to the next line with what follows it.
  LayoutBody(P(R(std::string(56, 'y') + " zz") + "<w:r><w:tab/></w:r>" + R("abcdefgh")));
  EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {0, 20, 59}, {48, 20, 60}}));

  // Tabs one after the other each find their own stop.
  LayoutBody(P(R("a") + "<w:r><w:tab/></w:r><w:r><w:tab/></w:r>" + R("b")));
  EXPECT_EQ(Lines().back(), (Line{96, 0, 3}));

  // A stop of any kind but left, a decimal one here, keeps the text after it within the line.
  LayoutBody(
      P(R("ab") + "<w:r><w:tab/></w:r>" + R("cdefgh"), R"(<w:tabs><w:tab w:val="decimal" w:pos="9000"/></w:tabs>)"));
  EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {20, 0, 2}, {546, 0, 3}}));
}

TEST_F(PageLayout, ATabIsResolvedWhereverItsLineEnds) {
  const std::string tab = "<w:r><w:tab/></w:r>";
  // A tab carried to the next line as its paragraph ends goes to the first stop from there.
  LayoutBody(P(R(std::string(59, 'a')) + tab + R("x")));
  EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {0, 20, 59}, {48, 20, 60}}));

  // A picture too wide for the rest of the line closes it, with its tab filled.
  const std::string picture =
      R"(<w:r><w:drawing><wp:inline><wp:extent cx="5715000" cy="190500"/><wp:docPr id="1" name="Picture"/>)"
      R"(</wp:inline></w:drawing></w:r>)";
  LayoutBody(P(R("ab") + tab + picture, R"(<w:tabs><w:tab w:val="left" w:pos="1500" w:leader="dot"/></w:tabs>)"));
  const CLigneTexte& filled = pclEnParagraphe(pages_[0]->body.First()->Next())->items.front();
  ASSERT_TRUE(filled.text);
  EXPECT_EQ(filled.Width(), 80);
  EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));
}

TEST_F(PageLayout, TextAfterATabNeverRunsPastTheEdge) {
  const std::string tab = "<w:r><w:tab/></w:r>";
  const auto stop = [](const char* kind, int twips) {
    return std::string(R"(<w:tabs><w:tab w:val=")") + kind + R"(" w:pos=")" + std::to_string(twips) + R"("/></w:tabs>)";
  };
  // A picture 560 pixels wide, laid over the start of its line.
  std::string wide = Floating("paragraph");
  wide.replace(wide.find("952500"), 6, "5334000");
  const struct {
    const char* name;
    std::string body;
    std::vector<Line> lines;
    double edge = 606;
  } cases[] = {
      // The word does not fit after the stop at 400: the tab moves to a line of its own, and the word after it.
      {"a word after a left stop",
       P(R("abcd") + tab + R("abcdefghijklmnopqrstuvwxyzabcd more words here"), stop("left", 6000)),
       {{0, 0, 0}, {0, 20, 4}, {0, 40, 5}}},
      {"a line that a tab begins", P(tab + R(std::string(30, '_')), stop("left", 6000)), {{0, 0, 0}, {0, 20, 1}}},
      // Words after the stop go on until one does not fit, which starts the next line.
      {"words after a left stop",
       P(R("ab") + tab + R("cdefghij klmnopqrs tuvw"), stop("left", 6000)),
       {{0, 0, 0}, {20, 0, 2}, {400, 0, 3}, {0, 20, 22}}},
      // The first tab goes to its stop as the second one comes; the second, with no room left for what follows it,
      // moves
      // on to the next line with it.
      {"text between two tabs",
       P(R("a") + tab + R("bbbbbbbbbbbbbbbbbbbbbbbbb cc") + tab + R("d"), stop("left", 4500)),
       {{0, 0, 0}, {10, 0, 1}, {300, 0, 2}, {0, 20, 30}, {300, 20, 31}}},
      // A picture, 96 pixels wide, is fitted where the stop puts it too.
      {"a picture after a left stop",
       P(R("ab") + tab + Picture("none") + R("c"), stop("left", 8000)),
       {{0, 0, 0}, {20, 0, 2}, {96, 20, 4}}},
      // A right stop keeps its text within the line while it fits; a word that does not starts the next line.
      {"a right stop",
       P(R("ab") + tab + R("cdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefgh ij"), stop("right", 9000)),
       {{0, 0, 0}, {20, 0, 2}, {20, 0, 3}, {0, 20, 62}}},
      // No room beside the picture for the word after a centred stop at 590: it is cut, and the tab gives the piece
      // that stays on the line the room it takes before the line closes.
      {"a word cut after a centred stop",
       P(R("abcd ") + wide + tab + R("oooooooooo"), stop("center", 8850)),
       {{0, 0, 0}, {50, 0, 6}, {566, 0, 7}, {560, 20, 11}, {560, 40, 15}}},
      // A picture from 350 to 450: the text goes on past it, and the tab before it keeps the place it took there.
      {"a centred stop before a picture",
       P(Anchored(R"(<wp:positionH relativeFrom="margin"><wp:posOffset>3333750</wp:posOffset></wp:positionH>)",
                  R"(<wp:positionV relativeFrom="paragraph"><wp:posOffset>0</wp:posOffset></wp:positionV>)") +
             R("ab") + tab + R("cd efgh ijkl mnop qrst uvwx"),
         stop("center", 4000)),
       {{0, 0, 1}, {20, 0, 3}, {207, 0, 4}, {450, 0, 17}}},
      // The space hangs past the edge, and the first tab begins there: no gap takes what follows back over the line.
      {"tabs after a space past the edge",
       P(R(std::string(60, 'a') + " ") + tab + tab +
         R"(<w:r><w:ptab w:relativeTo="indent" w:alignment="right" w:leader="dot"/></w:r>)" + R("bbbb cc")),
       {{0, 0, 0}, {0, 20, 61}, {0, 20, 62}, {0, 20, 63}, {536, 20, 64}}},
      // The first line begins at 0, the next ones at the right margin, and every line ends at the paper's edge, 702.
      // The first tab goes to that edge, so the word after the second breaks the line before the first, which keeps
      // the gap it took from 20: it ends at the edge of its new line, not 680 pixels on.
      {"a tab carried to a line that begins further right",
       P(R("ab") + tab + tab + R("cc"), R"(<w:ind w:left="10600" w:right="-1440" w:hanging="10600"/>)"),
       {{0, 0, 0}, {606, 20, 2}, {606, 40, 3}, {606, 60, 4}},
       702},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutBody(c.body);
    EXPECT_EQ(Lines(), c.lines);
    for (const CBoite* box = pages_[0]->body.First(); box; box = box->Next()) {
      const CBoiteParagraphe* paragraph_box = pclEnParagraphe(box);
      double right = box->rectangle.x;
      if (paragraph_box) {
        EXPECT_GE(right, 0) << "a box begins left of its line";
      }
      for (const CLigneTexte& item : paragraph_box ? paragraph_box->items : std::vector<CLigneTexte>()) {
        EXPECT_GE(item.Width(), 0) << "an item takes back room";
        right += item.Width();
        if (item.kind == LineItemKind::kWord || (item.kind == LineItemKind::kTab && item.Width() > 0)) {
          EXPECT_LE(right, c.edge) << "a word or a tab ends past the edge";
        }
      }
    }
    EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));
  }
}

TEST_F(PageLayout, PositionedTabsIgnoreTheStops) {
  const auto tab = [](const char* alignment, const char* base, const char* leader = "none") {
    return std::string(R"(<w:r><w:ptab w:alignment=")") + alignment + R"(" w:relativeTo=")" + base + R"(" w:leader=")" +
           leader + R"("/></w:r>)";
  };
  const std::string stops = R"(<w:tabs><w:tab w:val="left" w:pos="1500"/></w:tabs>)";
  // The middle and the right edge of the margins: "cd" is centred on 303 and "ef" ends at 606.
  LayoutBody(P(R("ab") + tab("center", "margin") + R("cd") + tab("right", "margin") + R("ef"), stops));
  EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {20, 0, 2}, {293, 0, 3}, {313, 0, 5}, {586, 0, 6}}));
  EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));

  // The right edge of the indents, with a leader.
  LayoutBody(P(R("ab") + tab("right", "indent", "dot") + R("cd"), R"(<w:ind w:left="720" w:right="1440"/>)" + stops));
  EXPECT_EQ(Lines().back(), (Line{490, 0, 3}));
  const CLigneTexte& leader = pclEnParagraphe(pages_[0]->body.First()->Next())->items.front();
  ASSERT_TRUE(leader.text);
  EXPECT_EQ(host::RecordingSurface::CharactersOf(*leader.text), u".");
  EXPECT_EQ(leader.Width(), 490 - 68);
}

TEST_F(PageLayout, ParagraphSpacingOverlaps) {
  LayoutBody(P(R("a"), R"(<w:spacing w:after="180"/>)") + P(R("b"), R"(<w:spacing w:before="300"/>)"));
  EXPECT_EQ(Body(), (std::vector<std::string>{"P {0,0,10,32} 0+2", "P {0,40,10,20} 2+2"}));

  // Automatic space after is 19 pixels, except between two list items.
  const std::string automatic = R"(<w:spacing w:after="600" w:afterAutospacing="1"/>)";
  const struct {
    const char* name;
    std::string first, second;
    double second_y;
  } cases[] = {
      {"plain", automatic, "", 39},
      {"two list items", Numbered() + automatic, Numbered(), 20},
      {"a list item and a plain one", Numbered() + automatic, "", 39},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutBody(P(R("a"), c.first) + P(R("b"), c.second));
    EXPECT_EQ(Lines().back().y, c.second_y);
  }
}

TEST_F(PageLayout, LineSpacingMovesTheLinesAfterTheFirst) {
  // Two lines of forty letters, after a paragraph of one line.
  const std::string text = R(std::string(40, 'a') + " " + std::string(40, 'b'));
  const struct {
    const char* spacing;
    double first_y, second_y, last_height;
  } cases[] = {
      {R"(<w:spacing w:line="150" w:lineRule="exact"/>)", 20, 30, 20},
      {R"(<w:spacing w:line="450" w:lineRule="atLeast"/>)", 30, 60, 20},
      {R"(<w:spacing w:line="150" w:lineRule="atLeast"/>)", 20, 40, 20},
      {R"(<w:spacing w:line="360" w:lineRule="auto"/>)", 20, 50, 30},
      // No lines at all is single spacing, not every line on the one before.
      {R"(<w:spacing w:line="0" w:lineRule="auto"/>)", 20, 40, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spacing);
    LayoutBody(P(R("x")) + P(text, c.spacing));
    const std::vector<Line> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].y, c.first_y);
    EXPECT_EQ(lines[2].y, c.second_y);
    EXPECT_EQ(pages_[0]->body.Last()->rectangle.height, c.last_height);
  }

  // The story's first line has no line above it: it goes down by what the value adds to its font's 20 pixels, as
  // the first line after a paragraph does, and by nothing for a value below them.
  for (const auto& [spacing, y] :
       {std::pair{R"(w:line="450" w:lineRule="exact")", 10}, std::pair{R"(w:line="450" w:lineRule="atLeast")", 10},
        std::pair{R"(w:line="150" w:lineRule="exact")", 0}}) {
    LayoutBody(P(R("a"), std::string("<w:spacing ") + spacing + "/>"));
    EXPECT_EQ(Lines().at(0).y, y) << spacing;
  }
}

TEST_F(PageLayout, BordersTakeRoomAndFramesFollowTheirParagraphAcrossPages) {
  // Each side is 1 pixel wide and 5 away from the text.
  const std::string borders =
      R"(<w:pBdr><w:top w:val="single" w:sz="8" w:space="4"/><w:bottom w:val="single" w:sz="8" w:space="4"/>)"
      R"(<w:left w:val="single" w:sz="8" w:space="4"/><w:right w:val="single" w:sz="8" w:space="4"/></w:pBdr>)";
  LayoutBody(P(R("a"), borders) + P(R("b")));
  EXPECT_EQ(Body(), (std::vector<std::string>{"F {-7,0,620,31}", "P {0,6,10,26} 0+2", "P {0,32,10,20} 2+2"}));

  // A page that begins after the paragraph has ended leaves its frame whole, and the next frame starts afresh.
  for (const std::string& next : {std::string(), borders}) {
    LayoutBody(P(R("a"), borders) + P(R("b"), next + "<w:pageBreakBefore/>"));
    ASSERT_EQ(pages_.size(), 2u);
    EXPECT_EQ(Body(0), (std::vector<std::string>{"F {-7,0,620,31}", "P {0,6,10,26} 0+2"}));
    const std::vector<std::string> second = next.empty()
                                                ? std::vector<std::string>{"P {0,0,10,20} 2+2"}
                                                : std::vector<std::string>{"F {-7,0,620,31}", "P {0,6,10,26} 2+2"};
    EXPECT_EQ(Body(1), second);
  }
  LayoutBody(P(R("a") + "<w:r><w:br w:type=\"page\"/></w:r>", borders) + P(R("b")));
  EXPECT_EQ(Body(0).front(), "F {-7,0,620,31}");
  EXPECT_EQ(Body(1), (std::vector<std::string>{"P {0,0,10,20} 3+2"}));

  // A paragraph of sixty lines: its frame goes on on the next page, where the text begins at the top.
  std::string long_text;
  for (int line = 0; line < 60; ++line) long_text += std::string(59, 'a') + " ";
  LayoutBody(P(R(long_text), borders));
  ASSERT_EQ(pages_.size(), 2u);
  const CBoite* frame = pages_[1]->body.First();
  ASSERT_TRUE(BoxAs<CBoiteCadre>(frame));
  EXPECT_EQ(frame->rectangle.y, 0);
  EXPECT_EQ(Lines(1).front().y, 0);
  // On the first page the frame ends with the last line that stays there.
  const CBoite* first_frame = pages_[0]->body.First();
  ASSERT_TRUE(BoxAs<CBoiteCadre>(first_frame));
  EXPECT_EQ(first_frame->rectangle.bottom(), pages_[0]->body.Last()->rectangle.bottom());
  EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));
}

TEST_F(PageLayout, EveryPositionHasItsPlace) {
  // A soft hyphen and a carriage return each take a position, and the carriage return ends its line; a table takes
  // none.
  LayoutBody(P(R("ab") + "<w:r><w:softHyphen/></w:r>" + R("cd")) + P(R("ef")) +
             "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>cell</w:t></w:r></w:p></w:tc></w:tr></w:tbl>" +
             P("<w:r><w:t>g</w:t><w:cr/><w:t>h</w:t></w:r>"));
  EXPECT_EQ(Lines(),
            (std::vector<Line>{{0, 0, 0}, {20, 0, 2}, {20, 0, 3}, {0, 20, 6}, {0, 40, 9}, {10, 40, 10}, {0, 60, 11}}));
  EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));
}

TEST_F(PageLayout, CapitalsAreMeasuredAsCapitalsAndKeepTheirPositions) {
  LayoutBody(P(R("abc de", "<w:caps/>") + R("fg")));
  std::vector<std::u16string> measured;
  for (const CBoite* box = pages_[0]->body.First(); box; box = box->Next()) {
    for (const CLigneTexte& item : pclEnParagraphe(box)->items) {
      if (item.kind == LineItemKind::kWord)
        measured.push_back(std::u16string(host::RecordingSurface::CharactersOf(*item.text)));
    }
  }
  EXPECT_EQ(measured, (std::vector<std::u16string>{u"ABC", u"DE", u"fg"}));
  EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {60, 0, 6}}));
}

TEST_F(PageLayout, AnInterruptedPassStopsAfterTheRunContent) {
  std::string body;
  for (int paragraph = 0; paragraph < 10; ++paragraph) body += P(R("abcd"));
  LoadBody(body + "<w:sectPr/>");
  interrupt_after_ = 2;
  Layout();
  EXPECT_EQ(Lines().size(), 3u);

  // No page, no pass.
  interrupt_after_ = -1;
  page_limit_ = 0;
  Layout();
  EXPECT_TRUE(pages_.empty());
}

TEST_F(PageLayout, SectionsStartPagesUnlessContinuous) {
  const std::string next = R"(<w:pPr><w:sectPr><w:type w:val="nextPage"/></w:sectPr></w:pPr>)";
  const std::string continuous = R"(<w:pPr><w:sectPr><w:type w:val="continuous"/></w:sectPr></w:pPr>)";
  LoadBody("<w:p>" + next + R("ab") + "</w:p>" + P(R("cd")) + "<w:sectPr/>");
  Layout();
  EXPECT_EQ(pages_.size(), 2u);
  EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));

  LoadBody(P(R("ab")) + "<w:p>" + continuous + R("cd") + "</w:p>" + P(R("ef")) +
           "<w:sectPr><w:type w:val=\"continuous\"/></w:sectPr>");
  Layout();
  EXPECT_EQ(pages_.size(), 1u);
  EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));

  // The section's mark takes the position of the paragraph's, whatever the paragraph ends with.
  const struct {
    const char* name;
    std::string body;
    size_t pages;
  } cases[] = {
      {"a floating picture", "<w:p>" + next + R("ab") + Floating("paragraph") + "</w:p>" + P(R("cd")), 1},
      {"a picture and no text", "<w:p>" + continuous + Picture("none") + "</w:p>" + P(R("cd")), 1},
      {"a section without a paragraph of its own",
       "<w:p>" + continuous + R("ab") + "</w:p><w:p>" + continuous + "</w:p>" + P(R("cd")), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBody(c.body + "<w:sectPr><w:type w:val=\"continuous\"/></w:sectPr>");
    Layout();
    EXPECT_EQ(pages_.size(), c.pages);
    EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));
  }

  // Columns are not laid out: lines take the whole width, and a column break starts a page.
  LoadBody(P(R(TwentyWords())) + P(R("a") + R"(<w:r><w:br w:type="column"/></w:r>)" + R("b")) +
           R"(<w:sectPr><w:cols w:num="2" w:space="720"/></w:sectPr>)");
  Layout();
  ASSERT_EQ(pages_.size(), 2u);
  EXPECT_EQ(Lines(0), (std::vector<Line>{{0, 0, 0}, {0, 20, 60}, {0, 40, 100}, {10, 40, 101}}));
  EXPECT_EQ(Body(1), (std::vector<std::string>{"P {0,0,10,20} 102+2"}));
}

TEST_F(PageLayout, HeadersAndFootersFillTheirZonesAndNeverStartAPage) {
  const auto load = [&](const std::string& header, const std::string& footer) {
    std::string body;
    for (int paragraph = 0; paragraph < 100; ++paragraph) body += P(R("abcd"));
    Load(TestPackage()
             .Part(ETypeNoeudDocx::kHeaderPart, header, "head")
             .Part(ETypeNoeudDocx::kFooterPart, footer, "foot")
             .Body(body + R"(<w:sectPr><w:headerReference w:type="default" r:id="head"/>)"
                          R"(<w:footerReference w:type="default" r:id="foot"/></w:sectPr>)"));
    Layout();
  };
  // A header of three lines pushes the body down; a footer of one line sits at the bottom.
  load(P(R("a")) + P(R("b")) + P(R("c")), P(R("page")));
  ASSERT_EQ(pages_.size(), 3u);
  EXPECT_EQ(pages_[0]->header.rectangle, (SRectangleReel{0, 0, 606, 60}));
  EXPECT_EQ(pages_[0]->body.rectangle.y, 60);
  EXPECT_EQ(pages_[0]->footer.rectangle, (SRectangleReel{0, 1008, 606, 20}));
  EXPECT_EQ(Lines(0).size(), 46u);

  // A page break, or a header taller than the page, stays in its zone.
  std::string tall;
  for (int paragraph = 0; paragraph < 80; ++paragraph) tall += P(R("h"));
  load(P("<w:r><w:br w:type=\"page\"/></w:r>") + tall, P(R("x") + "<w:r><w:br w:type=\"page\"/></w:r>"));
  // The body has no room left, so each page takes one line, at the bottom of the body: on the paper.
  EXPECT_EQ(pages_.size(), 100u);
  EXPECT_EQ(LaidOutLength(), 500);
  EXPECT_EQ(pages_[0]->body.rectangle.y, 981);
  EXPECT_LE(pages_[0]->Margins().y + pages_[0]->body.rectangle.y + Lines(0).back().y + 20, pages_[0]->rectangle.height);

  // A footer that shows nothing takes no room.
  load(P(R("a")), "<w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl>");
  EXPECT_EQ(pages_[0]->footer_extent, 47);
  EXPECT_EQ(pages_.size(), 3u);
}

TEST_F(PageLayout, ANegativeMarginPlacesTheBodyWhateverTheHeaderOrFooter) {
  // A header and a footer of three lines each, 60 pixels, below distances of 47 pixels; 1530 twips are 102 pixels.
  const auto layout = [&](int top, int bottom) {
    const std::string three = P(R("a")) + P(R("b")) + P(R("c"));
    Load(TestPackage()
             .Part(ETypeNoeudDocx::kHeaderPart, three, "head")
             .Part(ETypeNoeudDocx::kFooterPart, three, "foot")
             .Body(P(R("x")) +
                   R"(<w:sectPr><w:headerReference w:type="default" r:id="head"/>)"
                   R"(<w:footerReference w:type="default" r:id="foot"/><w:pgMar w:top=")" +
                   std::to_string(top) + R"(" w:bottom=")" + std::to_string(bottom) +
                   R"(" w:left="1417" w:right="1417" w:header="708" w:footer="708"/></w:sectPr>)"));
    Layout();
  };
  const struct {
    int top, bottom;
    double body_y, body_height, header_extent, footer_extent;
  } cases[] = {
      {1530, 1530, 60, 908, 60, 60},
      {-1530, 1530, 55, 913, 55, 60},
      {1530, -1530, 60, 913, 60, 55},
      {-1530, -1530, 55, 918, 55, 55},
      // Nearer the edge than the header's distance, the body begins above the header.
      {-300, 1417, -27, 995, -27, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.top) + " " + std::to_string(c.bottom));
    layout(c.top, c.bottom);
    const CBoitePage& page = *pages_.at(0);
    EXPECT_EQ(page.body.rectangle.y, c.body_y);
    EXPECT_EQ(page.body.rectangle.height, c.body_height);
    EXPECT_EQ(page.header_extent, c.header_extent);
    EXPECT_EQ(page.footer_extent, c.footer_extent);
    EXPECT_EQ(page.dGetHauteurCorps(), c.body_height);
    EXPECT_EQ(page.header.rectangle.height, 60);
    EXPECT_EQ(page.footer.rectangle, (SRectangleReel{0, 968, 606, 60}));
  }
}

TEST_F(PageLayout, EachPageTakesTheHeaderAndFooterOfItsKind) {
  // First, even and default headers of one, two and three letters, and footers of one letter more; two sections of
  // three pages each. The first page of a section asks for its first header, which is the default one without a
  // title page.
  const auto texts = [&](const std::string& settings, const std::string& first_page) {
    TestPackage package;
    std::string references;
    for (const auto& [kind, letters] : {std::pair{"first", 1}, std::pair{"even", 2}, std::pair{"default", 3}}) {
      package.Part(ETypeNoeudDocx::kHeaderPart, P(R(std::string(letters, 'h'))), std::string("h") + kind);
      package.Part(ETypeNoeudDocx::kFooterPart, P(R(std::string(letters + 1, 'f'))), std::string("f") + kind);
      references += std::string(R"(<w:headerReference w:type=")") + kind + R"(" r:id="h)" + kind + R"("/>)" +
                    R"(<w:footerReference w:type=")" + kind + R"(" r:id="f)" + kind + R"("/>)";
    }
    const std::string pages = P(R("a")) + P(R("b"), "<w:pageBreakBefore/>") + P(R("c"), "<w:pageBreakBefore/>");
    const std::string section = "<w:sectPr>" + references + first_page + "</w:sectPr>";
    if (!settings.empty()) package.Part(ETypeNoeudDocx::kSettingsPart, settings);
    Load(package.Body(pages + P("", section) + P(R("d")) + pages + section));
    Layout();
    std::string shown;
    for (const auto& page : pages_) {
      for (const CBoiteZone* zone : {&page->header, &page->footer}) {
        const CBoiteParagraphe* line = pclEnParagraphe(zone->First());
        shown += line ? std::to_string(line->nGetNombreCaracteres() - 1) : "-";
      }
      shown += " ";
    }
    return shown;
  };
  const std::string even_and_odd = "<w:evenAndOddHeaders/>";
  const std::string title_page = "<w:titlePg/>";
  const struct {
    const char* name;
    std::string settings, first_page, expected;
  } cases[] = {
      // The second section begins on the fourth page, an even one.
      {"first, even and default", even_and_odd, title_page, "12 23 34 12 34 23 "},
      {"no first page", even_and_odd, "", "34 23 34 23 34 23 "},
      {"a first page turned off", even_and_odd, R"(<w:titlePg w:val="0"/>)", "34 23 34 23 34 23 "},
      {"no even pages", "", title_page, "12 34 34 12 34 34 "},
      {"default only", "", "", "34 34 34 34 34 34 "},
  };
  for (const auto& c : cases) EXPECT_EQ(texts(c.settings, c.first_page), c.expected) << c.name;
}

// The rectangle of the first picture of a zone.
SRectangleReel FirstPicture(const CBoiteZone& zone) {
  const CBoite* picture = zone.First();
  while (picture && !pclEnLigne(picture)) picture = picture->Next();
  return picture ? picture->rectangle : SRectangleReel{-1, -1, -1, -1};
}

TEST_F(PageLayout, TextFlowsBesideAFloatingPicture) {
  LayoutBody(P(Floating("margin") + R(TwentyWords() + " " + TwentyWords())));
  std::vector<Line> starts;
  for (const Line& line : Lines()) {
    if (starts.empty() || starts.back().y != line.y) starts.push_back(line);
  }
  ASSERT_GE(starts.size(), 4u);
  EXPECT_EQ(starts[0], (Line{100, 0, 1}));
  EXPECT_EQ(starts[1].x, 100);
  EXPECT_EQ(starts[2].x, 100);
  EXPECT_EQ((RealPoint{starts[3].x, starts[3].y}), (RealPoint{0, 60}));
  EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));

  // Against its paragraph, the picture goes where the paragraph begins.
  LayoutBody(P(R("a")) + P(R("b")) + P(Floating("paragraph") + R("c")));
  EXPECT_EQ(FirstPicture(pages_[0]->body), (SRectangleReel{0, 40, 100, 50}));

  // Text that a picture as large as the body keeps out of goes to the next page.
  std::string tall = Floating("margin");
  const std::string_view extent = R"(cx="952500" cy="476250")";
  tall.replace(tall.find(extent), extent.size(), R"(cx="5772150" cy="19050000")");
  LayoutBody(P(tall + R("ab")) + P(R("cd")));
  ASSERT_EQ(pages_.size(), 2u);
  EXPECT_EQ(Lines(1).front(), (Line{0, 0, 1}));

  // A tab carried to a line where nothing fits after it still takes a line's height.
  const std::string beside_tab =
      Anchored(R"(<wp:positionH relativeFrom="margin"><wp:posOffset>523875</wp:posOffset></wp:positionH>)",
               R"(<wp:positionV relativeFrom="paragraph"><wp:posOffset>0</wp:posOffset></wp:positionV>)");
  LayoutBody(P(R(std::string(20, 'a')) + "<w:r><w:tab/></w:r>" + beside_tab + R(std::string(50, 'c'))));
  EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {0, 20, 20}, {0, 40, 22}, {0, 60, 27}}));

  // Text that finds room only below a float goes on a line of its own: the line before it stays on its page.
  std::string lines;
  for (int line = 0; line < 45; ++line) lines += P(R("q"));
  std::string wide =
      Anchored(R"(<wp:positionH relativeFrom="margin"><wp:posOffset>952500</wp:posOffset></wp:positionH>)",
               R"(<wp:positionV relativeFrom="paragraph"><wp:posOffset>0</wp:posOffset></wp:positionV>)");
  const std::string_view width = R"(cx="952500")";
  wide.replace(wide.find(width), width.size(), R"(cx="5715000")");
  LayoutBody(lines + P(R("ab") + wide + R(std::string(30, 'w'))));
  ASSERT_EQ(pages_.size(), 2u);
  EXPECT_EQ(Lines(0).back(), (Line{0, 900, 90}));
  EXPECT_EQ(Lines(1).front(), (Line{0, 0, 93}));

  // A picture after the text of its paragraph takes the position before the mark.
  LayoutBody(P(R("ab") + Floating("paragraph")) + P(R("cd")));
  EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));
  EXPECT_EQ(Lines().back(), (Line{100, 20, 4}));
}

TEST_F(PageLayout, AFloatAfterTheLastTextLeavesTheLineAlignedByItsText) {
  // The picture comes after the text, at the paragraph's top left: the mark goes right of it, the text stays aligned.
  const struct {
    const char* alignment;
    double x;
  } cases[] = {{"right", 516}, {"center", 258}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alignment);
    LayoutBody(P(R("abcd efgh") + Floating("paragraph"), std::string(R"(<w:jc w:val=")") + c.alignment + R"("/>)"));
    ASSERT_FALSE(Lines().empty());
    EXPECT_EQ(Lines().front(), (Line{c.x, 0, 0}));
    EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));
  }

  // A float at the right margin, past the right indent at 406, does not move the end of a line beside it.
  LayoutBody(P(Anchored(R"(<wp:positionH relativeFrom="margin"><wp:align>right</wp:align></wp:positionH>)",
                        R"(<wp:positionV relativeFrom="paragraph"><wp:posOffset>0</wp:posOffset></wp:positionV>)") +
                   R("ab") + "<w:r><w:br/></w:r>" + R("cd"),
               R"(<w:jc w:val="right"/><w:ind w:right="3000"/>)"));
  ASSERT_FALSE(Lines().empty());
  EXPECT_EQ(Lines().front(), (Line{386, 0, 1}));

  // A float laid over text already placed: the text before it stays where it begins, and what follows goes past it.
  LayoutBody(P(R("abcd") + Floating("paragraph") + R(" efgh"), R"(<w:jc w:val="center"/>)"));
  ASSERT_FALSE(Lines().empty());
  EXPECT_EQ(Lines().front(), (Line{0, 0, 0}));
}

TEST_F(PageLayout, ATabThatEndsALineIsAlignedWithTheTextBeforeIt) {
  // The tab takes "abcd" to the stop at 200, with its leader: the line ends there, before the break or the mark.
  const std::string stop = R"(<w:tabs><w:tab w:val="left" w:pos="3000" w:leader="underscore"/></w:tabs>)";
  const struct {
    const char* alignment;
    double x;
  } cases[] = {{"right", 406}, {"center", 203}, {"left", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alignment);
    const std::string properties = stop + R"(<w:jc w:val=")" + c.alignment + R"("/>)";
    for (const std::string& ending : {std::string("<w:r><w:br/></w:r>") + R("ef"), std::string()}) {
      LayoutBody(P(R("abcd") + "<w:r><w:tab/></w:r>" + ending, properties));
      ASSERT_GE(Lines().size(), 2u);
      EXPECT_EQ(Lines()[0], (Line{c.x, 0, 0}));
      EXPECT_EQ(Lines()[1], (Line{c.x + 40, 0, 4}));
      EXPECT_LE(pages_[0]->body.First()->Next()->rectangle.right(), 606);
    }
  }
}

TEST_F(PageLayout, FloatingPicturesArePlacedByTheirBases) {
  // The body begins 94 pixels from the page's left and top edges, and is 606 by 934.
  const auto position = [](const char* axis, const char* base, const char* value) {
    const bool offset = std::string_view(value).find_first_not_of("-0123456789") == std::string_view::npos;
    return std::string("<wp:position") + axis + R"( relativeFrom=")" + base + R"(">)" +
           (offset ? std::string("<wp:posOffset>") + value + "</wp:posOffset>"
                   : std::string("<wp:align>") + value + "</wp:align>") +
           "</wp:position" + axis + ">";
  };
  const struct {
    std::string horizontal, vertical;
    SRectangleReel expected;
  } cases[] = {
      {position("H", "page", "right"), position("V", "page", "914400"), {600, 2, 100, 50}},
      {position("H", "page", "center"), position("V", "page", "bottom"), {253, 978, 100, 50}},
      {position("H", "page", "0"), position("V", "margin", "center"), {-94, 442, 100, 50}},
      {position("H", "margin", "right"), position("V", "margin", "bottom"), {506, 884, 100, 50}},
      {position("H", "column", "center"), position("V", "paragraph", "bottom"), {253, 20, 100, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.horizontal + c.vertical);
    LayoutBody(P(R("a")) + P(Anchored(c.horizontal, c.vertical) + R("b")));
    EXPECT_EQ(FirstPicture(pages_[0]->body), c.expected);
  }

  // Against the column, a picture lies between the paragraph's indents, here 100 pixels on the left and 200 on the
  // right.
  const struct {
    const char* alignment;
    double x;
  } indented[] = {{"left", 100}, {"center", 203}, {"right", 306}};
  for (const auto& c : indented) {
    LayoutBody(P(Anchored(position("H", "column", c.alignment), position("V", "paragraph", "0")) + R("b"),
                 R"(<w:ind w:left="1500" w:right="3000"/>)"));
    EXPECT_EQ(FirstPicture(pages_[0]->body).x, c.x) << c.alignment;
  }

  // In a header or a footer, against the page too, wherever the zone ends up; the picture takes no room in it.
  const std::string picture = P(Anchored(position("H", "page", "0"), position("V", "page", "bottom")) + R("x"));
  Load(TestPackage()
           .Part(ETypeNoeudDocx::kHeaderPart, picture, "head")
           .Part(ETypeNoeudDocx::kFooterPart, picture, "foot")
           .Body(P(R("a")) + R"(<w:sectPr><w:headerReference w:type="default" r:id="head"/>)"
                             R"(<w:footerReference w:type="default" r:id="foot"/></w:sectPr>)"));
  Layout();
  const CBoitePage& page = *pages_[0];
  EXPECT_EQ(FirstPicture(page.header), (SRectangleReel{-94, 1025, 100, 50}));
  EXPECT_EQ(page.footer.rectangle.y, 1008);
  EXPECT_EQ(FirstPicture(page.footer), (SRectangleReel{-94, 17, 100, 50}));
}

TEST_F(PageLayout, WrapModesKeepTextOutOfTheirAreas) {
  // The picture at the margin's top left, with its wrap and its right distance and effect changed.
  const auto picture = [&](std::string_view wrap, std::string_view distance, std::string_view effect) {
    std::string xml = Floating("margin");
    const auto replace = [&](std::string_view from, std::string_view to) {
      xml.replace(xml.find(from), from.size(), to);
    };
    replace(R"(<wp:wrapSquare wrapText="bothSides"/>)", wrap);
    replace(R"(distR="0")", distance);
    replace(R"(r="0")", effect);
    return xml;
  };
  const struct {
    const char* name;
    std::string picture;
    Line first;
  } cases[] = {
      {"square, with distance and effect",
       picture("<wp:wrapSquare/>", R"(distR="95250")", R"(r="95250")"),
       {120, 0, 1}},
      {"tight, without effect", picture("<wp:wrapTight/>", R"(distR="95250")", R"(r="95250")"), {110, 0, 1}},
      {"top and bottom", picture("<wp:wrapTopAndBottom/>", R"(distR="0")", R"(r="0")"), {0, 50, 1}},
      {"in front of the text", picture("<wp:wrapNone/>", R"(distR="0")", R"(r="0")"), {0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutBody(P(c.picture + R("ab")));
    EXPECT_EQ(Lines().front(), c.first);
  }

  // Of two pictures in the same place, only the first keeps text out.
  LayoutBody(P(Floating("margin") + picture("<wp:wrapTopAndBottom/>", R"(distR="0")", R"(r="0")") + R("ab")));
  EXPECT_EQ(Lines().front(), (Line{100, 0, 2}));
}

TEST_F(PageLayout, HostileSizesEndAndLoseNoText) {
  const struct {
    const char* name;
    std::string paragraph;
    std::string section;
  } cases[] = {
      {"a page of no size", "", R"(<w:pgSz w:w="0" w:h="0"/>)"},
      {"margins wider than the page", "",
       R"(<w:pgMar w:top="99999" w:left="99999" w:right="99999" w:bottom="99999"/>)"},
      {"a huge left indent", R"(<w:ind w:left="2000000000"/>)", ""},
      {"a huge hanging indent", R"(<w:ind w:left="0" w:hanging="2000000000"/>)", ""},
      {"a negative right indent", R"(<w:ind w:right="-2000000000"/>)", ""},
      {"tabs far away",
       R"(<w:tabs><w:tab w:val="right" w:pos="2000000000"/><w:tab w:val="left" w:pos="-500"/></w:tabs>)", ""},
      {"an exact line of nothing", R"(<w:spacing w:line="0" w:lineRule="exact"/>)", ""},
      {"lines of a huge height", R"(<w:spacing w:line="2000000000" w:lineRule="atLeast"/>)", ""},
      {"huge spacing", R"(<w:spacing w:before="2000000000" w:after="2000000000"/>)", ""},
  };
  const std::string text = R("ab\tcd ef") + "<w:r><w:tab/><w:t>gh</w:t><w:br/><w:t>ij</w:t></w:r>";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBody(P(text, c.paragraph) + P(text, c.paragraph) + "<w:sectPr>" + c.section + "</w:sectPr>");
    Layout();
    EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));
  }
}

TEST_F(PageLayout, UnderlinedRunsArePaintedWithOneStroke) {
  LayoutBody(P(R("ab cd", R"(<w:u w:val="single"/>)")));
  const CBoiteParagraphe& box = *pclEnParagraphe(pages_[0]->body.First());
  CCacheMarques glyphs;
  CPeintreParagraphe(box, glyphs, 0).PeintParagraphe(*surface_);
  EXPECT_EQ(surface_->Take(), (std::vector<std::string>{"text \"ab\" 0,16 #000000", "text \"cd\" 30,16 #000000",
                                                        "stroke 0,18 50,18 #000000 width 1"}));

  // A copy kept after the walk paints the formatting marks on its own.
  Ref<ITextDrawable> copy;
  {
    CCacheMarques walk_glyphs;
    copy = CPeintreParagraphe(box, walk_glyphs, 1).pclInstantane();
  }
  copy->Paint(*surface_);
  const std::vector<std::string> painted = surface_->Take();
  EXPECT_TRUE(std::ranges::any_of(painted, [](const std::string& line) { return line.ends_with("#ff8000"); }))
      << testing::PrintToString(painted);
}

class ListLabels : public LayoutTest {
 protected:
  // List 1: "%1." and then "%1.%2.", in decimal from 1, with a hanging indent at the first level.
  void LoadList(const std::string& body, const std::string& second_level = R"(<w:lvlText w:val="%1.%2."/>)",
                const std::string& more_lists = "") {
    Load(TestPackage()
             .Body(body + "<w:sectPr/>")
             .Part(ETypeNoeudDocx::kNumberingPart,
                   R"(<w:abstractNum w:abstractNumId="0"><w:lvl w:ilvl="0"><w:start w:val="1"/>)"
                   R"(<w:numFmt w:val="decimal"/><w:lvlText w:val="%1."/>)"
                   R"(<w:pPr><w:ind w:left="720" w:hanging="360"/></w:pPr></w:lvl>)"
                   R"(<w:lvl w:ilvl="1"><w:start w:val="1"/><w:numFmt w:val="decimal"/>)" +
                       second_level + R"(</w:lvl></w:abstractNum>)" + more_lists +
                       R"(<w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>)"));
    Layout();
  }
  // The texts of the labels, without their separators.
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (const CBoite* box = pages_.at(0)->body.First(); box; box = box->Next()) {
      const CBoitePuce* label = BoxAs<CBoitePuce>(box);
      if (!label || !label->Text()) continue;
      std::string text;
      for (const CLigneTexte& item : label->Text()->items) {
        if (item.text && item.kind == LineItemKind::kWord)
          text += Utf16ToUtf8(host::RecordingSurface::CharactersOf(*item.text));
      }
      labels.push_back(text);
    }
    return labels;
  }
};

// The label's separator goes to a stop before the left indent, where the first line's text begins further left than
// the next lines' does. A word that fits there, up to the edge, stays: the next line would have no room for it.
TEST_F(ListLabels, AWordAfterALabelStaysWhereTheNextLineHasNoRoomForIt) {
  LoadList(
      P(R("abcdef") + "<w:r><w:tab/></w:r>" + R(" k"),
        Numbered() + R"(<w:tabs><w:tab w:val="left" w:pos="8190"/></w:tabs><w:ind w:left="8700" w:hanging="1500"/>)"));
  EXPECT_EQ(Lines(), (std::vector<Line>{{546, 0, 1}, {606, 0, 7}, {606, 0, 8}, {580, 20, 9}}));
  for (const CBoite* box = pages_.at(0)->body.First(); box; box = box->Next()) {
    const CBoiteParagraphe* paragraph_box = pclEnParagraphe(box);
    double right = box->rectangle.x;
    for (const CLigneTexte& item : paragraph_box ? paragraph_box->items : std::vector<CLigneTexte>()) {
      right += item.Width();
      if (item.kind == LineItemKind::kWord) {
        EXPECT_LE(right, 606) << "a word ends past the edge";
      }
    }
  }
  EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));
}

TEST_F(ListLabels, CountPerLevelAndRestartDeeperLevels) {
  std::string body;
  for (const int level : {0, 1, 1, 0, 1}) body += P(R("item"), Numbered(level));
  LoadList(body);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"1.", "1.1.", "1.2.", "2.", "2.1."}));
  EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));

  // The label sits at the hanging indent, and its tab takes the text to the left indent.
  const std::vector<std::string> boxes = Body();
  EXPECT_EQ(boxes[0], "L {24,0,24,20} 0");
  EXPECT_EQ(boxes[1], "P {48,0,40,20} 1+5");

  // A reference to a deeper level is dropped, and other characters stay.
  LoadList(P(R("x"), Numbered(1)), R"(<w:lvlText w:val="(%3)100%"/>)");
  EXPECT_EQ(Labels(), (std::vector<std::string>{"()100%"}));
}

TEST_F(ListLabels, LevelsRestartFormatAndAlignAsTheirDefinitionsSay) {
  const struct {
    const char* name;
    std::string second_level;
    std::vector<int> levels;
    std::vector<std::string> labels;
  } cases[] = {
      {"never restarts",
       R"(<w:lvlRestart w:val="0"/><w:lvlText w:val="%1.%2."/>)",
       {0, 1, 0, 1},
       {"1.", "1.1.", "2.", "2.2."}},
      {"starts deep", R"(<w:lvlText w:val="%1.%2."/>)", {1, 1}, {"1.1.", "1.2."}},
      {"legal", R"(<w:numFmt w:val="upperRoman"/><w:isLgl/><w:lvlText w:val="%1.%2."/>)", {1, 1}, {"1.1.", "1.2."}},
      {"roman", R"(<w:numFmt w:val="upperRoman"/><w:lvlText w:val="%1.%2."/>)", {1, 1}, {"1.I.", "1.II."}},
      {"no number", R"(<w:numFmt w:val="none"/><w:lvlText w:val="%1.%2."/>)", {1}, {"1.."}},
      {"unlisted format", R"x(<w:numFmt w:val="hex"/><w:lvlText w:val="(%2)"/>)x", {1}, {"()"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string body;
    for (const int level : c.levels) body += P(R("item"), Numbered(level));
    LoadList(body, c.second_level);
    EXPECT_EQ(Labels(), c.labels);
  }

  // A centred number moves left by half its width, and a right-aligned one by all of it; a space after the
  // number follows it and is not aligned with it.
  const struct {
    const char* alignment;
    const char* suffix;
    const char* label;
    const char* text;
  } aligned[] = {
      {"center", "tab", "L {-20,0,68,20} 0", "P {48,0,10,20} 1+2"},
      {"right", "tab", "L {-40,0,88,20} 0", "P {48,0,10,20} 1+2"},
      {"center", "space", "L {-20,0,50,20} 0", "P {30,0,10,20} 1+2"},
      {"right", "space", "L {-40,0,50,20} 0", "P {10,0,10,20} 1+2"},
  };
  for (const auto& c : aligned) {
    LoadList(P(R("x"), Numbered(1)), std::string(R"(<w:lvlJc w:val=")") + c.alignment + R"("/><w:suff w:val=")" +
                                         c.suffix + R"("/><w:lvlText w:val="%1.%2."/>)");
    EXPECT_EQ(Body(), (std::vector<std::string>{c.label, c.text})) << c.alignment << " " << c.suffix;
  }
}

TEST_F(ListLabels, ListsOfOneDefinitionCountOnFromEachOther) {
  // List 2 shows the first level in letters; list 3 starts it again at 5; list 4 has a definition of its own.
  const std::string lists =
      R"(<w:abstractNum w:abstractNumId="1"><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="decimal"/>)"
      R"x(<w:lvlText w:val="(%1)"/></w:lvl></w:abstractNum>)x"
      R"(<w:num w:numId="2"><w:abstractNumId w:val="0"/><w:lvlOverride w:ilvl="0"><w:lvl w:ilvl="0">)"
      R"x(<w:start w:val="1"/><w:numFmt w:val="upperLetter"/><w:lvlText w:val="%1)"/></w:lvl></w:lvlOverride></w:num>)x"
      R"(<w:num w:numId="3"><w:abstractNumId w:val="0"/><w:lvlOverride w:ilvl="0"><w:startOverride w:val="5"/>)"
      R"(</w:lvlOverride></w:num>)"
      R"(<w:num w:numId="4"><w:abstractNumId w:val="1"/></w:num>)";
  const auto in = [](int list, int level) {
    return P(R("item"), R"(<w:numPr><w:ilvl w:val=")" + std::to_string(level) + R"("/><w:numId w:val=")" +
                            std::to_string(list) + R"("/></w:numPr>)");
  };
  LoadList(in(1, 0) + in(1, 1) + in(2, 0) + in(2, 1) + in(4, 0) + in(1, 0) + in(3, 0) + in(3, 1) + in(3, 0) + in(1, 0) +
               in(4, 0),
           R"(<w:lvlText w:val="%1.%2."/>)", lists);
  EXPECT_EQ(Labels(),
            (std::vector<std::string>{"1.", "1.1.", "B)", "B.1.", "(1)", "3.", "5.", "5.1.", "6.", "7.", "(2)"}));
}

TEST_F(ListLabels, HugeLevelsAndStartsCostNothing) {
  LoadList(P(R("x"), R"(<w:numPr><w:ilvl w:val="2000000000"/><w:numId w:val="1"/></w:numPr>)") + P(R("y"), Numbered(1)),
           R"(<w:start w:val="2147483647"/><w:lvlText w:val="%2%1%2"/>)");
  EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));
  // The level goes no deeper than the list does, and the largest number does not wrap round.
  EXPECT_EQ(Labels(), (std::vector<std::string>{"214748364712147483647", "214748364712147483647"}));
}

TEST_F(ListLabels, AJustifiedItemReachesTheEdgeWhateverItsLabelHolds) {
  // The label's own spaces, and the space that follows it, are not stretched, and take no share of the slack.
  const std::string levels[] = {R"(<w:suff w:val="space"/><w:lvlText w:val="%1.%2."/>)",
                                R"(<w:suff w:val="nothing"/><w:lvlText w:val="Part %1.%2 "/>)"};
  for (const std::string& level : levels) {
    LoadList(P(R(TwentyWords()), Numbered(1) + R"(<w:jc w:val="both"/>)"), level);
    double last_word_end = 0;
    for (const CBoite* box = pages_.at(0)->body.First(); box && box->rectangle.y == 0; box = box->Next()) {
      if (!pclEnParagraphe(const_cast<CBoite*>(box))) continue;
      double x = box->rectangle.x;
      for (const CLigneTexte& item : const_cast<CBoite*>(box)->Items()) {
        x += item.Width();
        if (item.kind == LineItemKind::kWord) last_word_end = x;
      }
    }
    EXPECT_DOUBLE_EQ(last_word_end, 606) << level;
  }
}

TEST_F(ListLabels, ALabelIsAsHighAsTheLineItBegins) {
  std::string words;
  for (int i = 0; i < 15; ++i) words += "abcd ";
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"one line", R("abcd")},
      {"a line that wraps", R(words)},
      {"a taller run on a line that wraps", R("ab ") + R("cd", R"(<w:sz w:val="48"/>)") + R(" " + words)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadList(P(c.text, Numbered(0)));
    const CBoite& label = *pages_.at(0)->body.First();
    ASSERT_NE(BoxAs<CBoitePuce>(&label), nullptr);
    EXPECT_GT(label.rectangle.height, 0);
    EXPECT_EQ(label.rectangle.height, label.Next()->rectangle.height);
  }
}

TEST_F(ListLabels, ALabelThatShowsNothingKeepsThePen) {
  LoadList(P(R("x"), Numbered(1) + R"(<w:ind w:left="1440"/>)"), R"(<w:suff w:val="nothing"/><w:lvlText w:val=""/>)");
  const std::vector<Line> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], (Line{96, 0, 1}));
}

}  // namespace
}  // namespace kz
