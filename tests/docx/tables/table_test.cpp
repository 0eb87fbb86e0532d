/*
 * Checks how tables are walked, read, copied and saved. A recorder writes the walk down as a
 * string of letters, which is compared for different answers; the other tests open table markup,
 * ask the formats for values, or compare the saved body with what went in.
 */
#include "docx/tables/table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx/tables/table_properties.h"
#include "tests/docx/support/docx_test.h"

namespace kz {
namespace {

using enum WalkStep;
using DocxTables = DocxTest;

// Notes each event as a letter, and enters everything but what one letter stands for.
class TableRecorder final : public IVisiteurNoeudsDocx {
 public:
  TableRecorder(char letter, WalkStep answer) : letter_(letter), answer_(answer) {}

  // A table without w:tblPr has a format too: the nested table below has none and is still noted
  // as T. A "?" would show a missing format.
  WalkStep OnTable(IBlocTableauDocx& table) override { return Note(table.vpiGetFormatTableau() ? 'T' : '?'); }
  WalkStep OnRow(ILigneDocx&) override { return Note('('); }
  WalkStep OnRowEnd(ILigneDocx&) override { return Note(')'); }
  WalkStep OnCell(IBlocTableauDocx& cell) override { return Note(cell.vpiGetFormatCellule() ? 'C' : '?'); }
  WalkStep OnParagraph(IParagrapheDocx&) override { return Note('p'); }

  std::string events;

 private:
  WalkStep Note(char event) {
    events += event;
    return event == letter_ ? answer_ : kEnter;
  }

  char letter_;
  WalkStep answer_;
};

TEST_F(DocxTables, AVisitorEntersSkipsOrStops) {
  const auto document = OpenBody(
      "<w:tbl><w:tblPr/><w:tblGrid/><w:tr><w:tc><w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl><w:p/></w:tc>"
      "<w:tc><w:p/></w:tc></w:tr><w:tr/></w:tbl><w:p/>");
  // kNext passes over the content only: a skipped row still reports its end, giving "()", and a
  // skipped table leaves "Tp", the table and the paragraph after it. kStop ends the walk at once,
  // with no end events for rows that are open, as in "T(C".
  const struct {
    char letter;
    WalkStep answer;
    const char* events;
  } cases[] = {
      {'T', kEnter, "T(CT(Cp)pCp)()p"},
      {'T', kNext, "Tp"},
      {'(', kNext, "T()()p"},
      {'C', kNext, "T(CC)()p"},
      {'T', kStop, "T"},
      {'(', kStop, "T("},
      {'C', kStop, "T(C"},
      {'p', kStop, "T(CT(Cp"},
      {')', kStop, "T(CT(Cp)"},
  };
  for (const auto& c : cases) {
    TableRecorder recorder(c.letter, c.answer);
    document->vnAccepteVisiteur(recorder);
    EXPECT_EQ(recorder.events, c.events);
  }
}

TEST_F(DocxTables, FormatsReadTheProperties) {
  const auto document = Open(
      TestPackage()
          .Part(ETypeNoeudDocx::kStylesPart,
                "<w:style w:type='table' w:styleId='Grid'><w:tblPr><w:tblBorders><w:insideV w:val='double'/>"
                "</w:tblBorders></w:tblPr></w:style>")
          .Body("<w:tbl><w:tblPr><w:tblStyle w:val='Grid'/><w:shd w:val='clear'/></w:tblPr>"
                "<w:tblGrid><w:gridCol w:w='2000'/><w:gridCol w:val='3000'/><w:gridCol/><w:tblGridChange/></w:tblGrid>"
                "<w:tr><w:trPr><w:trHeight w:val='720'/></w:trPr><w:tc><w:tcPr><w:tcW w:w='2500' w:type='pct'/>"
                "<w:tcBorders><w:tr2bl w:val='single'/></w:tcBorders><w:shd/></w:tcPr><w:p/></w:tc></w:tr></w:tbl>"));
  const IFormatTableauDocx& table = *FindElement<CElementDocxTbl>(*document)->vpiGetFormatTableau();
  // The inner border is stated by the style alone, so this value came through w:tblStyle; neither
  // states a top border.
  EXPECT_NE(table.vpiGetBordure(BorderSide::kInsideVertical), nullptr);
  EXPECT_EQ(table.vpiGetBordure(BorderSide::kTop), nullptr);
  EXPECT_NE(table.vpiGetOmbrage(), nullptr);
  // A column gives its width in w:w or in w:val, and 0 with neither; w:tblGridChange counts as no
  // column.
  EXPECT_EQ(FindElement<CElementDocxTblGrid>(*document)->ColumnWidths(), (std::vector<uint32_t>{2000, 3000, 0}));

  const IFormatLigneDocx& row = *FindElement<CElementDocxTr>(*document)->vpiGetFormatLigne();
  EXPECT_EQ(row.vnGetRegleHauteur(), HeightRule::kAtLeast);
  EXPECT_EQ(row.vnGetHauteur(), 12698);

  const IFormatCelluleDocx& cell = *FindElement<CElementDocxTc>(*document)->vpiGetFormatCellule();
  EXPECT_EQ(cell.vnGetTypeLargeur(), TableWidthType::kPct);
  // In this type the width counts in fiftieths of a percent: 2500 / 50 = 50.
  EXPECT_EQ(cell.vdGetLargeurPourcent(), 50);
  EXPECT_NE(cell.vpiGetBordure(BorderSide::kTopRightToBottomLeft), nullptr);
  EXPECT_NE(cell.vpiGetOmbrage(), nullptr);
}

TEST_F(DocxTables, ATableAndItsCopyAreSavedAsRead) {
  // Holds what a rewrite could lose or tidy: unknown names, lengths with units, w:start and w:end
  // for the sides, an odd layout value and a cell wrapped in w:sdt. The closing w:sectPr is there
  // because a body without a section is given one.
  const std::string table =
      R"(<w:tbl><w:tblPr x:a="1"><w:tblW w:w="50%" w:type="pct"/><w:tblInd w:type="dxa"/><x:extra/><w:tblBorders><w:top w:val="single"/>)"
      R"(<w:start w:val="single"/><w:bottom w:val="nil"/><w:end w:val="single"/></w:tblBorders>)"
      R"(<w:tblLayout w:type="odd"/><w:tblCellMar><w:start w:w="1.5mm"/></w:tblCellMar>)"
      R"(<w:tblLook w:firstRow="1"/></w:tblPr><w:tblGrid><w:gridCol w:w="2.5cm"/><w:gridCol w:val="300"/></w:tblGrid>)"
      R"(<w:bookmarkStart w:id="1"/><w:tr><w:tblPrEx><w:jc w:val="center"/></w:tblPrEx>)"
      R"(<w:trPr><w:trHeight w:hRule="exact"/><w:hidden/><w:ins w:id="2"/></w:trPr><w:sdt><w:tc/></w:sdt>)"
      R"(<w:tc><w:tcPr><w:textDirection w:val="btLr"/></w:tcPr><w:p/></w:tc></w:tr></w:tbl><w:sectPr/>)";
  const auto document = OpenBody(table);
  EXPECT_EQ(SavedBody(*document), table);
  EXPECT_EQ(SavedBody(*document->pclCopieSimple(error_)), table);
}

// What a file leaves to its implied values reads as them, and is saved as it was read.
TEST_F(DocxTables, PropertiesAreSavedInOrderWithWhatTheyStated) {
  const auto document = OpenBody(
      "<w:tbl><w:tr><w:tc><w:tcPr><w:vMerge/><w:hMerge/><w:tcW w:w='10'/></w:tcPr><w:p/></w:tc></w:tr></w:tbl>");
  // The cell properties were read in the order vMerge, hMerge, tcW and come out in the order of
  // the schema.
  EXPECT_EQ(ContentOf(SavedBody(*document), "w:tcPr"), R"(<w:tcW w:w="10"/><w:hMerge/><w:vMerge/>)");
  const IFormatCelluleDocx& cell = *FindElement<CElementDocxTc>(*document)->vpiGetFormatCellule();
  // The missing w:type reads as dxa, twentieths of a point, and 10 of them are 0.176 mm, read as
  // 176; the saved w:tcW above still has no type.
  EXPECT_EQ(std::tuple(cell.vnGetTypeLargeur(), cell.vnGetLargeur()), std::tuple(TableWidthType::kDxa, 176));
}

}  // namespace
}  // namespace kz
