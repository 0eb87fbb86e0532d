/*
 * Checks the theme fonts, by code through the font scheme and in the saved markup. A new document
 * is saved to see that its built-in typefaces are complete, and a theme from a file is read by
 * code and then compared with its saved form, unknown elements included.
 */
#include "docx/theme/theme.h"

#include <string>
#include <utility>
#include <vector>

#include "tests/docx/support/docx_test.h"

namespace kz {
namespace {

using ThemeTest = DocxTest;

CXChaine Typeface(const CDocumentDocx& document, ThemeFont font) {
  // The document has to have a theme part with a font scheme, since both are dereferenced at once.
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

  // Indexed by the numeric code. Two codes, 7 and 8, share the one minor latin face, and as the
  // major fonts have no a:latin, no code gives one for them.
  const std::u16string_view expected[] = {u"",         u"major ea",    u"major cs",    u"", u"", u"宋体",
                                          u"minor cs", u"minor latin", u"minor latin", u""};
  for (uint32_t code = 0; code < std::size(expected); ++code) {
    EXPECT_EQ(Typeface(*document, ThemeFont{code}), expected[code]) << code;
  }
  EXPECT_EQ(ContentOf(SavedEntry(*document, "word/theme.xml"), "a:theme"), kContent);
}

// The per-script fonts are not read back by anything, so only the saved part shows a lost or crossed row.
TEST_F(ThemeTest, ANewDocumentSavesAFontForEveryScriptInBothLists) {
  using Font = std::pair<std::string, std::string>;
  const std::string saved = SavedEntry(*NewDocument(), "word/theme/theme1.xml");
  const auto fonts = [&](std::string_view list) {
    const std::string content = ContentOf(saved, list);
    std::vector<Font> found;
    // The space in the searched text keeps out longer names that begin alike, and at + 1 moves the
    // search past the tag just handled.
    for (size_t at = content.find("<a:font "); at != content.npos; at = content.find("<a:font ", at + 1)) {
      const auto value = [&](std::string_view name) {
        // The value starts after the name, the equals sign and the quote, hence + 2. The attribute
        // has to be present, or the search runs on into the next font.
        const size_t start = content.find(std::string(name) + "=\"", at) + name.size() + 2;
        return content.substr(start, content.find('"', start) - start);
      };
      found.emplace_back(value("script"), value("typeface"));
    }
    return found;
  };
  const auto major = fonts("a:majorFont");
  const auto minor = fonts("a:minorFont");
  // The sizes have to hold before the loop and the fixed indexes below.
  ASSERT_EQ(major.size(), 30u);
  ASSERT_EQ(minor.size(), major.size());
  for (size_t i = 0; i < major.size(); ++i) EXPECT_EQ(major[i].first, minor[i].first) << i;
  EXPECT_EQ(major.front(), Font("Jpan", "ＭＳ ゴシック"));
  EXPECT_EQ(minor.front(), Font("Jpan", "ＭＳ 明朝"));
  // A row from the middle, with a different face in each list, shows lists that were swapped or
  // shifted.
  EXPECT_EQ(major[10].second, "MoolBoran");
  EXPECT_EQ(minor[10].second, "DaunPenh");
  EXPECT_EQ(minor.back(), Font("Geor", "Sylfaen"));
}

}  // namespace
}  // namespace kz
