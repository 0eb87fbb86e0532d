/*
 * Checks how a document is divided into sections, and how a page finds its header or footer
 * through them. Most tests build a small body from strings, then compare the saved XML or an
 * Outline, the trace that a visitor leaves. A section ends with the paragraph that holds its
 * sectPr, or with the sectPr of the body itself, yet visitors meet it before its paragraphs.
 */
#include <gtest/gtest.h>

#include <string>

#include "docx/package/relationships.h"
#include "docx/sections/header_footer.h"
#include "docx/sections/section_mark.h"
#include "docx/tree/copy_callback.h"
#include "tests/docx/support/docx_test.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

// Tests tell sections apart by their width in centimetres.
std::string Section(int width) { return "<w:sectPr><w:pgSz w:w='" + std::to_string(width * 567) + "'/></w:sectPr>"; }

// The sectPr sits in the paragraph's properties, which makes this paragraph the last one of its
// section.
std::string ParagraphEnding(const std::string& section) { return "<w:p><w:pPr>" + section + "</w:pPr><w:r/></w:p>"; }

// Each section of a story by its width, and each paragraph as "p".
std::string Outline(IStoryDocx& story) {
  struct Recorder final : IVisiteurNoeudsDocx {
    WalkStep OnSection(IGeometrieSectionDocx& section) override {
      // Integer division drops the fraction, so the default width of 209982 shows as [20], while
      // Section(3), with 1701 twips or 30000 units, shows as [3].
      outline += "[" + std::to_string(section.GetPageSize().width / 10000) + "]";
      return WalkStep::kNext;
    }
    WalkStep OnParagraph(IParagrapheDocx&) override {
      outline += "p";
      return WalkStep::kNext;
    }
    std::string outline;
  } recorder;
  story.vnAccepteVisiteur(recorder);
  return recorder.outline;
}

using DocxSections = DocxTest;

// Paragraphs after the last break get the default section when the body has no sectPr of its own.
// Breaks inside a table cell are met although the cell's paragraphs are not recorded, whereas a
// break inside an sdt is not met at all.
TEST_F(DocxSections, EachIsMetBeforeItsParagraphs) {
  const std::string first = ParagraphEnding(Section(1)), second = ParagraphEnding(Section(2));
  const struct {
    std::string body;
    const char* outline;
  } cases[] = {
      {"<w:p/>" + first + second + "<w:p/>" + Section(3), "[1]pp[2]p[3]p"},
      {first + "<w:p/>", "[1]p[20]p"},
      {"<w:p/>" + Section(1) + "<w:bookmarkEnd/>", "[1]p"},
      {"<w:p/><w:tbl><w:tr><w:tc>" + first + second + "</w:tc></w:tr></w:tbl><w:p/>" + Section(3), "[1]p[2][3]p"},
      {"<w:sdt>" + first + "</w:sdt><w:p/>" + Section(2), "[2]p"},
  };
  for (const auto& c : cases) {
    auto document = OpenBody(c.body);
    EXPECT_EQ(Outline(*document), c.outline);
    // The sections must come out the same after a reload and after a copy, not just on the first
    // read.
    EXPECT_EQ(Outline(*Reopen(*document)), c.outline);
    document = document->pclCopieSimple(error_);
    EXPECT_EQ(Outline(*document), c.outline);
  }
}

TEST_F(DocxSections, ANewOrBareBodyGetsTheDefaultSection) {
  const std::string section =
      R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1417" w:right="1417" w:bottom="1417")"
      R"( w:left="1417" w:header="708" w:footer="708" w:gutter="0"/><w:cols w:space="708"/>)"
      R"(<w:docGrid w:linePitch="360"/></w:sectPr>)";
  const auto bare = OpenBody("<w:p/>");
  for (const auto& document : {NewDocument(), bare, bare->pclCopieSimple(error_)}) {
    EXPECT_EQ(Outline(*document), "[20]p");
  }
  EXPECT_EQ(SavedBody(*NewDocument()), "<w:p/>" + section);
  // Other programs give a file without one a page of their own choosing, so a section made up for the model stays out
  // of the file until it changes.
  for (const auto& document : {bare, bare->pclCopieSimple(error_), Reopen(*bare)}) {
    EXPECT_EQ(SavedBody(*document), "<w:p/>");
  }
  // This comes last because it changes bare, which the loops above need untouched. Setting the
  // size alone brings the made-up section into the file with its default margins: 210000 gives
  // 11907 and 148000 gives 8392.
  SectionsOf(*bare->Content()).front()->SetPageSize({210000, 148000});
  EXPECT_TRUE(SavedBody(*bare).starts_with(R"(<w:p/><w:sectPr><w:pgSz w:w="11907" w:h="8392"/><w:pgMar w:top="1417")"));
}

TEST_F(DocxSections, OneThatLosesItsBreakJoinsTheNext) {
  const auto document = OpenBody("<w:p/>" + ParagraphEnding(Section(1)) + "<w:p/>" + Section(2));
  // Skipping one match gives the second paragraph, the one that carries the break of section 1.
  CElementDocx& ending = *FindElement(*document->Content(), kP, 1);

  struct WithoutParagraph final : IRappelCopieDocx {
    // The comparison is by address, so just this one element is refused, and the copy loses the
    // sectPr inside it as well.
    bool bPeutCopierElement(CNoeudDocx*, CElementDocx& element) override { return &element != refused; }
    CElementDocx* refused = nullptr;
  } filter;
  filter.refused = &ending;
  EXPECT_EQ(Outline(*document->pclCopie(error_, &filter)), "[2]pp");

  // The index has to be read while the element still has its parent, as it is needed below to put
  // the element back in the same place.
  const int index = ending.IndexInParent();
  OwnedElement removed = ending.Detach();
  // With the break gone, the paragraph before it falls into the section that follows, so [1]pp[2]p
  // becomes [2]pp.
  EXPECT_EQ(Outline(*document), "[2]pp");
  EXPECT_EQ(SectionsOf(*document->Content()).size(), 1u);
  document->Content()->Enfants().Insere(std::move(removed), index);
  EXPECT_EQ(Outline(*document), "[1]pp[2]p");
  ending.Detach();
  EXPECT_EQ(Outline(*document), "[2]pp");
}

std::string Header(const std::string& type, const std::string& id) {
  return "<w:headerReference w:type='" + type + "' r:id='" + id + "'/>";
}

// Even pages have a header of their own only when the settings turn evenAndOddHeaders on, and
// first pages only when their own section has titlePg; otherwise both take the default kind. That
// kind is then looked for in the section itself and, failing that, in earlier ones. When a section
// holds two references of one kind the later wins, as b does over a.
TEST_F(DocxSections, APageTakesItsHeaderFromItsSectionOrAnEarlierOne) {
  using enum PageKind;
  const std::string all = Header("default", "a") + Header("even", "e") + Header("first", "f");
  const std::string title = "<w:titlePg/>", even = "<w:evenAndOddHeaders/>";
  const struct {
    std::string first_section, last_section, settings;
    PageKind page;
    const char* header;
  } cases[] = {
      {"", all, even, kOther, "a"},
      {"", all, "", kEven, "a"},
      {"", all, even, kEven, "e"},
      {"", all, "<w:evenAndOddHeaders w:val='0'/>", kEven, "a"},
      {"", all, "", kFirst, "a"},
      {"", all + title, "", kFirst, "f"},
      {"", all + "<w:titlePg w:val='0'/>", "", kFirst, "a"},
      {"", all + "<w:headerReference r:id='b'/>", "", kOther, "b"},
      {all, "", "", kOther, "a"},
      {all, Header("default", "b"), even, kEven, "e"},
      {all + title, Header("default", "b") + title, "", kFirst, "f"},
      // A section's own title page decides which kind of header its first page takes; that kind is then inherited.
      {all, title, "", kFirst, "f"},
      {all + title, "", "", kFirst, "a"},
      // A title page with no first-page header, here or in an earlier section, has none: not the default one.
      {"", Header("default", "b") + title, "", kFirst, "none"},
      {"", "<w:footerReference r:id='a'/>", "", kOther, "none"},
  };
  for (const auto& c : cases) {
    // The three sections put a bare one in the middle, so an inherited header is found only if the
    // search goes back more than one section.
    TestPackage package;
    // The name given to each part is its relationship id, so the id read back below tells which
    // reference was chosen.
    for (const char* name : {"a", "b", "e", "f"}) package.Part(kHeaderPart, "<w:p/>", name);
    package.Part(kSettingsPart, c.settings)
        .Body(ParagraphEnding("<w:sectPr>" + c.first_section + "</w:sectPr>") + ParagraphEnding("<w:sectPr/>") +
              "<w:sectPr>" + c.last_section + "</w:sectPr>");
    const auto document = Open(package);
    const IReferenceEnTetePiedDocx* header = SectionsOf(*document->Content()).back()->vpiGetEntete(c.page);
    EXPECT_EQ(header ? header->Content()->pclGetPartie()->RelationshipId() : "none", c.header) << &c - cases;
  }
}

// A reference to a part of the other kind, or to an id that no part has, is still returned, but
// visiting it yields nothing. The titlePg makes kFirst pick the reference with the missing id
// instead of the default one.
TEST_F(DocxSections, AReferenceVisitsOnlyAPartOfItsKind) {
  const auto document = Open(TestPackage()
                                 .Part(kFooterPart, "<w:p/><w:tbl/><w:p/>", "foot")
                                 .Body("<w:p/><w:sectPr><w:footerReference r:id='foot'/>" + Header("default", "foot") +
                                       Header("first", "missing") + "<w:titlePg/></w:sectPr>"));
  const CElementDocxSectPr& section = *SectionsOf(*document->Content()).front();
  EXPECT_EQ(Outline(*section.vpiGetPied(PageKind::kOther)), "pp");
  EXPECT_EQ(Outline(*section.vpiGetEntete(PageKind::kOther)), "");
  EXPECT_EQ(Outline(*section.vpiGetEntete(PageKind::kFirst)), "");
  // Walking the document does not enter its footer: only the body's own paragraph shows.
  EXPECT_EQ(Outline(*document), "[20]p");
  // A reference of no type is the default one, and stays without a type.
  EXPECT_NE(SavedBody(*document).find(R"(<w:footerReference r:id="foot"/>)"), std::string::npos);
}

TEST_F(DocxSections, ANewHeaderHoldsOneParagraph) {
  const auto document = NewDocument();
  document->MainPart()->AddNewPart(kHeaderPart);
  EXPECT_EQ(ContentOf(SavedEntry(*document, "word/header1.xml"), "w:hdr"), "<w:p><w:pPr/></w:p>");
}

}  // namespace
}  // namespace kz
