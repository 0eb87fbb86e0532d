/*
 * Checks what a duplicate keeps of the document it is made from. Duplicate loads a body together
 * with two images and a link, sets the selection and perhaps a highlight, and then puts the copy
 * in document_, so that Body, Outline and Has read the copy from there on. Expected bodies are
 * written with the same helpers as the sources, and Has asks by relationship id what the copied
 * main part still refers to.
 */
#include "tests/docx/support/test_image.h"
#include "tests/wordproc/support/document_test.h"

namespace kz {
namespace {

class DuplicationTest : public DocumentTest {
 protected:
  // Makes the copy the document under test.
  void Duplicate(const std::string& body, TextSpan selection, TextSpan highlight = {}) {
    TestPackage package;
    package.Body(body).Image("one", "one.png", TestImage(1, 1)).Image("two", "two.png", TestImage(2, 2));
    Load(package.Relate(TestPackage::kMain, "link", RelationshipType("hyperlink"), "https://example.org", true));
    Positions().PlaceCurseur(selection.start);
    // A negative length selects backwards: {3, -2} places the caret at 3 and extends to 1, which
    // covers positions 1 and 2.
    Positions().EtendSelection(selection.end());
    if (highlight.length != 0) Positions().SetSurlignage(highlight.start, highlight.end());

    const std::string before = Body();
    const Ref<IDocumentTexte> copy = document_->vpclDuplique(Positions());
    EXPECT_EQ(Body(), before);
    document_ = copy->vpclGetDocument();
  }

  bool Has(std::string_view id) { return document_->Model().MainPart()->pclChercheRelation(id) != nullptr; }
};

TEST_F(DuplicationTest, OnlyTheSelectedCharactersAreCopied) {
  const std::string digits = P(R("0123456789", "<w:b/>"), Numbered());
  // The list label takes position 0, so {4, 3} covers the digits 3, 4 and 5. The relationship of a
  // picture left out goes, while that of the link stays although nothing uses it.
  Duplicate(digits + "<w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl>" + P(Picture("one")), {4, 3});
  EXPECT_EQ(Body(), P(R("345", "<w:b/>"), Numbered()));
  EXPECT_FALSE(Has("one"));
  EXPECT_TRUE(Has("link"));

  // Selection and highlight are copied in document order: positions 1 and 2 hold 0 and 1,
  // positions 8 and 9 hold 7 and 8. Where the two overlap, as in the next call, a character is
  // copied once.
  Duplicate(digits, {3, -2}, {8, 2});
  EXPECT_EQ(Outline(), u"#0178|");
  Duplicate(digits, {2, 3}, {3, 4});
  EXPECT_EQ(Outline(), u"#12345|");
  Duplicate(P("<w:r><w:tab/></w:r>") + digits, {0, 0});
  EXPECT_EQ(Body(), P(""));
}

TEST_F(DuplicationTest, WhatIsCopiedKeepsWhatItRefersTo) {
  const auto link = [](const std::string& runs) { return R"(<w:hyperlink r:id="link">)" + runs + "</w:hyperlink>"; };
  // Picture one is at 0, a to c at 1 to 3, the paragraph's end at 4 and picture two at 5, so {3,
  // 3} takes c, the break and the picture. The link whose text is not selected leaves no empty
  // element behind.
  Duplicate(P(Picture("one") + link(R("a")) + link(R("b") + R("c"))) + P(Picture("two") + R("d")), {3, 3});
  EXPECT_EQ(Body(), P(link(R("c"))) + P(Picture("two")));
  EXPECT_FALSE(Has("one"));
  EXPECT_TRUE(Has("two"));

  // The selection covers just the a, but the unknown element comes along with the paragraph and
  // its image must come too.
  Duplicate(P(R("a") + "<w:ins>" + Picture("one") + "</w:ins>"), {0, 1});
  EXPECT_TRUE(Has("one")) << "an unknown element still shows it";
}

std::string FieldMark(std::string_view type) {
  return R"(<w:r><w:fldChar w:fldCharType=")" + std::string(type) + R"("/></w:r>)";
}

// A field's marks and instruction, its result, and its end mark when it ends there.
std::string Field(std::string_view instruction, const std::string& result, bool ends = true) {
  return FieldMark("begin") + "<w:r><w:instrText>" + std::string(instruction) + "</w:instrText></w:r>" +
         FieldMark("separate") + result + (ends ? FieldMark("end") : "");
}

TEST_F(DuplicationTest, AFieldsCodeIsCopiedOnlyWithTheWholeField) {
  // a b [7] c d: the field begins at 2 and ends at 3.
  const std::string one = P(R("ab") + Field("PAGE", R("7")) + R("cd"));
  // a [x [7] y]: the outer field holds the inner one in its result.
  const std::string nested = P(R("a") + Field("IF", R("x") + Field("PAGE", R("7")) + R("y")));
  // a b [7 | 8] c d: it begins at 2 and ends at 5, in the next paragraph.
  const std::string two = P(R("ab") + Field("TOC", R("7"), false)) + P(R("8") + FieldMark("end") + R("cd"));
  // A field that is only partly selected loses its marks and instruction, and its selected result
  // stays as plain text: {0, 3} of two gives a, b and 7. In nested, {2, 1} takes the inner field
  // whole and nothing of the outer one.
  const struct {
    const std::string* body;
    TextSpan selection;
    std::string copy;
  } cases[] = {
      {&one, {0, 5}, one},
      {&one, {1, 2}, P(R("b") + Field("PAGE", R("7")))},
      {&one, {3, -1}, P(Field("PAGE", R("7")))},
      {&one, {0, 2}, P(R("ab"))},
      {&one, {3, 2}, P(R("cd"))},
      {&nested, {0, 5}, nested},
      {&nested, {2, 1}, P(Field("PAGE", R("7")))},
      {&two, {1, 5}, P(R("b") + Field("TOC", R("7"), false)) + P(R("8") + FieldMark("end") + R("c"))},
      {&two, {0, 3}, P(R("ab") + R("7"))},
      {&two, {4, 3}, P(R("8") + R("cd"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.selection.start << ", " << c.selection.length);
    Duplicate(*c.body, c.selection);
    EXPECT_EQ(Body(), c.copy);
  }
}

}  // namespace
}  // namespace kz
