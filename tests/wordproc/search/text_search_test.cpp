/*
 * Checks the search for a pattern and the listing of words, both in positions of the document,
 * where a paragraph mark, a list label or a tab takes one position. Bodies are built from markup
 * fragments and loaded, then the search runs under a document lock and its spans are compared as
 * pairs. Mapping flags loosen the comparison, yet the spans found still count the characters as
 * they stand in the document.
 */
#include "wordproc/search/text_search.h"

#include <gtest/gtest.h>

#include <utility>

#include "foundation/text/text_service.h"
#include "tests/wordproc/support/document_test.h"

namespace kz {
namespace {

// Starts and lengths.
using Spans = std::vector<std::pair<int, int>>;

constexpr uint32_t kLoosely = kMapLowerCase | kMapStripAccents;

class TextSearchTest : public DocumentTest {
 protected:
  static Spans AsPairs(const std::vector<TextSpan>& spans) {
    Spans pairs;
    for (const TextSpan& span : spans) pairs.emplace_back(span.start, span.length);
    return pairs;
  }

  Spans Find(std::u16string_view pattern, uint32_t flags = 0, bool whole_word = false) {
    const CVerrouDocument lock(*document_);
    return AsPairs(FindOccurrences(document_->Model(), pattern, flags, whole_word));
  }

  Spans Words(TextSpan window) {
    const CVerrouDocument lock(*document_);
    return AsPairs(FindWords(document_->Paragraphs(), window));
  }
};

TEST_F(TextSearchTest, FindsEveryOccurrenceInTheDocumentsOwnPositions) {
  // Matches do not overlap, so "aaaaa" holds "aa" at 0 and 2 only. A match refused as part of a
  // word does not use up its text: in "xa a a" the one at 1 fails and the one at 3 is found. A
  // percent sign belongs to the word before it, a comma does not.
  const struct {
    const char* text;
    std::u16string_view pattern;
    uint32_t flags;
    bool whole_word;
    Spans found;
  } cases[] = {
      {"xab ab", u"ab", 0, false, {{1, 2}, {4, 2}}},
      {"aaab", u"aab", 0, false, {{1, 3}}},
      {"aaaaa", u"aa", 0, false, {{0, 2}, {2, 2}}},
      {"ab", u"", 0, false, {}},
      {"abc ab, ab% xab ab", u"ab", 0, true, {{4, 2}, {16, 2}}},
      {"xa a a", u"a a", 0, true, {{3, 3}}},
      {"Été, etes ETE%", u"ete", 0, false, {{5, 3}}},
      {"Été, etes ETE%", u"éTe", kLoosely, false, {{0, 3}, {5, 3}, {10, 3}}},
      {"Été, etes ETE%", u"ete", kLoosely, true, {{0, 3}}},
      {"e\u0301te\u0301 ete", u"ete", kLoosely, true, {{0, 5}, {6, 3}}},
      {"été", u"e\u0301te", kLoosely, false, {{0, 3}}},
      {"-a-b- ab", u"a b", kMapDropPunctuation, false, {{1, 3}, {6, 2}}},
  };
  for (const auto& c : cases) {
    LoadBody(P(R(c.text)));
    EXPECT_EQ(Find(c.pattern, c.flags, c.whole_word), c.found) << c.text;
  }
}

TEST_F(TextSearchTest, RunsAcrossWhatTakesNoRoom) {
  LoadBody(P(R("x")) + P("<w:r><w:softHyphen/></w:r>" + R("a", "<w:b/>") + "<w:r><w:lastRenderedPageBreak/></w:r>" +
                             "<w:hyperlink>" + R("b") + "</w:hyperlink><w:r><w:softHyphen/></w:r>" +
                             R"(<w:fldSimple w:instr="X">)" + R("c") + "</w:fldSimple>",
                         Numbered()));
  ASSERT_EQ(Outline(), u"x|#-ab-c|");
  // The soft hyphen at 6 is skipped in the comparison but counted in the length, so three letters
  // give a span of 4.
  EXPECT_EQ(Find(u"abc", 0, true), (Spans{{4, 4}}));
  EXPECT_EQ(Find(u"ab"), (Spans{{4, 2}}));
  EXPECT_EQ(Find(u"c"), (Spans{{7, 1}}));
  // The word goes on with c behind the soft hyphen.
  EXPECT_EQ(Find(u"ab", 0, true), Spans());
}

TEST_F(TextSearchTest, AnythingElseEndsAnOccurrenceAndAWord) {
  // Each takes one position, so b is at 2. The first closes the paragraph and opens another inside
  // the markup that P wraps.
  const std::string dividers[] = {"</w:p><w:p>",
                                  "<w:r><w:tab/></w:r>",
                                  "<w:r><w:br/></w:r>",
                                  "<w:r><w:cr/></w:r>",
                                  "<w:r><w:noBreakHyphen/></w:r>",
                                  Picture("rId9"),
                                  R"(<w:r><w:ptab w:relativeTo="margin" w:alignment="right" w:leader="none"/></w:r>)"};
  for (const std::string& divider : dividers) {
    LoadBody(P(R("a") + divider + R("b")));
    EXPECT_EQ(Find(u"ab"), Spans()) << divider;
    EXPECT_EQ(Find(u"a\tb"), Spans()) << divider;
    EXPECT_EQ(Find(u"a", 0, true), (Spans{{0, 1}})) << divider;
    EXPECT_EQ(Find(u"b", 0, true), (Spans{{2, 1}})) << divider;
  }
}

TEST_F(TextSearchTest, ListsTheWordsThatAWindowReaches) {
  LoadBody(P(R("one two three")) + P(R("fo") + R("ur, five"), Numbered()));
  // A word also ends where its run ends, so "four," comes as 15 to 17 and 17 to 20, the comma
  // included. The end of a window is exclusive: {9, 6} stops before 15.
  const std::pair<TextSpan, Spans> cases[] = {
      {{3, 2}, {{4, 3}}},
      {{4, 0}, {{4, 3}}},
      {{5, -4}, {{0, 3}, {4, 3}}},
      {{9, 6}, {{8, 5}}},
      {{12, 99}, {{8, 5}, {15, 2}, {17, 3}, {21, 4}}},
      {{-5, 6}, {{0, 3}}},
      {{99, 5}, {}},
      // A caret gives the word that it stands in or at the start of, wherever the runs and paragraphs begin.
      {{0, 0}, {{0, 3}}},
      {{3, 0}, {}},
      {{14, 0}, {}},
      {{15, 0}, {{15, 2}}},
      {{17, 0}, {{17, 3}}},
  };
  for (const auto& [window, words] : cases) EXPECT_EQ(Words(window), words) << window.start << ' ' << window.length;
}

}  // namespace
}  // namespace kz
