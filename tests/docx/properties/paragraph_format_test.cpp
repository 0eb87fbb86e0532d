/*
 * Checks how paragraph formatting is read from WordprocessingML, edited through the format
 * interface and saved again. A test loads small body and style fragments, calls getters or
 * setters, and compares the saved markup as text, so attribute order and spelling count as well as
 * values. Lengths pass through the interface in micrometres but are stored in twips, so a set
 * length comes back rounded: 1000 is saved as 57 and read as 1005. The table of edits serves two
 * tests, one on paragraphs with properties and one on a paragraph without. The last test needs no
 * document and works on a bare properties element.
 */
#include "docx/properties/paragraph_format.h"

#include <cmath>

#include "component/types/frame.h"
#include "docx/properties/own_properties.h"
#include "docx/styles/styles_part.h"
#include "tests/docx/support/format_test.h"

namespace kz {
namespace {

using ParagraphFormat = FormatTest;
using Format = IFormatParagrapheDocx;

TEST_F(ParagraphFormat, ReadsIndentsSpacingAndAlignment) {
  // Units and competing attributes meet in the first paragraph: 6pt is 120 twips, read as 2116,
  // and hanging wins over firstLine, which gives -6349. A line of 360 is reported both as a length
  // and as 360 / 240 = 1.5 lines, even under the atLeast rule. Half an inch, 720 twips, reads as
  // 12698 and not 12700, so expected values must come from the conversion and not from the inch.
  Load(
      P(PPr(
          R"(<w:pageBreakBefore/><w:spacing w:before="6pt" w:after="160" w:afterAutospacing="1" w:line="360" w:lineRule="atLeast"/>)"
          R"(<w:ind w:start="720" w:right="-57" w:hanging="360" w:firstLine="100"/><w:jc w:val="end"/>)")) +
      P(PPr(Val("jc", "distribute"))) + P(PPr(R"(<w:spacing w:line="-300" w:lineRule="auto"/>)")));
  const auto values = [](const Format& f) {
    return std::tuple(f.vnGetRetraitGauche(), f.vnGetRetraitDroit(), f.vnGetRetraitPremiereLigne(),
                      f.vnGetEspaceAvant(), f.vnGetEspaceApres(), f.vbGetEspaceAvantAuto(), f.vbGetEspaceApresAuto(),
                      f.vnGetRegleInterligne(), f.vnGetInterligne(), f.vfGetInterligneMultiple(), f.vnGetAlignement(),
                      f.vbGetSautPageAvant());
  };
  EXPECT_EQ(values(Paragraph(0)), std::tuple(12698, -1005, -6349, 2116, 2822, false, true, LineRule::kAtLeast, 6349,
                                             1.5f, ParagraphAlignment::kRight, true));
  // An alignment without a matching value, here distribute, reads as left. Lengths that are absent
  // read as zero and the line spacing as one line.
  EXPECT_EQ(values(Paragraph(1)),
            std::tuple(0, 0, 0, 0, 0, false, false, LineRule::kAuto, 0, 1.0f, ParagraphAlignment::kLeft, false));
  // Some writers mark a line spacing with a minus sign, which changes nothing of its size. It is saved as it came.
  EXPECT_EQ(std::tuple(Paragraph(2).vnGetInterligne(), Paragraph(2).vfGetInterligneMultiple()),
            std::tuple(5291, 1.25f));
  EXPECT_NE(Saved(*document_)[TestPackage::kMain].find(R"(w:line="-300")"), std::string::npos);
}

// The minus sign is the file's own, so a size written again as it was read keeps it; a new size is written plainly.
TEST_F(ParagraphFormat, AMarkedLineSpacingWrittenAgainAtItsSizeKeepsItsSign) {
  // A stored -300 reads as 5291 micrometres or 1.25 lines, and writing either back works out at
  // 300 again, the size already there, so the sign stays. 2.0 lines is 480, a different size, and
  // gets no sign.
  const struct {
    const char* name;
    void (*apply)(Format&);
    const char* line;
  } cases[] = {
      {"length", [](Format& f) { f.vSetInterligne(f.vnGetInterligne()); }, "-300"},
      {"lines", [](Format& f) { f.vSetInterligneMultiple(f.vfGetInterligneMultiple()); }, "-300"},
      {"new size", [](Format& f) { f.vSetInterligneMultiple(2.0f); }, "480"},
  };
  const std::string marked = R"(<w:spacing w:line="-300" w:lineRule="auto"/>)";
  for (const auto& c : cases) {
    // In the inherited round the paragraph has no spacing of its own, so the setter must create
    // it, and the sign has to come along from the style's value.
    for (const bool inherited : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (inherited ? ", inherited" : ", own"));
      Load(P(PPr(inherited ? Val("pStyle", "S") : marked)), Defaults("", "") + Style("paragraph", "S", PPr(marked)));
      c.apply(Paragraph());
      EXPECT_EQ(SavedIn("w:pPr"),
                (inherited ? Val("pStyle", "S") : "") + R"(<w:spacing w:line=")" + c.line + R"(" w:lineRule="auto"/>)");
    }
  }
}

// One setter call: the content of w:pPr before it, the call, and the exact content expected after
// it. The call is a plain function pointer, so its lambda cannot capture anything.
struct Edit {
  const char* before;
  void (*apply)(Format&);
  const char* after;
};

const Edit kEdits[] = {
    {"", [](Format& f) { f.vSetRetraitPremiereLigne(-500); }, R"(<w:ind w:hanging="28" w:firstLine="0"/>)"},
    {R"(<w:ind w:hanging="9" w:hangingChars="5"/>)", [](Format& f) { f.vSetRetraitPremiereLigne(500); },
     R"(<w:ind w:firstLine="28"/>)"},
    {R"(<w:ind w:start="9" w:leftChars="5" w:rightChars="7"/>)", [](Format& f) { f.vSetRetraitGauche(1000); },
     R"(<w:ind w:rightChars="7" w:left="57"/>)"},
    {"<w:keepNext/><w:rPr/>", [](Format& f) { f.vSetRetraitDroit(-1000); },
     R"(<w:keepNext/><w:ind w:right="-57"/><w:rPr/>)"},
    {"", [](Format& f) { f.vSetEspaceAvant(1000); }, R"(<w:spacing w:before="57"/>)"},
    {"<w:spacing/>", [](Format& f) { f.vSetEspaceApres(0); }, R"(<w:spacing w:after="0"/>)"},
    {"", [](Format& f) { f.vSetInterligneMultiple(1.15f); }, R"(<w:spacing w:line="276"/>)"},
    {"<w:spacing/>", [](Format& f) { f.vSetInterligne(1000); }, R"(<w:spacing w:line="57"/>)"},
    {"<w:spacing/>", [](Format& f) { f.vSetRegleInterligne(LineRule::kExact); },
     R"(<w:spacing w:line="259" w:lineRule="exact"/>)"},
    {"<w:pPrChange/>", [](Format& f) { f.vSetAlignement(ParagraphAlignment::kJustified); },
     R"(<w:jc w:val="both"/><w:pPrChange/>)"},
    {"", [](Format& f) { f.vSetAUnAlignement(true); }, R"(<w:jc w:val="left"/>)"},
    {R"(<w:spacing/><w:ind w:left="1"/>)", [](Format& f) { f.vSetAUnRetrait(false); }, "<w:spacing/>"},
    {R"(<w:spacing/><w:ind w:left="1"/>)", [](Format& f) { f.vSetAUnEspacement(false); }, R"(<w:ind w:left="1"/>)"},
    {"", [](Format& f) { f.vSetOmbrage(true); }, R"(<w:shd w:val="nil" w:color="auto" w:fill="auto"/>)"},
    {R"(<w:shd w:val="solid"/>)", [](Format& f) { f.vSetOmbrage(false); }, ""},
};

TEST_F(ParagraphFormat, SettersWriteOwnPropertiesWhichAreRestoredExactly) {
  for (const Edit& edit : kEdits) {
    Load(P(PPr(edit.before)), Defaults("", R"(<w:spacing w:after="160" w:line="259"/>)"));
    const ZipEntries before = Saved(*document_);
    // The undo has to be taken before the edit. It covers the groups named here, so an edit of
    // another group added to the table needs its element name in this list.
    const auto undo = SaveParagraphProperties(*Paragraph().vpclGetElement(), {"ind", "spacing", "jc", "shd"});
    edit.apply(Paragraph());
    EXPECT_EQ(SavedIn("w:pPr"), edit.after);
    undo->Annule();
    // The whole package is compared, so an undo that left an empty element or a changed attribute
    // order behind would show.
    EXPECT_EQ(Saved(*document_), before) << edit.after;
  }
}

// Automatic spacing overrides the length, in layout as in other readers.
TEST_F(ParagraphFormat, ASetSpaceIsNoLongerAutomatic) {
  const std::string automatic =
      R"(<w:spacing w:before="100" w:beforeAutospacing="1" w:after="100" w:afterAutospacing="1"/>)";
  const struct {
    const char* name;
    std::string own;
    std::string inherited;
  } cases[] = {{"own", PPr(automatic), ""}, {"inherited", PPr(""), automatic}};
  for (const auto& c : cases) {
    Load(P(c.own), Defaults("", c.inherited));
    // Only the space before is set at first, and the space after must still be automatic: the two
    // flags are handled apart.
    Paragraph().vSetEspaceAvant(1000);
    EXPECT_EQ(std::tuple(Paragraph().vnGetEspaceAvant(), Paragraph().vbGetEspaceAvantAuto(),
                         Paragraph().vbGetEspaceApresAuto()),
              std::tuple(1005, false, true))
        << c.name;
    Paragraph().vSetEspaceApres(0);
    EXPECT_EQ(std::tuple(Paragraph().vnGetEspaceApres(), Paragraph().vbGetEspaceApresAuto()), std::tuple(0, false))
        << c.name;
    // The flags are written as 0 and not left out. With the inherited markup, a reader that
    // inherits attribute by attribute would otherwise still find the 1 of the defaults.
    EXPECT_EQ(SavedIn("w:pPr"),
              R"(<w:spacing w:before="57" w:beforeAutospacing="0" w:after="0" w:afterAutospacing="0"/>)")
        << c.name;
  }
}

// A paragraph states only the spacing that was set on it; the rest still comes from its style, as the style changes.
TEST_F(ParagraphFormat, SpacingThatWasNotSetFollowsTheStyle) {
  // In each row the part set on the paragraph keeps its own value and the other two show the
  // style's new ones. The style's 2000 is stored as 113 twips and read as 1993, its 3000 as 170
  // and 2998. The line row writes the rule beside the number, since the two are resolved together.
  const struct {
    const char* name;
    void (*apply)(Format&);
    const char* own;
    std::tuple<int32_t, int32_t, float> after_style_edit;
  } cases[] = {
      {"before", [](Format& f) { f.vSetEspaceAvant(1000); }, R"(<w:spacing w:before="57"/>)", {1005, 2998, 1.5f}},
      {"after", [](Format& f) { f.vSetEspaceApres(0); }, R"(<w:spacing w:after="0"/>)", {1993, 0, 1.5f}},
      {"line",
       [](Format& f) { f.vSetInterligneMultiple(2.0f); },
       R"(<w:spacing w:line="480" w:lineRule="auto"/>)",
       {1993, 2998, 2.0f}},
  };
  const std::string style = PPr(R"(<w:spacing w:before="100" w:after="400" w:line="360" w:lineRule="auto"/>)");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(P(PPr(Val("pStyle", "S"))), Defaults("", "") + Style("paragraph", "S", style));
    c.apply(Paragraph());
    EXPECT_EQ(SavedIn("w:pPr"), Val("pStyle", "S") + c.own);

    // The style is changed after the paragraph. A setter that had copied the whole inherited
    // spacing would be caught here, with the old 100 twips in place of the new 113.
    auto& styled = *document_->RegisteredPart<CPartieDocxStyles>()->FindStyle("S")->FirstChild<CElementDocxPPr>();
    styled.SetEspaceAvant(2000);
    styled.SetEspaceApres(3000);
    styled.SetInterligneMultiple(1.5f);
    const Format& f = Paragraph();
    EXPECT_EQ(std::tuple(f.vnGetEspaceAvant(), f.vnGetEspaceApres(), f.vfGetInterligneMultiple()), c.after_style_edit);
  }
}

TEST_F(ParagraphFormat, WithoutOwnPropertiesNothingIsWrittenOrStated) {
  const std::string groups =
      R"(<w:shd w:val="solid"/><w:spacing w:after="1"/><w:ind w:left="1"/><w:jc w:val="center"/>)";
  Load(P(R()) + P(PPr(groups)), Defaults("", groups));
  const ZipEntries before = Saved(*document_);
  // The first paragraph has no w:pPr, so the setters have nothing to write to and do nothing,
  // without an error. A caller that wants such an edit kept must give the paragraph its properties
  // first.
  for (const Edit& edit : kEdits) edit.apply(Paragraph());
  EXPECT_EQ(Saved(*document_), before);

  // The booleans add up as integers, so 0 means no group is stated and 4 means all are. The
  // defaults state the same groups, yet the first paragraph answers 0: these questions are about
  // own properties and leave inheritance out.
  const auto stated = [](const Format& f) {
    return f.vbAUnRetrait() + f.vbAUnEspacement() + f.vbAUnAlignement() + f.vbAUnOmbrage();
  };
  EXPECT_EQ(stated(Paragraph(0)), 0);
  EXPECT_EQ(stated(Paragraph(1)), 4);
}

TEST_F(ParagraphFormat, SidesAreSpeltAsThePackageSpellsThem) {
  Load(P(PPr(R"(<w:tabs><w:tab w:val="end"/></w:tabs><w:jc w:val="start"/>)")));
  EXPECT_EQ(SavedIn("w:pPr"), R"(<w:tabs><w:tab w:val="right"/></w:tabs><w:jc w:val="left"/>)");

  // Under the strict namespace the spelling turns round: the same setters write start for left and
  // end for right. The namespace of the document decides, not the call.
  const std::string strict(UriOf(XmlNamespace::kWml, true));
  document_ = Open(TestPackage().Entry(
      TestPackage::kMain, "<w:document xmlns:w='" + strict + "'><w:body>" + P(PPr("")) + "</w:body></w:document>"));
  Paragraph().vSetRetraitGauche(1000);
  Paragraph().vSetAlignement(ParagraphAlignment::kRight);
  EXPECT_EQ(SavedIn("w:pPr"), R"(<w:ind w:start="57"/><w:jc w:val="end"/>)");
}

TEST_F(ParagraphFormat, BordersAreReadBySideAndSetFromAFrame) {
  const std::string read =
      R"(<w:pBdr><w:top w:val="single" w:sz="4" w:space="1" w:shadow="1" w:color="FF0000" w:themeColor="accent2"/>)"
      R"(<w:bar w:val="apples" w:sz="4" w:frame="true"/><x:glow/></w:pBdr>)";
  Load(P(PPr(read)));
  const auto values = [&](BorderSide side) {
    const IBordureDocx& b = *Paragraph().vpiGetBordure(side);
    return std::tuple(b.vnGetStyle(), b.vnGetCouleur(), b.vnGetLargeur(), b.vnGetEspace(), b.vbGetOmbre(),
                      b.vbGetCadre());
  };
  // The same w:sz of 4 means two widths. A line is measured in eighths of a point, so 4 is half a
  // point, 176 micrometres; an art border such as apples is measured in whole points, so 4 gives
  // 1410.
  EXPECT_EQ(values(BorderSide::kTop), std::tuple(BorderStyle::kSingle, Rgb(0xFF, 0, 0), 176, 352, true, false));
  EXPECT_EQ(values(BorderSide::kBar), std::tuple(BorderStyle::kApples, kAutomaticColor, 1410, 0, false, true));
  // Null stands both for a side that is not stated and for a diagonal, which paragraph borders do
  // not have, so callers must test the pointer before using it.
  EXPECT_EQ(Paragraph().vpiGetBordure(BorderSide::kLeft), nullptr);
  EXPECT_EQ(Paragraph().vpiGetBordure(BorderSide::kTopLeftToBottomRight), nullptr);

  CCadre frame(&call_);
  frame.SetValeur1(Rgb(0, 0, 0xFF));
  // The thickness is in millimetres: 0.5 is about 11.3 eighths of a point and is saved as 11.
  frame.Border(CCadre::Side::kTop)->SetThickness(0.5);
  frame.Border(CCadre::Side::kTop)->SetStyle(ITraitHote::kStyleDouble);
  frame.Border(CCadre::Side::kLeft)->SetStyle(ITraitHote::kStyleNone);
  frame.Border(CCadre::Side::kBottom)->SetStyle(ITraitHote::kStyleDashed);
  // 99 matches no known line style and is saved as single, so the side still gets a border.
  frame.Border(CCadre::Side::kRight)->SetStyle(99);
  const auto undo = SaveParagraphProperties(*Paragraph().vpclGetElement(), {"pBdr"});
  Paragraph().vSetBorduresDepuisCadre(&frame);
  // Only what the frame states is replaced. The top keeps its space and shadow but loses its theme
  // colour together with the old colour, sides without a thickness get no w:sz, and the bar and
  // the foreign element stay as they were, behind the four sides.
  EXPECT_EQ(
      SavedIn("w:pBdr"),
      R"(<w:top w:val="double" w:sz="11" w:space="1" w:shadow="1" w:color="0000FF"/><w:left w:val="none" w:color="0000FF"/>)"
      R"(<w:bottom w:val="dashed" w:color="0000FF"/><w:right w:val="single" w:color="0000FF"/>)"
      R"(<w:bar w:val="apples" w:sz="4" w:frame="true"/><x:glow/>)");
  undo->Annule();
  EXPECT_EQ(SavedIn("w:pPr"), read);
}

TEST_F(ParagraphFormat, ACopiedShadingLosesOnlyTheThemeOfTheColorThatChanges) {
  Load(
      P(PPr(
          R"(<w:shd w:val="clear" w:color="000000" w:themeColor="text1" w:fill="FFFFFF" w:themeFill="light1" w:themeFillTint="33"/>)")) +
      P(PPr(R"(<w:shd w:val="pct10" w:color="000000" w:fill="00FF00"/>)")));
  IOmbrageDocx& shading = *Paragraph(0).vpiGetOmbrage();
  EXPECT_FALSE(shading.vbEgal(*Paragraph(1).vpiGetOmbrage()));
  // The text colour is 000000 in both, so its theme stays. The fill goes from FFFFFF to 00FF00, so
  // themeFill and its tint must go, or a reader that prefers the theme would still show the old
  // fill.
  shading.vCopieDe(*Paragraph(1).vpiGetOmbrage());
  // Equality goes by pattern and colours: themeColor is now on one side only, and the two still
  // count as equal.
  EXPECT_TRUE(shading.vbEgal(*Paragraph(1).vpiGetOmbrage()));
  EXPECT_TRUE(
      SavedBody(*document_)
          .starts_with(P(PPr(R"(<w:shd w:val="pct10" w:color="000000" w:themeColor="text1" w:fill="00FF00"/>)"))));
}

TEST_F(ParagraphFormat, InheritedTabStopsAreEditedInACopy) {
  Load(P(PPr("")) + P(R()),
       Defaults("", R"(<w:tabs><x:note/><w:tab/><w:tab w:val="center" w:leader="dot" w:pos="720"/></w:tabs>)"));
  const auto values = [&](int paragraph, int index) {
    const ITabulationDocx& stop = *Paragraph(paragraph).vpiGetTabulation(index);
    return std::tuple(stop.vnGetGenre(), stop.vnGetRemplissage(), stop.vnGetPosition());
  };
  // The foreign x:note is not counted, while the empty w:tab is, with unset kind and leader and
  // position 0. The valid indexes are therefore 0 and 1, and 2 gives null.
  ASSERT_EQ(Paragraph().vnGetNbTabulations(), 2);
  EXPECT_EQ(Paragraph().vpiGetTabulation(2), nullptr);
  EXPECT_EQ(values(0, 0), std::tuple(TabKind::kUnset, TabLeader::kUnset, 0));

  // The copy must come before the edit, and the stop must be fetched after it: until then the
  // stops read through this paragraph are those of the defaults.
  CopyInheritedGroup(*Paragraph().vpclGetElement(), EProprieteParagrapheDocx::kTabStops);
  ITabulationDocx& stop = *Paragraph().vpiGetTabulation(1);
  stop.vSetGenre(TabKind::kNum);
  stop.vSetRemplissage(TabLeader::kHeavy);
  stop.vSetPosition(1000);
  EXPECT_EQ(SavedIn("w:tabs"), R"(<x:note/><w:tab/><w:tab w:val="num" w:leader="heavy" w:pos="57"/>)");
  // The second paragraph still reads the stop of the defaults, which shows that the edit stayed in
  // the copy.
  EXPECT_EQ(values(1, 1), std::tuple(TabKind::kCenter, TabLeader::kDot, 12698));
}

// Spacings under the automatic rule are stored in 240ths of a line. What a caller reads, whole or to three decimals,
// must store the same number again, or a plain edit would change the file.
TEST(ParagraphLineSpacing, AStoredSpacingReadAndWrittenAgainKeepsItsNumber) {
  // Cutting to three decimals loses less than 0.001 of a line, or 0.24 of a 240th, so rounding to
  // the nearest still finds the number. For 259 the multiple is 1.07917, cut to 1.079, and 1.079 *
  // 240 = 258.96 gives 259 again. Rounding down in the setter would break this.
  for (int32_t parts = 0; parts <= 20000; ++parts) {
    CElementDocxPPr properties;
    properties.SetInterligne(TwipsToMicrometres(parts));
    const int32_t stored = properties.nGetInterligne();
    const float lines = properties.fGetInterligneMultiple();
    properties.SetInterligneMultiple(lines);
    // An assertion that ends the test at once keeps a broken conversion from printing thousands of
    // failures.
    ASSERT_EQ(properties.nGetInterligne(), stored) << parts;
    properties.SetInterligneMultiple(static_cast<float>(std::trunc(double{lines} * 1000)) / 1000);
    ASSERT_EQ(properties.nGetInterligne(), stored) << parts;
  }
}

}  // namespace
}  // namespace kz
