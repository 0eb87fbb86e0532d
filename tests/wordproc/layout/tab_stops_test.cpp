#include "wordproc/layout/flow/tab_stops.h"

#include <string>
#include <vector>

#include "docx/text/paragraph.h"
#include "tests/wordproc/layout/layout_fixture.h"

namespace kz {
namespace {

class TabStops : public LayoutTest {
 protected:
  // The stops of a paragraph with those properties, and the default ones of the document.
  CTabulations StopsOf(const std::string& properties) {
    LoadBody(P(R("a"), properties) + "<w:sectPr/>");
    return CTabulations(&document_->Model(), Paragraph(0).vpiGetFormatParagraphe());
  }
};

std::string Stops(const std::string& stops) { return "<w:tabs>" + stops + "</w:tabs>"; }

TEST_F(TabStops, ATabGoesToTheFirstStopAtOrPastIt) {
  const std::string two_lefts = Stops(R"(<w:tab w:val="left" w:pos="750"/><w:tab w:val="left" w:pos="1500"/>)");
  const std::string hanging = R"(<w:ind w:left="720" w:hanging="360"/>)";
  const struct {
    const char* name;
    std::string properties;
    int rank;
    double x;
    STabulation expected;
  } cases[] = {
      // Default stops lie every 48 pixels; one exactly at x is not taken, a custom one is. An unset leader reads -1.
      {"default from 0", "", 0, 0, {48, 1, 0}},
      {"default from 47", "", 0, 47, {48, 1, 0}},
      {"default from 48", "", 0, 48, {96, 1, 0}},
      {"default from 100", "", 0, 100, {144, 1, 0}},
      {"custom at x", two_lefts, 0, 50, {50, 1, -1}},
      {"past the custom stops", two_lefts, 0, 101, {144, 1, 0}},
      // Cleared and bar stops are never reached; a stop keeps its kind and leader.
      {"kind and leader",
       Stops(R"(<w:tab w:val="clear" w:pos="750"/><w:tab w:val="bar" w:pos="1000"/><w:tab w:val="left" w:pos="-500"/>)"
             R"(<w:tab w:val="right" w:pos="3000" w:leader="dot"/>)"),
       0,
       -20,
       {200, 3, 1}},
      // The second tab of a line searches from the second stop on. A hanging indent is a stop among the others.
      {"second tab", two_lefts, 1, 0, {100, 1, -1}},
      {"hanging, before the indent", two_lefts + hanging, 0, 24, {48, 1, 0}},
      {"hanging, past the indent", two_lefts + hanging, 0, 49, {50, 1, -1}},
      {"hanging, second tab", two_lefts + hanging, 1, 49, {50, 1, -1}},
      {"hanging, third tab", two_lefts + hanging, 2, 49, {100, 1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const STabulation stop = StopsOf(c.properties).ChercheArret(c.rank, c.x);
    EXPECT_EQ(stop.position, c.expected.position);
    EXPECT_EQ(stop.kind, c.expected.kind);
    EXPECT_EQ(stop.leader, c.expected.leader);
  }
}

TEST_F(TabStops, AParagraphThatClearsAndAddsAStopKeepsTheOtherStopsOfItsStyle) {
  // A header style with a centre and a right stop; the paragraph clears the centre one and adds a left one at 100.
  const std::string style = R"(<w:style w:type="paragraph" w:styleId="Header"><w:pPr>)" +
                            Stops(R"(<w:tab w:val="center" w:pos="3000"/><w:tab w:val="right" w:pos="6000"/>)") +
                            "</w:pPr></w:style>";
  const std::string own = R"(<w:pStyle w:val="Header"/>)" +
                          Stops(R"(<w:tab w:val="clear" w:pos="3000"/><w:tab w:val="left" w:pos="1500"/>)");
  Load(TestPackage().Body(P(R("a\tb\tcd"), own) + "<w:sectPr/>").Part(ETypeNoeudDocx::kStylesPart, style));
  Layout();

  // Where the text after each tab begins: "b" at the left stop, and "cd", 20 pixels wide, ending on the right stop.
  std::vector<double> after_tabs;
  for (const CBoite* box = pages_.at(0)->body.First(); box; box = box->Next()) {
    double right = box->rectangle.x;
    for (const CLigneTexte& item : const_cast<CBoite*>(box)->Items()) {
      right += item.Width();
      if (item.kind == LineItemKind::kTab) after_tabs.push_back(right);
    }
  }
  EXPECT_EQ(after_tabs, (std::vector<double>{100, 380}));

  const CTabulations stops(&document_->Model(), Paragraph(0).vpiGetFormatParagraphe());
  EXPECT_EQ(stops.ChercheArret(0, 10).position, 100);
  const STabulation right = stops.ChercheArret(1, 110);
  EXPECT_EQ(right.position, 400);
  EXPECT_EQ(right.kind, 3);
}

TEST_F(TabStops, AHangingIndentIsOneStopAmongThoseOfTheParagraph) {
  const std::string tab = "<w:r><w:tab/></w:r>";
  const struct {
    const char* name;
    std::string paragraph;
    std::vector<double> xs;
  } cases[] = {
      // The first line begins 72 pixels left of the margin: a stop there at -48, the indent at 0, a stop at 48.
      {"stops on both sides of the indent",
       P(tab + R("-0.5") + tab + tab + R("0.5"),
         Stops(R"(<w:tab w:val="left" w:pos="-720"/><w:tab w:val="left" w:pos="720"/>)") +
             R"(<w:ind w:hanging="1080"/>)"),
       {-72, -48, -8, 0, 48}},
      // A label, its text at the indent, and a number on the right stop.
      {"a right stop after the indent",
       P(R("1.") + tab + R("Intro") + tab + R("3"),
         Stops(R"(<w:tab w:val="right" w:pos="4500"/>)") + R"(<w:ind w:left="720" w:hanging="720"/>)"),
       {0, 20, 48, 98, 290}},
  };
  for (const auto& c : cases) {
    LayoutBody(c.paragraph);
    std::vector<double> xs;
    for (const Line& line : Lines()) xs.push_back(line.x);
    EXPECT_EQ(xs, c.xs) << c.name;
  }
}

TEST_F(TabStops, BarStopsAreListedAndDrawnOverTheParagraph) {
  const std::string bars =
      Stops(R"(<w:tab w:val="bar" w:pos="2250"/><w:tab w:val="left" w:pos="750"/><w:tab w:val="bar" w:pos="3000"/>)");
  const CTabulations stops = StopsOf(bars);
  ASSERT_EQ(stops.nGetNombreBarres(), 2);
  EXPECT_EQ(stops.GetBarre(1).position, 200);
  EXPECT_EQ(stops.GetBarre(1).kind, 5);
  EXPECT_EQ(stops.GetBarre(2).kind, -1);

  // A mark one pixel wide over the paragraph's frame, its space after included, and down to the next paragraph only.
  const struct {
    std::string format;
    std::vector<std::string> marks;
  } cases[] = {
      {R"(<w:spacing w:after="300"/>)", {"M {150,0,1,40}", "M {200,0,1,40}"}},
      {R"(<w:spacing w:before="300" w:after="0"/>)", {"M {150,0,1,20}", "M {200,0,1,20}"}},
      // Below a bottom border 1 pixel wide and 5 from the text, the next paragraph begins at 26.
      {R"(<w:pBdr><w:bottom w:val="single" w:sz="8" w:space="4"/></w:pBdr>)", {"M {150,0,1,26}", "M {200,0,1,26}"}},
  };
  for (const auto& c : cases) {
    LayoutBody(P(R("ab"), bars + c.format) + P(R("cd")));
    std::vector<std::string> marks;
    for (const std::string& box : Body()) {
      if (box.starts_with("M ")) marks.push_back(box);
    }
    EXPECT_EQ(marks, c.marks) << c.format;
    EXPECT_EQ(Lines().back().y, std::stod(c.marks.front().substr(c.marks.front().rfind(',') + 1))) << c.format;
  }
}

TEST_F(TabStops, CentredAndRightStopsLeaveOutTrailingSpaces) {
  // Centred on 200, the 60 pixels of "abcdef" lie from 170 to 230; ending on 200, from 140. The trailing spaces count
  // for nothing, whether they are a run of their own or follow a tab written into the text.
  const struct {
    const char* name;
    std::string content;
  } contents[] = {
      {"tab element", R("x") + "<w:r><w:tab/></w:r>" + R("abcdef") + R("   ")},
      {"tab in the text", R("x\tabcdef   ")},
      {"tab in the text, spaces apart", R("x\tabcdef") + R("   ")},
  };
  const struct {
    const char* kind;
    double text_x;
  } stops[] = {{"center", 170}, {"right", 140}};
  for (const auto& content : contents) {
    for (const auto& stop : stops) {
      LayoutBody(P(content.content, Stops(std::string(R"(<w:tab w:val=")") + stop.kind + R"(" w:pos="3000"/>)")));
      // Where the text after the tab begins: the left of the tab's box, its items up to the tab, the tab.
      double x = -1;
      for (const CBoite* box = pages_.at(0)->body.First(); box && x < 0; box = box->Next()) {
        double right = box->rectangle.x;
        for (const CLigneTexte& item : const_cast<CBoite*>(box)->Items()) {
          right += item.Width();
          if (item.kind == LineItemKind::kTab) x = right;
        }
      }
      EXPECT_EQ(x, stop.text_x) << content.name << ", " << stop.kind;
    }
  }
}

}  // namespace
}  // namespace kz
