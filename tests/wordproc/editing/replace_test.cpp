/*
 * Loads small WordprocessingML bodies, edits them by position through the editor and compares the
 * serialised body with a literal. The table-driven cases share one check that also undoes and
 * redoes the edit, so a row passes only when all three states match. Other tests compare outlines,
 * which show a paragraph mark as | and a list label as #. The randomised test has no expected text
 * of its own: it holds the single-pass replacement against a one-by-one run from the same seed.
 */
#include <random>
#include <span>

#include "tests/wordproc/support/document_test.h"
#include "wordproc/search/text_search.h"

namespace kz {
namespace {

constexpr char kBold[] = "<w:b/>";
constexpr char kCentred[] = R"(<w:jc w:val="center"/>)";
constexpr char kRight[] = R"(<w:jc w:val="right"/>)";
constexpr char kSectionBreak[] = R"(<w:sectPr><w:type w:val="oddPage"/></w:sectPr>)";
constexpr char kTable[] = "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>cell</w:t></w:r></w:p></w:tc></w:tr></w:tbl>";
const std::string kTab = "<w:r><w:tab/></w:r>";

std::string Link(const std::string& runs) { return R"(<w:hyperlink w:anchor="a">)" + runs + "</w:hyperlink>"; }
std::string Mark(const std::string& type) { return R"(<w:r><w:fldChar w:fldCharType=")" + type + R"("/></w:r>)"; }

// Replacing `span` of `body` with `text` gives `expected`.
struct ReplaceCase {
  const char* name;
  std::string body;
  std::u16string text;
  // A character, a tab, a paragraph mark and a list label each take one position; the marks of a
  // field and the content of a table take none.
  TextSpan span;
  std::string expected;
};

class ReplaceTest : public DocumentTest {
 protected:
  // Checks the body after the edit, after its undo and after its redo.
  template <class Edit>
  void Check(const std::string& body, Edit edit, const std::string& expected) {
    LoadBody(body);
    // Read back after the load instead of taken from the literal, so the undo is compared with
    // what the document really held.
    const std::string before = Body();
    edit();
    EXPECT_EQ(Body(), expected);
    EXPECT_EQ(Editor().vnNombreAnnulations(), 1);
    // The outline has one character for each position, so its size must equal the length that the
    // paragraph index keeps; an index left stale by the edit shows up here.
    EXPECT_EQ(document_->Paragraphs().Length(), std::ssize(Outline()));
    Editor().Annule();
    EXPECT_EQ(Body(), before);
    Editor().Refait();
    EXPECT_EQ(Body(), expected);
  }

  void CheckAll(std::span<const ReplaceCase> cases) {
    for (const ReplaceCase& c : cases) {
      SCOPED_TRACE(c.name);
      Check(
          c.body, [&] { Editor().vRemplaceTexte(c.text, c.span.start, c.span.length); }, c.expected);
    }
  }
};

TEST_F(ReplaceTest, ContentLandsExactlyAtThePosition) {
  // Text inserted after other text takes the format before it, and a replacement that of the first
  // character covered: {2, 3} in abcdef covers c, d and e, so X is bold like c. A negative length
  // reaches back, so {3, -2} covers b and c. A tab put into a link splits it and stands between
  // the halves. The string that contains a zero needs its explicit length of 8, or it would be cut
  // there on construction.
  const ReplaceCase cases[] = {
      {"takes the format of the text before", P(R("ab", kBold) + R("cd")), u"X", {2, 0}, P(R("abX", kBold) + R("cd"))},
      {"takes the format of the first one covered",
       P(R("ab") + R("cd", kBold) + R("ef")),
       u"X",
       {2, 3},
       P(R("ab") + R("X", kBold) + R("f"))},
      {"a negative length", P(R("abcd")), u"X", {3, -2}, P(R("aXd"))},
      {"after a tab", P(kTab), u"X", {1, 0}, P(kTab + R("X"))},
      {"over a tab", P(R("a", kBold) + kTab + R("b")), u"X", {1, 1}, P(R("a", kBold) + R("X") + R("b"))},
      {"no empty text stays", P(R("ab")), u"\t", {0, 2}, P(kTab)},
      {"in a run of several items",
       P("<w:r><w:t>ab</w:t><w:tab/><w:t>cd</w:t></w:r>"),
       u"\n",
       {1, 0},
       P(R("a") + "<w:r><w:br/></w:r><w:r><w:t>b</w:t><w:tab/><w:t>cd</w:t></w:r>")},
      {"in a link", P(Link(R("ab") + R("cd"))), u"\t", {1, 0}, P(Link(R("a")) + kTab + Link(R("b") + R("cd")))},
      {"breaks of each kind, and what is dropped",
       P(""),
       std::u16string(u"\f\033A\r\033b\0c", 8),
       {0, 0},
       P(R"(<w:r><w:br w:type="page"/></w:r><w:r><w:br w:type="column"/></w:r>)" + R("b"))},
      {"a new paragraph has no properties",
       P(R("ab", kBold), kCentred),
       u"1\r\n2",
       {1, 0},
       P(R("a1", kBold), kCentred) + P(R("2b", kBold))},
      {"nor at the start", P(R("ab"), kCentred), u"\r\n", {0, 0}, P("", kCentred) + P(R("ab"))},
      {"after a label", P(R("ab"), Numbered()), u"X", {0, 0}, P(R("Xab"), Numbered())},
      {"in a story without paragraphs", kTable, u"X", {0, 0}, kTable + P(R("X"))},
      {"what XML forbids", P(""), u"a\vb\xD800", {0, 0}, P(R("a\uFFFDb\uFFFD"))},
  };
  CheckAll(cases);
}

TEST_F(ReplaceTest, ACoveredMarkJoinsTwoParagraphs) {
  // The positions are a 0, b 1, mark 2, c 3, d 4, mark 5, e 6, f 7, mark 8.
  const std::string three = P(R("ab")) + P(R("cd"), kCentred) + P(R("ef"), kRight);
  // {1, 6} covers b to e with both marks between. The joined paragraph keeps the properties of the
  // first one if it has some, as {5, 2} shows with the centred cd; ab has none and takes those of
  // cd. {7, 1000} removes just f, since the final mark stays. In the labelled paragraph {0, 2}
  // covers the label and a, but only a goes.
  const ReplaceCase cases[] = {
      {"across a whole paragraph", three, u"X", {1, 6}, P(R("aX") + R("f"), kCentred)},
      {"from mark to mark", three, u"", {2, 4}, P(R("ab") + R("ef"), kCentred)},
      {"its own properties win", three, u"X", {5, 2}, P(R("ab")) + P(R("cd") + R("X") + R("f"), kCentred)},
      {"the last mark stays", three, u"", {7, 1000}, P(R("ab")) + P(R("cd"), kCentred) + P(R("e"), kRight)},
      {"a label stays", P(R("ab"), Numbered()), u"", {0, 2}, P(R("b"), Numbered())},
      {"a table stays", P(R("a")) + kTable + P(R("b")), u"", {1, 1}, P(R("a") + R("b")) + kTable},
      {"so do the marks of a field",
       P(R("a") + Mark("begin") + R("b") + Mark("end") + R("c")),
       u"",
       {0, 3},
       P(Mark("begin") + Mark("end"))},
  };
  CheckAll(cases);
}

// Here both halves keep the paragraph properties, unlike a line end within replacement text, whose
// new paragraph gets none. Section properties are not copied: they go to the second half, which is
// the one that still ends the section.
TEST_F(ReplaceTest, ABreakMovesAllThatFollows) {
  const std::string field = Mark("begin") + Mark("separate") + R("f") + Mark("end");
  const std::string rest = R("cd", kBold) + Picture("none") + Link(R("ef")) + "<x:kept/>";
  const struct {
    const char* name;
    std::string body;
    int position;
    std::string expected;
  } cases[] = {
      {"with formats and links", P(R("ab") + rest, kCentred), 1, P(R("a"), kCentred) + P(R("b") + rest, kCentred)},
      {"before a picture", P(kTab + Picture("none") + R("a")), 1, P(kTab) + P(Picture("none") + R("a"))},
      {"a field at the end stays whole", P(field), 1, P(field) + P("")},
      {"and one at the start", P(field), 0, P("") + P(field)},
      {"the section break", P(R("ab"), std::string(kCentred) + kSectionBreak), 1,
       P(R("a"), kCentred) + P(R("b"), std::string(kCentred) + kSectionBreak)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Check(
        c.body, [&] { Editor().vInsereParagraphe(c.position); }, c.expected);
  }
}

TEST_F(ReplaceTest, OutsideTheTextNothingHappens) {
  LoadText(u"ab");
  constexpr int kMax = std::numeric_limits<int>::max();
  // Position 3 is just past the final mark at 2. The rows with kMax catch bounds worked out in
  // plain int arithmetic, where kMax + kMax or the negation of -kMax - 1 would overflow.
  for (const TextSpan span : {TextSpan{3, 0}, {3, 1}, {kMax, kMax}, {-5, 2}, {-kMax - 1, -kMax}, {0, -kMax - 1}}) {
    Editor().vRemplaceTexte(u"X", span.start, span.length);
    EXPECT_EQ(Editor().TexteDePlage(span.start, span.length), u"");
  }
  Editor().vInsereParagraphe(3);
  EXPECT_EQ(Text(), u"ab");
  EXPECT_EQ(Editor().vnNombreAnnulations(), 0);
  EXPECT_FALSE(document_->vbEstModifie());
}

TEST_F(ReplaceTest, ManyReplacementsAreOneStep) {
  LoadBody(P(R("aa") + R("a", kBold)) + P(R("ba"), Numbered()));
  // The spans are positions in the text before the call: in aaa|#ba| the label is at 4 and the
  // last a at 6. They are in ascending order, and the first two touch without overlapping.
  const TextSpan spans[] = {{0, 1}, {1, 2}, {6, 1}};
  Editor().ReplaceAll(spans, u"x\r\ny");
  EXPECT_EQ(Outline(), u"x|yx|y|#bx|y|");
  Editor().Annule();
  EXPECT_EQ(Outline(), u"aaa|#ba|");
  EXPECT_EQ(Editor().vnNombreAnnulations(), 0);
}

// The single pass must leave the text, the caret and every live range where replacing each match through a live range
// of its own, in one group, leaves them; the undo must put them all back, and the redo make the same again.
TEST_F(ReplaceTest, ReplacingAllMovesPositionsAsOneReplacementAtATimeWould) {
  const std::string body = P(R("ab c") + R("ab", kBold)) + P(R("cab") + R("b"), Numbered()) + P(R("abab b"));
  const std::u16string patterns[] = {u"ab", u"b", u"b c"};
  const std::u16string replacements[] = {u"", u"X", u"XYZ", u"x\r\ny"};
  struct Outcome {
    std::u16string outline;
    std::vector<TextSpan> spans;
    bool operator==(const Outcome&) const = default;
  };
  const auto replace = [&](unsigned seed, bool one_at_a_time) {
    // The draws all come before the two ways part, so one seed gives both the same pattern,
    // replacement, ranges and caret.
    std::mt19937 random(seed);
    LoadBody(body);
    const std::u16string& pattern = patterns[random() % std::size(patterns)];
    const std::u16string& replacement = replacements[random() % std::size(replacements)];
    const int length = static_cast<int>(Outline().size());
    std::vector<Ref<CPlageTexte>> watched;
    for (int i = 0; i < 4; ++i) {
      const int start = static_cast<int>(random() % length);
      // Lengths run from -1 to 2, which brings in backward and empty ranges.
      watched.push_back(MakeRef<CPlageTexte>(*document_, TextSpan{start, static_cast<int>(random() % 4) - 1}));
    }
    Positions().PlaceCurseur(static_cast<int>(random() % length));

    // Matches may touch, as the two b at 10 and 11 do, and then the end of one replacement is the
    // start of the next.
    const std::vector<TextSpan> found = FindOccurrences(document_->Model(), pattern, 0, false);
    if (one_at_a_time) {
      std::vector<Ref<CPlageTexte>> matches;
      for (const TextSpan& span : found) matches.push_back(MakeRef<CPlageTexte>(*document_, span));
      // The group closes with this block, before the undo below, so a single Annule takes back all
      // the replacements.
      const CHistoriqueCommandes::Group group(document_->History());
      for (const auto& match : matches) Editor().vRemplaceTexte(replacement, match->Span().start, match->Span().length);
    } else {
      Editor().ReplaceAll(found, replacement);
    }
    Outcome outcome{Outline(), {}};
    // Called after the edit, the undo and the redo, it adds the four ranges and the caret each
    // time, fifteen spans in all.
    const auto note = [&] {
      for (const auto& range : watched) outcome.spans.push_back(range->Span());
      outcome.spans.push_back(Caret());
    };
    note();
    Editor().Annule();
    outcome.outline += u"/" + Outline();
    note();
    Editor().Refait();
    outcome.outline += u"/" + Outline();
    note();
    return outcome;
  };
  for (unsigned seed = 0; seed < 100; ++seed) EXPECT_EQ(replace(seed, false), replace(seed, true)) << seed;
}

}  // namespace
}  // namespace kz
