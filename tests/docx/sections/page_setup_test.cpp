/*
 * Checks how page size, margins, orientation, break type and borders are read from a sectPr and
 * written back to it. The section tests open a body through OpenSection, which keeps the document
 * in the fixture, then compare what the getters answer or the XML that SavedSection cuts from a
 * new save. Lengths are in units of which 10000 equal 567 twips, about one centimetre, and are
 * rounded to the nearest whole number in both directions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "docx/sections/section_properties.h"
#include "docx/sections/settings.h"
#include "tests/docx/support/docx_test.h"

namespace kz {
namespace {

class DocxPageSetup : public DocxTest {
 protected:
  // The reference points into document_, so it holds only until the next call replaces that
  // document.
  IGeometrieSectionDocx& OpenSection(const std::string& content) {
    document_ = OpenBody("<w:p/><w:sectPr>" + content + "</w:sectPr>");
    return *FindElement<CElementDocxSectPr>(*document_);
  }
  std::string SavedSection() { return ContentOf(SavedBody(*document_), "w:sectPr"); }

  Ref<CDocumentDocx> document_;
};

TEST_F(DocxPageSetup, ASectionThatStatesNothingIsA4) {
  const IGeometrieSectionDocx& section = OpenSection("<w:type/>");
  // A default width of 11906 twips gives 11906 * 10000 / 567 = 209982. In the same way margins of
  // 1417 give 24991, and 708 gives 12486.8, rounded to 12487.
  EXPECT_EQ(section.GetPageSize(), (Size{209982, 296966}));
  EXPECT_EQ(section.GetAllMargins(), (PageMargins{24991, 24991, 24991, 24991, 12487, 12487, 0}));
  EXPECT_EQ(section.GetOrientation(), PageOrientation::kPortrait);
  EXPECT_EQ(section.vnGetTypeSaut(), SectionBreak::kNextPage);
  EXPECT_EQ(section.vpiGetBordure(BorderSide::kTop), nullptr);
}

TEST_F(DocxPageSetup, ReadsWhatIsStated) {
  const IGeometrieSectionDocx& section = OpenSection(
      "<w:type w:val='oddPage'/><w:pgSz w:w='5670' w:h='1in' w:orient='landscape'/>"
      "<w:pgMar w:top='-567' w:left='1134' w:bottom='1701' w:right='2268' w:header='2835' w:footer='3402'/>"
      "<w:pgBorders><w:left w:val='single' w:space='1'/></w:pgBorders>");
  // A length may carry its own unit: 1in is 1440 twips, hence 25397, while the bare 5670 counts as
  // twips.
  EXPECT_EQ(section.GetPageSize(), (Size{100000, 25397}));
  EXPECT_EQ(section.GetAllMargins(), (PageMargins{-10000, 20000, 30000, 40000, 50000, 60000, 0}));
  // Edges run left, top, right, bottom, whereas PageMargins runs top, left, bottom, right, then
  // header, footer and gutter.
  EXPECT_EQ(section.GetPageMargins(), (Edges{20000, -10000, 40000, 30000}));
  EXPECT_EQ(section.GetOrientation(), PageOrientation::kLandscape);
  EXPECT_EQ(section.vnGetTypeSaut(), SectionBreak::kOddPage);
  EXPECT_NE(section.vpiGetBordure(BorderSide::kLeft), nullptr);
  EXPECT_EQ(section.vpiGetBordure(BorderSide::kBottom), nullptr);
  EXPECT_EQ(section.vpiGetBordure(BorderSide::kBar), nullptr);
  // The gutter reads as 0, and is not written since the file did not state it.
  EXPECT_NE(SavedSection().find(R"(w:footer="3402"/>)"), std::string::npos);
}

TEST_F(DocxPageSetup, WritesLandAtTheirPlaceAndAreUndoneExactly) {
  using enum IPageSetup::Property;
  const std::string reference = R"(<w:headerReference w:type="even"/>)";
  const std::string columns = R"(<w:cols w:space="0"/>)";
  // Some defaults are written by leaving them out: portrait drops the orient attribute, and
  // kNextPage drops the whole type element, foreign attribute included.
  const struct {
    IPageSetup::Property property;
    std::function<void(IPageSetup&)> write;
    std::string before, after;
  } cases[] = {
      {kSize,
       [](auto& s) {
         s.SetPageSize({210000, 297000});
       },
       "", R"(<w:pgSz w:w="11907" w:h="16840"/>)"},
      {kSize,
       [](auto& s) {
         // 1in already reads as 25397, so its text stays as it was and only the height is
         // rewritten.
         s.SetPageSize({25397, 10000});
       },
       R"(<w:pgSz w:w="1in" w:h="2in" w:code="9"/>)", R"(<w:pgSz w:w="1in" w:h="567" w:code="9"/>)"},
      {kOrientation, [](auto& s) { s.SetOrientation(PageOrientation::kLandscape); }, "",
       R"(<w:pgSz w:w="11906" w:h="16838" w:orient="landscape"/>)"},
      {kOrientation, [](auto& s) { s.SetOrientation(PageOrientation::kPortrait); },
       R"(<w:pgSz w:orient="landscape" w:w="1"/>)", R"(<w:pgSz w:w="1"/>)"},
      {kMargins,
       [](auto& s) {
         // The left margin of -10000 is written as 0, while the same value at the top stays
         // negative as -567.
         s.SetPageMargins({-10000, -10000, 20000, 30000});
       },
       "",
       R"(<w:pgMar w:top="-567" w:right="1134" w:bottom="1701" w:left="0" w:header="708" w:footer="708" w:gutter="0"/>)"},
      {kBreak, [](auto& s) { s.vSetTypeSaut(SectionBreak::kContinuous); }, "", R"(<w:type w:val="continuous"/>)"},
      {kBreak, [](auto& s) { s.vSetTypeSaut(SectionBreak::kNextPage); }, R"(<w:type w:val="evenPage" x:a="1"/>)", ""},
  };
  for (const auto& c : cases) {
    IPageSetup& section = OpenSection(reference + c.before + columns);
    // PrepareWrite has to come before the write, since Annule must bring back the earlier XML
    // exactly, down to units and attribute order.
    const auto undo = section.PrepareWrite(c.property);
    c.write(section);
    EXPECT_EQ(SavedSection(), reference + c.after + columns);
    undo->Annule();
    EXPECT_EQ(SavedSection(), reference + c.before + columns);
  }
}

TEST_F(DocxPageSetup, TheDefaultTabIntervalComesFromTheSettings) {
  const auto interval = [](std::string_view settings) {
    return DefaultTabInterval(*Open(TestPackage().Part(ETypeNoeudDocx::kSettingsPart, settings)));
  };
  EXPECT_EQ(interval("<w:zoom/><w:defaultTabStop w:val='567'/>"), 10000);
  EXPECT_EQ(interval("<w:defaultTabStop/>"), 12698);
  EXPECT_EQ(interval(""), 12698);
  EXPECT_EQ(DefaultTabInterval(*NewDocument()), 12698);
}

}  // namespace
}  // namespace kz
