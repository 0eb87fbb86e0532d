/*
 * Checks which source answers when a run, paragraph, list label or table does not state a property
 * itself. The search runs from own properties through list levels and styles, with the styles
 * those are based on, to the document defaults and finally to built-in values. Many tests are
 * tables: the markup of a row is loaded with shared styles and numbering, then read through the
 * ordinary getters. Indents, parts of the spacing and tab stops are resolved piece by piece, so
 * one paragraph can draw on several sources at once. Two tests go the other way and check what
 * setting or removing numbering writes.
 */
#include "docx/properties/resolution.h"

#include <utility>
#include <vector>

#include "docx/codecs/units.h"
#include "docx/properties/own_properties.h"
#include "docx/properties/table_formats.h"
#include "tests/docx/support/format_test.h"

namespace kz {
namespace {

// Adds markup helpers, a typed element lookup and a shared list to the common fixture. The list
// has no level 1, and the test that sets numbering depends on that gap.
class Resolution : public FormatTest {
 protected:
  // w:sz counts half points, so Size(12) writes 24 and a literal 22 elsewhere means 11 points.
  static std::string Size(int points) { return RPr(Val("sz", std::to_string(2 * points))); }
  static std::string NumPr(const std::string& id) { return "<w:numPr>" + Val("numId", id) + "</w:numPr>"; }

  template <class Format>
  Format& FormatOf(ETypeNoeudDocx type, int index) {
    // The index counts elements of the given type from zero. The cast is to a reference, so an
    // element with another format interface throws std::bad_cast instead of giving null.
    return dynamic_cast<Format&>(*FindElement(*document_->MainPart(), type, index));
  }

  // List 1, with levels 0 and 2.
  const std::string numbering_ =
      "<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'>" + PPr("<w:ind w:left='720' w:hanging='360'/>") +
      RPr("<w:b/>") +
      "</w:lvl><w:lvl w:ilvl='2'/></w:abstractNum><w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>";
};

TEST_F(Resolution, ARunTakesTheNearestOfItsSources) {
  const std::string styles =
      Defaults(Val("sz", "22"), "") + "<w:style w:type='paragraph' w:default='1' w:styleId='Normal'>" + Size(12) +
      "</w:style>" + Style("paragraph", "Base", Size(13)) + Style("paragraph", "Derived", Val("basedOn", "Base")) +
      Style("paragraph", "Bare", "") + Style("character", "Big", Size(14)) +
      Style("character", "Bigger", Val("basedOn", "Big")) + Style("character", "Plain", "");
  const auto in = [](const char* style) { return PPr(Val("pStyle", style)); };
  const auto with = [](const char* style) { return RPr(Val("rStyle", style)); };
  // Normal, 12 points, serves only a paragraph that names no style. Bare and even the unknown
  // Missing skip it and end at the defaults, 11. A character style that states no size, Plain,
  // lets the search go on to the paragraph style, 13, while Bigger finds 14 through its base and
  // wins. The size of 16 in the paragraph's own properties belongs to the paragraph mark and does
  // not reach the run. A run inside a hyperlink or a field still finds its paragraph.
  const std::pair<std::string, double> cases[] = {
      {R(), 12},
      {in("Bare") + R(), 11},
      {in("Missing") + R(), 11},
      {in("Derived") + R(), 13},
      {in("Derived") + R(with("Plain")), 13},
      {in("Derived") + R(with("Bigger")), 14},
      {R(RPr(Val("rStyle", "Big") + Val("sz", "30"))), 15},
      {PPr(Size(16)) + R(), 12},
      {in("Base") + "<w:hyperlink>" + R() + "</w:hyperlink>", 13},
      {in("Base") + "<w:fldSimple>" + R() + "</w:fldSimple>", 13},
  };
  for (const auto& [content, size] : cases) {
    Load(P(content), styles);
    EXPECT_EQ(Text().vdGetTaille(), size) << content;
    // The single getter and the collected values must agree on the size.
    EXPECT_EQ(Text().Values().size, size) << content;
  }
}

TEST_F(Resolution, StylesThatLoopAreAllAskedAndThenLeft) {
  std::string styles = Defaults(Val("sz", "22"), Val("jc", "center"));
  // Each style is based on the next, and the last, 8, on style 3, which closes a loop from 3 to 8.
  // Only style 8 states anything, so the search has to pass through all nine before it may stop.
  for (int i = 0; i < 9; ++i) {
    const std::string last = i == 8 ? PPr("<w:ind w:left='720'/>") + RPr("<w:b/>") : "";
    styles += Style("paragraph", std::to_string(i), Val("basedOn", std::to_string(i == 8 ? 3 : i + 1)) + last);
  }
  Load(P(PPr(Val("pStyle", "0")) + R(RPr(Val("rStyle", "Self")))),
       styles + Style("character", "Self", Val("basedOn", "Self")));
  // Bold and the indent are found at the far end of the loop. Size and alignment are stated by no
  // style, so the search must notice the loop, leave it and still ask the defaults. The character
  // style based on itself is the shortest such loop.
  EXPECT_TRUE(Text().vbGetGras());
  EXPECT_EQ(Text().vdGetTaille(), 11);
  EXPECT_EQ(Paragraph().vnGetRetraitGauche(), 12698);
  EXPECT_EQ(Paragraph().vnGetAlignement(), ParagraphAlignment::kCenter);
}

TEST_F(Resolution, IndentsComeOneByOneFromListsAndStyles) {
  const std::string styles = Style("paragraph", "List", PPr(NumPr("1"))) +
                             Style("paragraph", "Indented", PPr("<w:ind w:left='57' w:firstLine='57'/>"));
  // The left and first-line indents are looked up separately: an own left of 0 still leaves the
  // list's -6349 for the first line. A list level ranks above the paragraph style, but the unknown
  // list 7 adds nothing and the style's 1005 shows through. List 0 takes the paragraph out of its
  // style's list and so out of that list's indents. A w:numPr with only a level keeps the list of
  // the style.
  const struct {
    std::string properties;
    int32_t left;
    int32_t first_line;
  } cases[] = {
      {NumPr("1"), 12698, -6349},
      {NumPr("1") + "<w:ind w:left='0'/>", 0, -6349},
      {Val("pStyle", "Indented") + NumPr("1"), 12698, -6349},
      {Val("pStyle", "Indented") + NumPr("7") + "<w:ind w:right='1'/>", 1005, 1005},
      {Val("pStyle", "List"), 12698, -6349},
      {Val("pStyle", "List") + NumPr("0"), 0, 0},
      {Val("pStyle", "List") + "<w:numPr><w:ilvl w:val='0'/></w:numPr>", 12698, -6349},
  };
  for (const auto& c : cases) {
    Load(P(PPr(c.properties)), styles, numbering_);
    EXPECT_EQ(Paragraph().vnGetRetraitGauche(), c.left) << c.properties;
    EXPECT_EQ(Paragraph().vnGetRetraitPremiereLigne(), c.first_line) << c.properties;
  }
  // This reads the paragraph of the last row, whose own w:numPr names no list. The getter answers
  // 0 although the indents came from the style's list, so the order of the rows matters.
  EXPECT_EQ(Paragraph().vpiGetNumerotation()->vnGetNumId(), 0);
}

TEST_F(Resolution, SpaceBeforeAfterAndLineSpacingComeEachFromTheNearestThatStatesIt) {
  const std::string styles =
      Defaults("", "<w:spacing w:after='160' w:line='259' w:lineRule='auto'/>") +
      Style("paragraph", "Tight", PPr("<w:spacing w:after='0'/>")) +
      Style("paragraph", "Exact", Val("basedOn", "Tight") + PPr("<w:spacing w:line='300' w:lineRule='exact'/>"));
  const auto with = [](const char* style, const std::string& spacing) {
    return PPr((style ? Val("pStyle", style) : "") + "<w:spacing " + spacing + "/>");
  };
  const struct {
    std::string properties;
    int32_t before;
    bool before_auto;
    int32_t after;
    LineRule rule;
    float lines;
  } cases[] = {
      {with("Tight", "w:before='120'"), 2116, false, 0, LineRule::kAuto, 259 / 240.0f},
      {with(nullptr, "w:before='120'"), 2116, false, 2822, LineRule::kAuto, 259 / 240.0f},
      {with("Exact", "w:before='120'"), 2116, false, 0, LineRule::kExact, 300 / 240.0f},
      // Each part goes with its flag, its length in lines or its rule.
      {with("Exact", "w:beforeAutospacing='1'"), 0, true, 0, LineRule::kExact, 300 / 240.0f},
      {with(nullptr, "w:afterLines='100'"), 0, false, 0, LineRule::kAuto, 259 / 240.0f},
      {with("Exact", "w:lineRule='atLeast'"), 0, false, 0, LineRule::kAtLeast, 1.0f},
      {with("Exact", ""), 0, false, 0, LineRule::kExact, 300 / 240.0f},
  };
  for (const auto& c : cases) {
    Load(P(c.properties), styles);
    const IFormatParagrapheDocx& format = Paragraph();
    EXPECT_EQ(
        std::tuple(format.vnGetEspaceAvant(), format.vbGetEspaceAvantAuto(), format.vnGetEspaceApres(),
                   format.vbGetEspaceApresAuto(), format.vnGetRegleInterligne(), format.vfGetInterligneMultiple()),
        std::tuple(c.before, c.before_auto, c.after, false, c.rule, c.lines))
        << c.properties;
    // Asked for as a whole, the spacing is still the paragraph's own.
    EXPECT_EQ(WmlResolveProperty({EProprieteParagrapheDocx::kSpacing, *format.vpclGetElement()}),
              OwnParagraphProperties(*format.vpclGetElement()));
  }
}

TEST_F(Resolution, ALabelTakesItsLevelThenTheMarkThenTheStyle) {
  Load(P(PPr(NumPr("1") + RPr(Val("b", "0") + "<w:i/>")) + R()), Defaults(Val("i", "0") + Val("sz", "30"), ""),
       numbering_);
  // Three sources meet in the label: bold from the list level, which outranks the mark's b of 0,
  // italic from the paragraph mark, and size 15 from the defaults.
  const RunValues label = Paragraph().vpiGetNumerotation()->vpiGetFormatLibelle()->Values();
  EXPECT_EQ(std::tuple(label.bold, label.italic, label.size), std::tuple(true, true, 15.0));
  // The influence runs one way: the bold of the level does not reach the paragraph mark.
  EXPECT_EQ(std::tuple(Mark().vbGetGras(), Mark().vbGetItalique()), std::tuple(false, true));
}

TEST_F(Resolution, NumberingIsSetOnlyToALevelThatExists) {
  Load(P(R()), "", numbering_);
  Paragraph().vSetNumerotation(true, 1, 1);
  // Level 1 was asked for but the list has only 0 and 2, and 2 is written. Unlike the setters for
  // indents or spacing, this one creates w:pPr when the paragraph has none.
  EXPECT_EQ(SavedIn("w:p"), PPr("<w:numPr>" + Val("ilvl", "2") + Val("numId", "1") + "</w:numPr>") + R());
  EXPECT_NE(Paragraph().vpiGetNumerotation()->vpiGetDefinitionNiveau(0), nullptr);
  // No list 7 exists, so nothing is numbered, and the earlier numbering is gone as well. A caller
  // must expect null afterwards, even though it asked for numbering.
  Paragraph().vSetNumerotation(true, 7, 0);
  EXPECT_EQ(Paragraph().vpiGetNumerotation(), nullptr);
}

TEST_F(Resolution, AParagraphTakenOutOfItsListLeavesTheListOfItsStyleToo) {
  const std::string styles = Style("paragraph", "List", PPr(NumPr("1")));
  // An own list is simply removed. If the style brings a list, removal alone would let that one
  // through, so list 0 is written instead, and an own level such as 2 goes with the old list.
  const struct {
    std::string properties;
    std::string saved;
  } cases[] = {
      {NumPr("1"), ""},
      {Val("pStyle", "List"), Val("pStyle", "List") + NumPr("0")},
      {Val("pStyle", "List") + "<w:numPr>" + Val("ilvl", "2") + Val("numId", "1") + "</w:numPr>",
       Val("pStyle", "List") + NumPr("0")},
  };
  for (const auto& c : cases) {
    Load(P(PPr(c.properties) + R()), styles, numbering_);
    Paragraph().vSetNumerotation(false, 0, 0);
    const INumerotationDocx* numbering = Paragraph().vpiGetNumerotation();
    // Null and list 0 both mean that the paragraph is in no list, so callers have to accept
    // either.
    EXPECT_EQ(numbering ? numbering->vnGetNumId() : 0, 0) << c.properties;
    EXPECT_EQ(SavedIn("w:pPr"), c.saved) << c.properties;
  }
}

TEST_F(Resolution, TabStopsMergeDownTheChainAndAClearTakesOneAway) {
  const auto tab = [](const std::string& kind, int position) {
    return "<w:tab w:val='" + kind + "' w:pos='" + std::to_string(position) + "'/>";
  };
  const auto tabs = [](const std::string& stops) { return "<w:tabs>" + stops + "</w:tabs>"; };
  // A stop is identified by its position. Derived clears the 9360 of Base and adds 2000, so what
  // it passes on is 2000, 4680 and the 100 of the defaults.
  const std::string styles =
      Defaults("", tabs(tab("left", 100))) +
      Style("paragraph", "Base", PPr(tabs(tab("center", 4680) + tab("right", 9360)))) +
      Style("paragraph", "Derived", Val("basedOn", "Base") + PPr(tabs(tab("clear", 9360) + tab("decimal", 2000)))) +
      Style("paragraph", "Listed", Val("basedOn", "Base") + PPr(NumPr("1")));
  // The level has a stop at 4680, the same position as the centre stop of Base but of another
  // kind, which shows which of the two wins.
  const std::string numbering = "<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'>" +
                                PPr(tabs(tab("left", 720) + tab("right", 4680))) +
                                "</w:lvl></w:abstractNum><w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>";
  // In the row for the derived style, the paragraph clears the 100 of the defaults and states 9360
  // anew, which brings back a stop that Derived had cleared. In the rows with a list, the kind at
  // 4680 is right and not centre, because the level ranks above Base.
  const struct {
    const char* name;
    std::string properties;
    std::vector<std::pair<TabKind, int>> stops;
  } cases[] = {
      {"the defaults alone", "", {{TabKind::kLeft, 100}}},
      // Sorted by position, whatever the order of the file; a clear entry that meets no stop is not one either.
      {"own, out of order",
       tabs(tab("right", 3000) + tab("clear", 50) + tab("bar", 1000)),
       {{TabKind::kLeft, 100}, {TabKind::kBar, 1000}, {TabKind::kRight, 3000}}},
      // The page number's right stop stays when the paragraph clears the centre and adds a stop.
      {"own over the style",
       Val("pStyle", "Base") + tabs(tab("clear", 4680) + tab("left", 1000)),
       {{TabKind::kLeft, 100}, {TabKind::kLeft, 1000}, {TabKind::kRight, 9360}}},
      {"a stop at the same position takes the place of the style's",
       Val("pStyle", "Base") + tabs(tab("left", 4680)),
       {{TabKind::kLeft, 100}, {TabKind::kLeft, 4680}, {TabKind::kRight, 9360}}},
      {"a derived style, then the paragraph",
       Val("pStyle", "Derived") + tabs(tab("clear", 100) + tab("right", 9360)),
       {{TabKind::kDecimal, 2000}, {TabKind::kCenter, 4680}, {TabKind::kRight, 9360}}},
      // A list level comes between its paragraph, or its style, and what lies beyond.
      {"the style's list level",
       Val("pStyle", "Listed"),
       {{TabKind::kLeft, 100}, {TabKind::kLeft, 720}, {TabKind::kRight, 4680}, {TabKind::kRight, 9360}}},
      {"own list level under own stops",
       Val("pStyle", "Base") + NumPr("1") + tabs(tab("clear", 720)),
       {{TabKind::kLeft, 100}, {TabKind::kRight, 4680}, {TabKind::kRight, 9360}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(P(PPr(c.properties)), styles, numbering);
    std::vector<std::pair<TabKind, int>> stops;
    for (const ITabulationDocx* stop : Paragraph().TabStopsInForce()) {
      // Turning the position back into twips lets the rows use the numbers of the markup.
      stops.emplace_back(stop->vnGetGenre(), MicrometresToTwips(stop->vnGetPosition()));
    }
    EXPECT_EQ(stops, c.stops);
  }

  // What an edit by index reaches is still the paragraph's own list, its clear entry included.
  Load(P(PPr(Val("pStyle", "Base") + tabs(tab("clear", 4680) + tab("left", 1000)))), styles);
  // The count and the index see two entries where the merged list for this paragraph has three
  // stops. Index and merged order must not be mixed, since entry 0 here is a clear and no stop at
  // all.
  ASSERT_EQ(Paragraph().vnGetNbTabulations(), 2);
  EXPECT_EQ(Paragraph().vpiGetTabulation(0)->vnGetGenre(), TabKind::kClear);
  Paragraph().vpiGetTabulation(1)->vSetPosition(TwipsToMicrometres(1500));
  EXPECT_EQ(SavedIn("w:tabs"), R"(<w:tab w:val="clear" w:pos="4680"/><w:tab w:val="left" w:pos="1500"/>)");
}

TEST_F(Resolution, WithoutStylesOrOutOfTheTreeOnlyOwnPropertiesCount) {
  document_ = OpenBody(P(PPr(Val("pStyle", "A") + NumPr("1")) + R(RPr(Val("rStyle", "B") + "<w:b/>"))));
  IFormatRunDocx& text = Text();
  IFormatParagrapheDocx& paragraph = Paragraph();
  // Without a styles part the size falls back to the built-in 10 points, and the names of missing
  // styles do no harm.
  EXPECT_EQ(text.vdGetTaille(), 10);
  EXPECT_EQ(paragraph.vpiGetNumerotation()->vpiGetDefinitionNiveau(0), nullptr);

  // The detached element is held to the end of the test because both references are still used
  // afterwards. With no document above it, the run still answers its own bold, and the list adds
  // no indent.
  const OwnedElement detached = paragraph.vpclGetElement()->Detach();
  EXPECT_TRUE(text.Values().bold);
  EXPECT_EQ(paragraph.vnGetRetraitGauche(), 0);
}

TEST_F(Resolution, ATableInheritsBordersAndShadingFromItsStyles) {
  const auto table = [](const std::string& properties) { return "<w:tbl>" + properties + "</w:tbl>"; };
  const auto tbl_pr = [](const std::string& content) { return "<w:tblPr>" + content + "</w:tblPr>"; };
  Load(table(tbl_pr(Val("tblStyle", "Derived") + Val("shd", "pct5"))) + table(tbl_pr("")) + table(""),
       "<w:style w:type='table' w:default='1' w:styleId='Plain'>" + tbl_pr(Val("shd", "solid")) + "</w:style>" +
           Style("table", "Grid", tbl_pr("<w:tblBorders>" + Val("insideV", "double") + "</w:tblBorders>")) +
           Style("table", "Derived", Val("basedOn", "Grid")));
  const auto format = [&](int index) -> auto& { return FormatOf<IFormatTableauDocx>(ETypeNoeudDocx::kTbl, index); };
  // The border is found two styles up, in Grid, while the table's own shading wins over anything
  // inherited.
  EXPECT_EQ(format(0).vpiGetBordure(BorderSide::kInsideVertical)->vnGetStyle(), BorderStyle::kDouble);
  EXPECT_EQ(format(0).vpiGetBordure(BorderSide::kTop), nullptr);
  EXPECT_EQ(format(0).vpiGetOmbrage()->vnGetMotif(), ShadingPattern::kPct5);
  // A table that names no style takes the default table style. The first table names one and gets
  // nothing from the default.
  EXPECT_EQ(format(1).vpiGetOmbrage()->vnGetMotif(), ShadingPattern::kSolid);
  EXPECT_EQ(format(1).vpiGetBordure(BorderSide::kInsideVertical), nullptr);
  // Without w:tblPr the default table style is not asked either, so the shading is null.
  EXPECT_EQ(format(2).vpiGetOmbrage(), nullptr);
}

TEST_F(Resolution, RowsAndCellsAnswerTheirOwnPropertiesOrDefaults) {
  Load(
      "<w:tbl><w:tr><w:trPr><w:trHeight w:val='720'/></w:trPr>"
      "<w:tc><w:tcPr><w:tcW w:w='720'/><w:tcBorders><w:tr2bl w:val='dotted'/></w:tcBorders><w:shd/></w:tcPr></w:tc>"
      "<w:tc><w:tcPr><w:tcW w:w='50%' w:type='pct'/></w:tcPr></w:tc><w:tc/></w:tr>"
      "<w:tr><w:trPr><w:trHeight w:hRule='exact'/></w:trPr></w:tr><w:tr/></w:tbl>");
  const auto height = [&](int index) {
    const auto& row = FormatOf<IFormatLigneDocx>(ETypeNoeudDocx::kTr, index);
    return std::tuple(row.vnGetRegleHauteur(), row.vnGetHauteur());
  };
  // A height without a rule means at least that height, and a rule without a height gives 0. Only
  // a row that states neither is automatic.
  EXPECT_EQ(height(0), std::tuple(HeightRule::kAtLeast, 12698));
  EXPECT_EQ(height(1), std::tuple(HeightRule::kExact, 0));
  EXPECT_EQ(height(2), std::tuple(HeightRule::kAuto, 0));

  const auto values = [&](int index) {
    const auto& cell = FormatOf<IFormatCelluleDocx>(ETypeNoeudDocx::kTc, index);
    return std::tuple(cell.vnGetTypeLargeur(), cell.vnGetLargeur(), cell.vdGetLargeurPourcent(),
                      cell.vpiGetBordure(BorderSide::kTopRightToBottomLeft) != nullptr,
                      cell.vpiGetOmbrage() != nullptr);
  };
  // A width without a type is in twips. The percentage getter reads the same number as fiftieths
  // of a percent, 720 / 50 = 14.4, so callers must look at the type first. An empty w:shd still
  // counts as shading and is not null.
  EXPECT_EQ(values(0), std::tuple(TableWidthType::kDxa, 12698, 14.4, true, true));
  EXPECT_EQ(values(1), std::tuple(TableWidthType::kPct, 0, 0.0, false, false));
  EXPECT_EQ(values(2), std::tuple(TableWidthType::kAuto, 0, 0.0, false, false));
}

}  // namespace
}  // namespace kz
