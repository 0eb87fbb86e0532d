/*
 * Checks the styles part: the defaults that reading fills in, the lookup of styles by id, type and
 * base, and the order in which a style is saved. The tests put raw XML in the part through
 * OpenStyles, query it through StylesOf, and compare what SavedStyles cuts from word/styles.xml.
 * Several repeat their checks on a copy or a reopened document, since filled-in defaults and
 * lookups must hold there too.
 */
#include <gtest/gtest.h>

#include "docx/properties/paragraph_properties.h"
#include "docx/properties/run_properties.h"
#include "docx/styles/styles_part.h"
#include "tests/docx/support/docx_test.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

class DocxStyles : public DocxTest {
 protected:
  static Ref<CDocumentDocx> OpenStyles(std::string_view content) {
    return Open(TestPackage().Part(kStylesPart, content));
  }
  static CPartieDocxStyles& StylesOf(const CDocumentDocx& document) {
    return *document.RegisteredPart<CPartieDocxStyles>();
  }
  static std::string SavedStyles(CDocumentDocx& document) {
    return ContentOf(SavedEntry(document, "word/styles.xml"), "w:styles");
  }
};

TEST_F(DocxStyles, ANewDocumentHasDefaultsAndNormal) {
  const auto document = Reopen(*NewDocument());
  const CPartieDocxStyles& styles = StylesOf(*document);
  // The two children are docDefaults and the Normal style. ASSERT stops the test here on another
  // count, because the next check indexes the second child.
  ASSERT_EQ(styles.Children().size(), 2u);
  EXPECT_EQ(styles.FindDefaultStyle(StyleType::kParagraph), styles.Children()[1].get());
  EXPECT_TRUE(SavedStyles(*document).ends_with(
      R"(</w:docDefaults><w:style w:type="paragraph" w:default="1" w:styleId="Normal">)"
      R"(<w:name w:val="Normal"/><w:qFormat w:val="1"/></w:style>)"));
  // FindElement searches depth first, so it meets the rPr and pPr of docDefaults before any that a
  // style holds.
  EXPECT_EQ(FindElement(styles, kRPr)->As<CElementDocxRPr>()->dGetTaille(), 11.0);
  EXPECT_EQ(FindElement(styles, kPPr)->As<CElementDocxPPr>()->nGetEspaceApres(), 2822);
}

// What reading makes up for a resolution stays out of the file: other programs fill the same gaps with their own
// defaults, and show the document differently when they find ours.
TEST_F(DocxStyles, MissingDefaultsAreCompletedButNotSaved) {
  // A missing pPrDefault is completed with a space after of 2822, which is 160 twips, but one that
  // is present, even empty, means 0. The size falls back to 11 whether rPrDefault is missing or
  // empty, and a stated w:sz counts half points, so 24 reads as 12.
  const struct {
    const char* content;
    double size;
    int32_t space_after;
  } cases[] = {
      {"<w:latentStyles/>", 11, 2822},
      {"<w:docDefaults/>", 11, 2822},
      {"<w:docDefaults><w:rPrDefault/><w:pPrDefault/></w:docDefaults>", 11, 0},
      {"<w:docDefaults><w:pPrDefault/></w:docDefaults>", 11, 0},
      {"<w:docDefaults><w:pPrDefault><w:pPr/></w:pPrDefault></w:docDefaults>", 11, 0},
      {R"(<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val="24"/></w:rPr></w:rPrDefault></w:docDefaults>)", 12, 2822},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    const auto original = OpenStyles(c.content);
    for (const auto& document : {original, original->pclCopieSimple(error_), Reopen(*original)}) {
      const CPartieDocxStyles& styles = StylesOf(*document);
      EXPECT_EQ(FindElement(styles, kRPr)->As<CElementDocxRPr>()->dGetTaille(), c.size);
      EXPECT_EQ(FindElement(styles, kPPr)->As<CElementDocxPPr>()->nGetEspaceApres(), c.space_after);
      // The saved text must equal the input exactly, so an empty element also has to stay empty.
      EXPECT_EQ(SavedStyles(*document), c.content);
    }
  }
}

TEST_F(DocxStyles, MadeUpDefaultsAreSavedOnceChanged) {
  const auto document = OpenStyles("<w:docDefaults><w:pPrDefault/></w:docDefaults>");
  CPartieDocxStyles& styles = StylesOf(*document);
  // 1000 units are 56.7 twips, written as 57. The exact comparison that follows also shows that
  // changing the paragraph defaults leaves the made-up run defaults out of the file.
  FindElement(styles, kPPr)->As<CElementDocxPPr>()->SetEspaceApres(1000);
  EXPECT_EQ(SavedStyles(*document), R"(<w:docDefaults><w:pPrDefault><w:pPr><w:spacing w:after="57"/></w:pPr>)"
                                    R"(</w:pPrDefault></w:docDefaults>)");

  // Changing one run property saves the other made-up ones with it, which is why rFonts appears
  // although only the size was set.
  FindElement(styles, kRPr)->As<CElementDocxRPr>()->SetTaille(12);
  EXPECT_TRUE(SavedStyles(*document).starts_with(R"(<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts )"));
  EXPECT_NE(SavedStyles(*document).find(R"(<w:sz w:val="24"/>)"), std::string::npos);
}

TEST_F(DocxStyles, TheLastOfAnIdAndTheFirstDefaultWin) {
  // The first style writes its type as Table with a capital, which is not recognised and so counts
  // as paragraph. The second and third state no type and are paragraph styles too.
  const auto original = OpenStyles(R"(<w:style w:type="Table" w:styleId="A" w:default="0"/>)"
                                   R"(<w:style w:styleId="A" w:default="true"><w:basedOn w:val=""/></w:style>)"
                                   R"(<w:style w:styleId="B" w:default="1"><w:basedOn w:val="A"/></w:style>)"
                                   R"(<w:style w:type="table" w:default="1"/>)");
  for (const auto& document : {original, original->pclCopieSimple(error_)}) {
    CPartieDocxStyles& styles = StylesOf(*document);
    const auto style = [&](int index) { return FindElement(styles, kStyle, index); };
    // Two styles share the id A and the later one is found. Ids are case-sensitive, so a finds
    // nothing.
    EXPECT_EQ(styles.FindStyle("A"), style(1));
    EXPECT_EQ(styles.FindStyle("a"), nullptr);
    EXPECT_EQ(styles.FindStyle(""), style(3));
    EXPECT_EQ(styles.FindBaseStyle(*style(2)), style(1));
    EXPECT_EQ(styles.FindBaseStyle(*style(1)), nullptr);
    EXPECT_EQ(styles.TypeOf(*style(0)), StyleType::kParagraph);
    // Both A and B claim to be the paragraph default, and the earlier one wins, the opposite of
    // the rule for ids.
    EXPECT_EQ(styles.FindDefaultStyle(StyleType::kParagraph), style(1));
    EXPECT_EQ(styles.FindDefaultStyle(StyleType::kTable), style(3));
    EXPECT_EQ(styles.FindDefaultStyle(StyleType::kCharacter), nullptr);
  }

  CPartieDocxStyles& styles = StylesOf(*original);
  // Lookups must follow changes to the tree: once the later A is gone, the earlier A answers for
  // the id, and B becomes the paragraph default. This uses the original after the loop, which
  // needs all four styles in place.
  styles.FindStyle("A")->Detach();
  EXPECT_EQ(styles.FindStyle("A"), FindElement(styles, kStyle));
  EXPECT_EQ(styles.FindDefaultStyle(StyleType::kParagraph), styles.FindStyle("B"));
}

// The known children are sorted, so name moves to the front and tblStylePr to the end. The foreign
// x:extra keeps its place right after name, and foreign attributes and the ten-digit rsid come
// through unchanged.
TEST_F(DocxStyles, AStyleIsSavedInSchemaOrderWithAllItHeld) {
  const auto document = OpenStyles(
      R"(<w:style w:styleId="T" w:default="0" x:a="1"><w:tblStylePr w:type="firstRow"><w:rPr/></w:tblStylePr>)"
      R"(<w:rPr/><w:name w:val="T"/><x:extra/><w:rsid w:val="0123456789"/></w:style>)");
  EXPECT_TRUE(SavedStyles(*document).ends_with(
      R"(<w:style w:styleId="T" w:default="0" x:a="1"><w:name w:val="T"/><x:extra/>)"
      R"(<w:rsid w:val="0123456789"/><w:rPr/><w:tblStylePr w:type="firstRow"><w:rPr/></w:tblStylePr></w:style>)"))
      << SavedStyles(*document);
}

}  // namespace
}  // namespace kz
