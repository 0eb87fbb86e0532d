/*
 * Checks how character formatting is read, copied, compared and saved. Values are read by two
 * routes, the collected Values() and the base class version that asks the getters one by one, and
 * both must give the same result. The tests then cover inheritance from styles and defaults, fonts
 * and colours that refer to the document theme, and markup that is not understood but must survive
 * saving. Setters write to a run's own properties; where a run has none, they change nothing.
 */
#include "docx/properties/run_format.h"

#include "docx/properties/own_properties.h"
#include "docx/properties/run_properties.h"
#include "tests/docx/support/format_test.h"

namespace kz {
namespace {

using RunFormat = FormatTest;

// Turns the values into a tuple so that they can be compared in one step. The texts are copied
// into strings, so they are compared by content and do not depend on the lifetime of v.
auto Fields(const RunValues& v) {
  return std::tuple(std::u16string(v.font.view()), v.size, v.bold, v.italic, v.capitals, v.small_capitals, v.underline,
                    v.underline_color, v.color, v.highlight, v.vertical_position, v.strike,
                    std::u16string(v.language.view()), v.shading);
}

// Through the getters, one by one.
RunValues EachValue(const IFormatRunDocx& format) { return format.IFormatRunDocx::Values(); }

// The children stand in schema order and the flags are spelt out as 1, exactly as a copy writes
// them, so this text serves both as input and as expected output. w:sz 21 is 10.5 points.
const std::string kEverything =
    R"(<w:rFonts w:ascii="Élan" w:hAnsi="Élan"/><w:b w:val="1"/><w:i w:val="1"/><w:caps w:val="1"/><w:smallCaps w:val="1"/>)"
    R"(<w:strike w:val="1"/><w:color w:val="102030"/><w:sz w:val="21"/><w:highlight w:val="lightGray"/>)"
    R"(<w:u w:val="wave" w:color="FF0000"/><w:vertAlign w:val="subscript"/>)";

TEST_F(RunFormat, ReadsEachPropertyOrItsDefault) {
  Load(P(R(RPr(kEverything + Val("lang", "de-CH"))) + R()));
  const RunValues stated{u"Élan",
                         10.5,
                         true,
                         true,
                         true,
                         true,
                         UnderlineStyle::kWave,
                         Rgb(0xFF, 0, 0),
                         Rgb(0x10, 0x20, 0x30),
                         0xC0C0C0,
                         VerticalPosition::kSubscript,
                         true,
                         u"de-CH",
                         nullptr};
  const RunValues defaults{u"Times New Roman",
                           10,
                           false,
                           false,
                           false,
                           false,
                           UnderlineStyle::kNone,
                           kAutomaticColor,
                           kBlack,
                           kNoColor,
                           VerticalPosition::kBaseline,
                           false,
                           u"",
                           nullptr};
  // EachValue names the base class in its call, which bypasses an override of Values(). Comparing
  // both routes with the same tuple keeps the faster or special version from drifting away from
  // the getters.
  EXPECT_EQ(Fields(EachValue(Text(0))), Fields(stated));
  EXPECT_EQ(Fields(Text(0).Values()), Fields(stated));
  EXPECT_EQ(Fields(EachValue(Text(1))), Fields(defaults));
  EXPECT_EQ(Fields(Text(1).Values()), Fields(defaults));
}

// A language of East Asian or complex-script text only leaves the language of the text to the styles.
TEST_F(RunFormat, TheLanguageIsThatOfTheNearestThatNamesOne) {
  Load(P(R(RPr(R"(<w:lang w:eastAsia="ja-JP" w:bidi="he-IL"/>)")) + R(RPr(Val("lang", "de-CH")))),
       Defaults(R"(<w:lang w:val="fr-FR" w:eastAsia="zh-CN"/>)", ""));
  // The run's own w:lang names no w:val, so it does not end the search, and fr-FR comes from the
  // defaults.
  EXPECT_EQ(Text(0).vsGetLangue().view(), u"fr-FR");
  EXPECT_EQ(Text(0).Values().language.view(), u"fr-FR");
  EXPECT_EQ(Text(1).vsGetLangue().view(), u"de-CH");
  EXPECT_EQ(Text(1).Values().language.view(), u"de-CH");
}

TEST_F(RunFormat, FlagsAreIndependent) {
  for (const std::string flag : {"b", "i", "caps", "smallCaps", "strike"}) {
    Load(P(R(RPr("<w:" + flag + "/>"))));
    for (const RunValues& v : {Text().Values(), EachValue(Text())}) {
      EXPECT_EQ(std::tuple(v.bold, v.italic, v.capitals, v.small_capitals, v.strike),
                std::tuple(flag == "b", flag == "i", flag == "caps", flag == "smallCaps", flag == "strike"));
    }
  }
}

TEST_F(RunFormat, CopyWritesWhatDiffersInSchemaOrder) {
  Load(P(R(RPr(kEverything + Val("lang", "de-CH"))) + R(RPr("<w:ins/><w:rPrChange/>"))));
  EXPECT_FALSE(Text(1).vbFormatEgal(Text(0)));
  // The language de-CH is neither copied nor compared: the formats count as equal afterwards, and
  // the saved run has no w:lang. The new elements go between w:ins and w:rPrChange, where the
  // schema wants them.
  Text(1).vCopieFormat(Text(0));
  EXPECT_TRUE(Text(1).vbFormatEgal(Text(0)));
  EXPECT_TRUE(SavedIn("w:p").ends_with(R(RPr("<w:ins/>" + kEverything + "<w:rPrChange/>")))) << SavedIn("w:p");
}

TEST_F(RunFormat, CopyAndComparisonGoByTheValuesInForce) {
  const std::string shaded = "<w:shd w:val='clear' w:fill='00FF00'/>";
  Load(P(R(RPr(""))) + P(R(RPr(Val("b", "0")))) + P(R()) + P(R(RPr(shaded)) + R(RPr(shaded))),
       Defaults("<w:b/>" + Val("sz", "30"), ""));
  // Both runs end up bold at 15 points through the defaults, so an empty w:rPr and a missing one
  // give the same values.
  EXPECT_TRUE(Text(0).vbFormatEgal(Text(2)));
  // The comparison is not symmetric: a run without properties of its own answers false even when
  // the values agree. The order of the two runs therefore matters to a caller.
  EXPECT_FALSE(Text(2).vbFormatEgal(Text(0))) << "no properties of its own";
  EXPECT_FALSE(Text(0).vbFormatEgal(Text(3)));
  // The two shadings are separate elements with the same content, so they are compared by content
  // and not by address.
  EXPECT_TRUE(Text(3).vbFormatEgal(Text(4)));

  // Only bold differs between the values in force, so only b is written. The size of 15 is the
  // same on both sides and stays inherited.
  Text(0).vCopieFormat(Text(1));
  EXPECT_TRUE(SavedBody(*document_).starts_with(P(R(RPr(Val("b", "0"))))));
}

TEST_F(RunFormat, SettersNeverReachAStyleOrTheDefaults) {
  Load(P(PPr(Val("pStyle", "A")) + R()) + P(R(RPr(kEverything))), Style("paragraph", "A", RPr("<w:i/>")));
  const ZipEntries before = Saved(*document_);
  // None of these has a w:rPr: a run, a mark whose w:pPr lacks one, and a mark without even a
  // w:pPr. Copying a bold format must leave them as they are, and must not reach style A through
  // the lookup.
  for (IFormatRunDocx* format : {&Text(0), &Mark(0), &Mark(1)}) {
    format->vCopieFormat(Text(1));
    EXPECT_FALSE(format->vbGetGras());
    // With no own properties there is nothing to restore, so the undo is null and callers must
    // check it before use.
    EXPECT_EQ(SaveRunProperties(*format->vpclGetElement()), nullptr);
  }
  EXPECT_EQ(Saved(*document_), before);
}

TEST_F(RunFormat, AThemeFontWinsUntilAFontIsSet) {
  const std::string body = P(R(RPr(R"(<w:rFonts w:ascii="Own" w:asciiTheme="majorHAnsi" w:hAnsi="Other"/>)")));
  Load(body);
  EXPECT_EQ(Text().vsGetPolice().view(), u"Own") << "without a theme";

  document_ =
      Open(TestPackage().Body(body).Part(ETypeNoeudDocx::kThemePart,
                                         "<a:themeElements><a:fontScheme><a:majorFont><a:latin "
                                         "typeface='Heading'/></a:majorFont></a:fontScheme></a:themeElements>"));
  EXPECT_EQ(Text().vsGetPolice().view(), u"Heading");
  // Setting a font has to remove the theme reference, or the theme would go on winning over the
  // new name.
  Text().vSetPolice(u"New");
  EXPECT_EQ(SavedIn("w:rPr"), R"(<w:rFonts w:ascii="New" w:hAnsi="New"/>)");
}

// A theme font that the document's theme cannot name gives way to the font named beside it, then to the styles.
TEST_F(RunFormat, AThemeFontTheThemeCannotNameGivesWay) {
  const std::string heading = "<a:majorFont><a:latin typeface='Heading'/></a:majorFont>";
  const std::string body_only = "<a:minorFont><a:latin typeface='Body'/></a:minorFont>";
  const struct {
    const char* theme;  // font scheme, or null for no theme part
    const char* own;
    const char* defaults;
    std::u16string_view font;
  } cases[] = {
      {heading.c_str(), R"(w:ascii="Own" w:asciiTheme="majorHAnsi")", "", u"Heading"},
      {heading.c_str(), R"(w:asciiTheme="majorHAnsi")", R"(w:ascii="Chain")", u"Heading"},
      {nullptr, R"(w:ascii="Own" w:asciiTheme="majorHAnsi")", R"(w:ascii="Chain")", u"Own"},
      {nullptr, R"(w:asciiTheme="majorHAnsi" w:hAnsi="Other")", R"(w:ascii="Chain")", u"Chain"},
      {nullptr, R"(w:asciiTheme="majorHAnsi")", "", u"Times New Roman"},
      {body_only.c_str(), R"(w:ascii="Own" w:asciiTheme="majorHAnsi")", R"(w:asciiTheme="minorHAnsi")", u"Own"},
      {body_only.c_str(), R"(w:asciiTheme="majorHAnsi")", R"(w:asciiTheme="minorHAnsi")", u"Body"},
      {body_only.c_str(), R"(w:asciiTheme="majorHAnsi")", R"(w:ascii="Chain" w:asciiTheme="majorAscii")", u"Chain"},
      {body_only.c_str(), R"(w:asciiTheme="majorHAnsi")", "", u"Times New Roman"},
  };
  for (const auto& c : cases) {
    const std::string own = R"(<w:rFonts )" + std::string(c.own) + "/>";
    TestPackage package;
    package.Body(P(R(RPr(own))))
        .Part(ETypeNoeudDocx::kStylesPart,
              Defaults(*c.defaults ? "<w:rFonts " + std::string(c.defaults) + "/>" : "", ""));
    if (c.theme) {
      package.Part(ETypeNoeudDocx::kThemePart,
                   "<a:themeElements><a:fontScheme>" + std::string(c.theme) + "</a:fontScheme></a:themeElements>");
    }
    document_ = Open(package);
    const std::string row = std::string(c.theme ? "theme, " : "no theme, ") + c.own + " / " + c.defaults;
    EXPECT_EQ(Text().vsGetPolice().view(), c.font) << row;
    EXPECT_EQ(Text().Values().font.view(), c.font) << row;
    // Falling back happens only in the answer; the theme reference is saved as it was read.
    EXPECT_EQ(SavedIn("w:rPr"), own) << row;
  }
}

// Other readers take the font of letters beyond ASCII, such as "é", from the second name.
TEST_F(RunFormat, ASetFontIsThatOfEveryLatinLetter) {
  const struct {
    const char* own;
    const char* saved;
  } cases[] = {
      {R"(<w:rFonts w:hAnsiTheme="minorHAnsi" w:eastAsia="E" w:cs="C"/>)",
       R"(<w:rFonts w:eastAsia="E" w:cs="C" w:ascii="New" w:hAnsi="New"/>)"},
      {R"(<w:rFonts w:ascii="Old" w:hAnsi="Other" w:hint="eastAsia"/>)",
       R"(<w:rFonts w:ascii="New" w:hAnsi="New" w:hint="eastAsia"/>)"},
      {"", R"(<w:rFonts w:ascii="New" w:hAnsi="New"/>)"},
  };
  for (const auto& c : cases) {
    Load(P(R(RPr(c.own))), Defaults(R"(<w:rFonts w:asciiTheme="minorHAnsi" w:hAnsiTheme="minorHAnsi"/>)", ""));
    Text().vSetPolice(u"New");
    EXPECT_EQ(SavedIn("w:rPr"), c.saved) << c.own;
    EXPECT_EQ(Text().vsGetPolice().view(), u"New") << c.own;
    Text().vSetPolice(u"");
    EXPECT_EQ(Text().vsGetPolice().view(), u"Times New Roman") << c.own;
  }
}

TEST_F(RunFormat, AThemeColorIsSavedOnlyWithTheColorThatWasRead) {
  const std::string themed = R"(<w:color w:val="4472C4" w:themeColor="accent1" w:themeShade="BF"/>)";
  Load(P(R(RPr(themed))));
  // The colour read here is the key to the theme: two other colours drop the theme attributes from
  // the saved text, and setting this one again brings both back.
  const Color read = Text().vnGetCouleur();
  Text().vSetCouleur(Rgb(1, 2, 3));
  Text().vSetCouleur(kAutomaticColor);
  EXPECT_EQ(SavedIn("w:rPr"), Val("color", "auto"));
  Text().vSetCouleur(read);
  EXPECT_EQ(SavedIn("w:rPr"), themed);
}

TEST_F(RunFormat, AnUnderlineColorKeepsTheInheritedUnderline) {
  Load(P(R(RPr(""))), Defaults(Val("u", "double"), ""));
  const Ref<IAnnulation> undo = SaveRunProperties(*Text().vpclGetElement());
  // The own w:u needs a style beside the colour, so the inherited double is written with it.
  Text().vSetCouleurSoulignement(Rgb(0, 0, 0xFF));
  // A highlight can only be one of a fixed set of named colours. This one is not among them and is
  // saved as none.
  Text().vSetSurlignage(Rgb(1, 2, 3));
  EXPECT_EQ(SavedIn("w:rPr"), R"(<w:highlight w:val="none"/><w:u w:val="double" w:color="0000FF"/>)");
  undo->Annule();
  EXPECT_EQ(SavedIn("w:r"), "<w:rPr/><w:t>x</w:t>");
}

TEST_F(RunFormat, WhatIsNotUnderstoodIsSavedAsItWas) {
  const std::string odd =
      R"(<w:rFonts w:hint="eastAsia"/><w:b w:val="on" x:why="1"/><x:i><x:deep/></x:i><w:color w:val="auto" w:themeColor="text1"/>)"
      R"(<w:sz w:val="12pt"/><w:u w:val="zigzag"/><w:bdr w:val="single" w:sz="0"/><w:lang w:eastAsia="ja-JP"/>)";
  // The hint alone names no font, so the defaults answer. "on" counts as true, 12pt is a size with
  // its unit, the foreign x:i is not italic, and an unknown underline reads as none. None of this
  // may change the saved text.
  Load(P(R(RPr(odd))), Defaults(R"(<w:rFonts w:ascii="Inherited"/>)", ""));
  for (const RunValues& v : {Text().Values(), EachValue(Text())}) {
    EXPECT_EQ(v.font.view(), u"Inherited");
    EXPECT_EQ(std::tuple(v.bold, v.italic, v.size, v.underline), std::tuple(true, false, 12.0, UnderlineStyle::kNone));
  }
  EXPECT_EQ(SavedIn("w:rPr"), odd);
}

TEST_F(RunFormat, ReadingOrdersTheChildrenAndRespellsTheComplexScriptFont) {
  Load(P(R(RPr(R"(<w:b w:val="0"/><w:rFonts w:ascii="A"/><w:b/><w:rFonts w:csTheme="minorBidi"/>)"))));
  // Of two w:b elements the later one wins. The font still comes from the first w:rFonts, as the
  // second names only a complex-script font.
  EXPECT_TRUE(Text().vbGetGras());
  EXPECT_EQ(Text().vsGetPolice().view(), u"A");
  // Duplicates are kept, and elements of the same name keep their order while the names are
  // sorted; otherwise the wrong w:b could end up last.
  EXPECT_EQ(SavedIn("w:rPr"), R"(<w:rFonts w:ascii="A"/><w:rFonts w:cstheme="minorBidi"/><w:b w:val="0"/><w:b/>)");
}

}  // namespace
}  // namespace kz
