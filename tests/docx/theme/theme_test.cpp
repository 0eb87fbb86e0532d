#include "docx/theme/theme.h"

#include "tests/docx/support/docx_test.h"

namespace kz {
namespace {

using ThemeTest = DocxTest;

CXChaine Typeface(const CDocumentDocx& document, ThemeFont font) {
  return document.RegisteredPart<CPartieDocxTheme>()->pclGetFontScheme()->pszGetPoliceTheme(font);
}

TEST_F(ThemeTest, ANewDocumentHasTheBuiltInTypefacesEvenAfterSaving) {
  const auto document = Reopen(*NewDocument());
  EXPECT_EQ(Typeface(*document, ThemeFont::kMinorAscii), u"Calibri");
  EXPECT_EQ(Typeface(*document, ThemeFont::kMajorHAnsi), u"Calibri Light");
  EXPECT_EQ(Typeface(*document, ThemeFont::kMinorEastAsia), u"");
}

TEST_F(ThemeTest, EachCodeNamesOneFaceAndTheRestIsKept) {
  constexpr std::string_view kContent =
      R"(<a:themeElements><a:clrScheme name="c"><a:dk1/></a:clrScheme><a:fontScheme name="f"><a:majorFont>)"
      R"(<a:ea typeface="major ea" charset="-122"/><a:cs typeface="major cs"/></a:majorFont><x:odd/><a:minorFont>)"
      R"(<a:latin typeface="minor latin"/><a:ea typeface="宋体"/><a:cs typeface="minor cs"/></a:minorFont>)"
      R"(</a:fontScheme></a:themeElements><a:objectDefaults/>)";
  const auto document = Open(TestPackage().Part(ETypeNoeudDocx::kThemePart, kContent));

  const std::u16string_view expected[] = {u"",         u"major ea",    u"major cs",    u"", u"", u"宋体",
                                          u"minor cs", u"minor latin", u"minor latin", u""};
  for (uint32_t code = 0; code < std::size(expected); ++code) {
    EXPECT_EQ(Typeface(*document, ThemeFont{code}), expected[code]) << code;
  }
  EXPECT_EQ(ContentOf(SavedEntry(*document, "word/theme.xml"), "a:theme"), kContent);
}

}  // namespace
}  // namespace kz
