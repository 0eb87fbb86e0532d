#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "tests/wordproc/layout/layout_fixture.h"
#include "wordproc/layout/boxes/zone_box.h"

namespace kz {
namespace {

// Documents drawn at random from what moves text about: margins of either sign, headers and footers of every kind,
// indents of any size, alignments, line spacing, tab stops of every kind, some near the edge, lists, breaks, and inline
// pictures and floating ones of every wrap and size. Every word, and every tab that takes room, must lie within its
// line and on the paper, and every position must be laid out once, in order.
class RandomDocuments : public LayoutTest {
 protected:
  int Draw(int below) { return static_cast<int>(random_() % below); }
  template <size_t N>
  const char* Pick(const char* const (&choices)[N]) {
    return choices[Draw(N)];
  }

  std::string Words() {
    std::string text;
    for (int word = Draw(25); word >= 0; --word) {
      text += std::string(1 + Draw(12), static_cast<char>('a' + Draw(26)));
      text += Draw(8) == 0 ? "  " : " ";
    }
    return R(text);
  }

  std::string Float() {
    static constexpr const char* kOrigins[] = {"margin", "page", "column", "paragraph"};
    static constexpr const char* kAlignments[] = {"left", "center", "right", "0", "457200"};
    static constexpr const char* kWraps[] = {
        R"(<wp:wrapSquare wrapText="bothSides"/>)", R"(<wp:wrapTight wrapText="bothSides"/>)",
        R"(<wp:wrapThrough wrapText="bothSides"/>)", "<wp:wrapTopAndBottom/>", "<wp:wrapNone/>"};
    std::string picture =
        Anchored(std::string(R"(<wp:positionH relativeFrom=")") + Pick(kOrigins) + R"("><wp:align>)" +
                     Pick(kAlignments) + "</wp:align></wp:positionH>",
                 std::string(R"(<wp:positionV relativeFrom=")") + Pick(kOrigins) + R"("><wp:posOffset>)" +
                     std::to_string(Draw(400000)) + "</wp:posOffset></wp:positionV>");
    // Of 1 to 600 pixels by 1 to 300, wrapped any way.
    const auto replace = [&](std::string_view old, const std::string& by) {
      picture.replace(picture.find(old), old.size(), by);
    };
    replace(R"(cx="952500" cy="476250")", R"(cx=")" + std::to_string(9525 * (1 + Draw(600))) + R"(" cy=")" +
                                              std::to_string(9525 * (1 + Draw(300))) + R"(")");
    replace(R"(<wp:wrapSquare wrapText="bothSides"/>)", Pick(kWraps));
    return picture;
  }

  std::string Content() {
    std::string content;
    for (int piece = Draw(6); piece >= 0; --piece) {
      switch (Draw(7)) {
        case 0: content += "<w:r><w:tab/></w:r>"; break;
        case 1: content += Draw(2) ? "<w:r><w:br/></w:r>" : "<w:r><w:cr/></w:r>"; break;
        case 2: content += Draw(3) ? InlinePicture() : Float(); break;
        default: content += Words(); break;
      }
    }
    return content;
  }

  // An inline picture, now and then taller than the body or wider than the line.
  std::string InlinePicture() {
    std::string picture = Picture("none");
    if (Draw(4)) return picture;
    const std::string_view extent = R"(cx="914400" cy="457200")";
    const std::string size = "cx=\"" + std::to_string(100000 + Draw(Draw(3) ? 1000000 : 8000000)) + "\" cy=\"" +
                             std::to_string(100000 + Draw(Draw(2) ? 4000000 : 16000000)) + "\"";
    return picture.replace(picture.find(extent), extent.size(), size);
  }

  // Indents of every size: most leave the lines room, some reach into the margins or past the page.
  std::string Properties(int left, int right, int edge) {
    static constexpr const char* kJustifications[] = {"left", "right", "center", "both"};
    static constexpr const char* kRules[] = {"auto", "exact", "atLeast"};
    static constexpr const char* kStops[] = {"left", "center", "right", "decimal", "bar"};
    std::string properties;
    if (Draw(3) == 0) properties += Numbered(Draw(2));
    properties += "<w:tabs>";
    for (int stop = Draw(4); stop > 0; --stop) {
      // One in three near the edge of the lines, on either side of it.
      const int position = Draw(3) == 0 ? edge - 400 + Draw(800) : Draw(9500);
      properties +=
          std::string(R"(<w:tab w:val=")") + Pick(kStops) + R"(" w:pos=")" + std::to_string(position) + R"("/>)";
    }
    properties += "</w:tabs>";
    properties += std::string(R"(<w:spacing w:before=")") + std::to_string(Draw(400)) + R"(" w:after=")" +
                  std::to_string(Draw(400)) + R"(" w:line=")" + std::to_string(Draw(600)) + R"(" w:lineRule=")" +
                  Pick(kRules) + R"("/>)";
    const int hanging = Draw(2) ? Draw(Draw(6) ? std::max(left, 0) + 1 : 4000) : 0;
    const int first_line = Draw(Draw(6) ? 900 : 14000);
    properties +=
        R"(<w:ind w:left=")" + std::to_string(left) + R"(" w:right=")" + std::to_string(right) + R"(" )" +
        (hanging ? R"(w:hanging=")" + std::to_string(hanging) : R"(w:firstLine=")" + std::to_string(first_line)) +
        R"("/>)";
    // Where its first line would begin, if nothing held it on the paper.
    leftmost_ = std::min(leftmost_, Pixels(left) + Pixels(-hanging));
    properties += std::string(R"(<w:jc w:val=")") + Pick(kJustifications) + R"("/>)";
    return properties;
  }

  // Any of the three kinds of header and footer, each of one or two paragraphs.
  std::string References() {
    std::string references;
    for (const char* kind : {"default", "even", "first"}) {
      if (Draw(2)) {
        references += std::string(R"(<w:headerReference w:type=")") + kind + R"(" r:id="head-)" + kind + R"("/>)" +
                      R"(<w:footerReference w:type=")" + kind + R"(" r:id="foot-)" + kind + R"("/>)";
      }
    }
    return references + (Draw(2) ? "<w:titlePg/>" : "");
  }

  static double Pixels(int twips) { return MicrometreVersPixel(static_cast<int32_t>(std::lround(twips / 0.0567))); }

  // An indent that now and then reaches into the margin, or past the page.
  int Indent() {
    switch (Draw(32)) {
      case 0:
      case 1:
      case 2:
      case 3: return -Draw(4000);
      case 4: return 8000 + Draw(6000);
      default: return Draw(2000);
    }
  }

  void LoadRandom() {
    const int page_left = Draw(2000);
    const int page_right = Draw(2000);
    const int left = Indent();
    const int right = Indent();
    leftmost_ = 0;
    const auto margin = [&] { return std::to_string((Draw(3) == 0 ? -1 : 1) * (200 + Draw(2000))); };
    const auto section = [&] {
      return "<w:sectPr>" + References() + R"(<w:pgMar w:top=")" + margin() + R"(" w:bottom=")" + margin() +
             R"(" w:left=")" + std::to_string(page_left) + R"(" w:right=")" + std::to_string(page_right) +
             R"(" w:header=")" + std::to_string(Draw(900)) + R"(" w:footer=")" + std::to_string(Draw(900)) +
             R"("/></w:sectPr>)";
    };
    std::string body;
    for (int paragraph = Draw(8); paragraph >= 0; --paragraph) {
      std::string properties = Properties(left, right, 11906 - page_left - page_right - right);
      if (Draw(8) == 0) properties += section();
      body += P(Content(), properties);
    }
    TestPackage package;
    package.Part(ETypeNoeudDocx::kNumberingPart,
                 R"(<w:abstractNum w:abstractNumId="0"><w:lvl w:ilvl="0"><w:start w:val="1"/>)"
                 R"(<w:numFmt w:val="decimal"/><w:lvlText w:val="%1."/></w:lvl><w:lvl w:ilvl="1">)"
                 R"(<w:start w:val="1"/><w:numFmt w:val="decimal"/><w:lvlText w:val="%1.%2."/></w:lvl>)"
                 R"(</w:abstractNum><w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>)");
    if (Draw(2)) package.Part(ETypeNoeudDocx::kSettingsPart, "<w:evenAndOddHeaders/>");
    for (const std::string kind : {"default", "even", "first"}) {
      package.Part(ETypeNoeudDocx::kHeaderPart, P(Words()) + (Draw(2) ? P(Words()) : ""), "head-" + kind);
      package.Part(ETypeNoeudDocx::kFooterPart, P(Words()) + (Draw(2) ? P(Words()) : ""), "foot-" + kind);
    }
    Load(package.Body(body + section()));
    right_indent_ = Pixels(right);
  }

  // What lies past an edge on one page, one line for each word. Justified lines add up fractions.
  std::vector<std::string> Outside(const CBoitePage& page) const {
    constexpr double kSlack = 1e-6;
    std::vector<std::string> outside;
    const double body_width = page.dGetLargeurCorps();
    for (const CBoiteZone* zone : {&page.header, &page.body, &page.footer}) {
      const double zone_x = page.Margins().x + zone->rectangle.x;
      const double zone_y = page.Margins().y + zone->rectangle.y;
      // A line reaches into the margins as far as its indents say, and no further than the paper.
      const double paper_right = page.rectangle.width - zone_x;
      const double limit = std::min(body_width - right_indent_, paper_right);
      const double line_left = std::max(-zone_x, std::min(0.0, leftmost_));
      for (const CBoite* box = zone->First(); box; box = box->Next()) {
        const CBoiteParagraphe* paragraph_box = pclEnParagraphe(box);
        if (!paragraph_box) continue;
        double x = box->rectangle.x;
        for (const CLigneTexte& item : paragraph_box->items) {
          const double left = x;
          x += item.Width();
          // A tab that takes room, with its leader, ends within its line.
          if (item.kind == LineItemKind::kTab && item.Width() > 0 && zone == &page.body && x > limit + kSlack) {
            outside.push_back("a tab past the line's edge at " + std::to_string(left) + ".." + std::to_string(x) +
                              " of page " + std::to_string(page.Index()));
          }
          if (item.kind != LineItemKind::kWord || !item.text) continue;
          // The text stands on its line's baseline.
          const FontMetrics metrics = item.text->Font().Metrics(nullptr);
          const double top = box->rectangle.y + paragraph_box->baseline - metrics.ascent;
          const double bottom = box->rectangle.y + paragraph_box->baseline + metrics.descent;
          const std::string where = " at " + std::to_string(left) + ".." + std::to_string(x) + ", " +
                                    std::to_string(top) + " of page " + std::to_string(page.Index()) +
                                    (zone == &page.body     ? ""
                                     : zone == &page.header ? " (header)"
                                                            : " (footer)");
          // One character begins a line that has no room for it, where its indents leave none.
          const bool no_room = item.first == item.last && left <= std::max(limit, body_width) + kSlack;
          if (left < line_left - kSlack) outside.push_back("left of its line" + where);
          if (zone_x + left < -kSlack) outside.push_back("left of the paper" + where);
          if (zone == &page.body && x > limit + kSlack && !no_room) outside.push_back("past the line's edge" + where);
          if (zone_x + x > page.rectangle.width + kSlack) outside.push_back("right of the paper" + where);
          if (zone == &page.body && top < -kSlack) outside.push_back("above the body" + where);
          if (zone_y + top < -kSlack) outside.push_back("above the paper" + where);
          if (zone_y + bottom > page.rectangle.height + kSlack) outside.push_back("below the paper" + where);
        }
      }
    }
    return outside;
  }

  std::mt19937 random_{22};
  double right_indent_ = 0;
  // The leftmost place where an indent would begin a line, whether on the paper or not.
  double leftmost_ = 0;
};

TEST_F(RandomDocuments, KeepEveryWordWithinItsLineAndOnThePaper) {
  for (int document = 0; document < 500; ++document) {
    SCOPED_TRACE("document " + std::to_string(document));
    LoadRandom();
    Layout();
    ASSERT_FALSE(pages_.empty());
    std::vector<std::string> outside;
    for (const auto& page : pages_) {
      for (std::string& word : Outside(*page)) outside.push_back(std::move(word));
    }
    EXPECT_EQ(outside, std::vector<std::string>()) << DocumentTest::Body();
    EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size())) << DocumentTest::Body();
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace kz
