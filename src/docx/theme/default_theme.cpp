/*
 * Builds the text of a default Office theme at compile time, as one constant string. Three fixed
 * pieces of XML surround two lists of fonts for single scripts, and both lists are generated from
 * one table. WriteTheme puts the pieces in order and runs twice: first to add up their sizes, then
 * to copy them into an array of exactly that size. The public view at the end looks into that
 * array, so nothing is built or allocated when the program runs. The text has no XML declaration,
 * and XML without one is read as UTF-8 by default, so the literals have to be compiled in that
 * encoding.
 */
#include "docx/theme/default_theme.h"

#include <array>
#include <cstddef>

namespace kz {

namespace {

// Everything before the fonts for single scripts of the major list.
constexpr std::string_view kBeforeMajorScripts = R"(
<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" name="Thème Office">
<a:themeElements>
  <a:clrScheme name="Office">
    <a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1>
    <a:lt1><a:sysClr val="window" lastClr="FFFFFF"/></a:lt1>
    <a:dk2><a:srgbClr val="44546A"/></a:dk2>
    <a:lt2><a:srgbClr val="E7E6E6"/></a:lt2>
    <a:accent1><a:srgbClr val="5B9BD5"/></a:accent1>
    <a:accent2><a:srgbClr val="ED7D31"/></a:accent2>
    <a:accent3><a:srgbClr val="A5A5A5"/></a:accent3>
    <a:accent4><a:srgbClr val="FFC000"/></a:accent4>
    <a:accent5><a:srgbClr val="4472C4"/></a:accent5>
    <a:accent6><a:srgbClr val="70AD47"/></a:accent6>
    <a:hlink><a:srgbClr val="0563C1"/></a:hlink>
    <a:folHlink><a:srgbClr val="954F72"/></a:folHlink>
  </a:clrScheme>
  <a:fontScheme name="Office">
    <a:majorFont>
      <a:latin typeface="Calibri Light" panose="020F0302020204030204"/>
      <a:ea typeface=""/>
      <a:cs typeface=""/>
)";

// From the end of the major list to the fonts for single scripts of the minor list.
constexpr std::string_view kBetweenScripts = R"(    </a:majorFont>
    <a:minorFont>
      <a:latin typeface="Calibri" panose="020F0502020204030204"/>
      <a:ea typeface=""/>
      <a:cs typeface=""/>
)";

// Closes the minor list, then gives the format styles and the end of the part. Shapes pick a fill,
// line or effect style by its place in these lists, so their order matters. The colour phClr is a
// placeholder for the one that the shape's own reference supplies. Line widths are in EMU, 12700
// to a point, so the three lines are 0.5, 1 and 1.5 points wide.
constexpr std::string_view kAfterMinorScripts = R"(    </a:minorFont>
  </a:fontScheme>
  <a:fmtScheme name="Office">
    <a:fillStyleLst>
      <a:solidFill><a:schemeClr val="phClr"/></a:solidFill>
      <a:gradFill rotWithShape="1">
        <a:gsLst>
          <a:gs pos="0"><a:schemeClr val="phClr">
            <a:lumMod val="110000"/><a:satMod val="105000"/><a:tint val="70000"/>
          </a:schemeClr></a:gs>
          <a:gs pos="50000"><a:schemeClr val="phClr">
            <a:lumMod val="105000"/><a:satMod val="105000"/><a:tint val="75000"/>
          </a:schemeClr></a:gs>
          <a:gs pos="100000"><a:schemeClr val="phClr">
            <a:lumMod val="105000"/><a:satMod val="110000"/><a:tint val="80000"/>
          </a:schemeClr></a:gs>
        </a:gsLst>
        <a:lin ang="5400000" scaled="0"/>
      </a:gradFill>
      <a:gradFill rotWithShape="1">
        <a:gsLst>
          <a:gs pos="0"><a:schemeClr val="phClr">
            <a:lumMod val="100000"/><a:satMod val="105000"/><a:tint val="95000"/>
          </a:schemeClr></a:gs>
          <a:gs pos="50000"><a:schemeClr val="phClr">
            <a:lumMod val="100000"/><a:satMod val="110000"/><a:shade val="100000"/>
          </a:schemeClr></a:gs>
          <a:gs pos="100000"><a:schemeClr val="phClr">
            <a:lumMod val="100000"/><a:satMod val="120000"/><a:shade val="80000"/>
          </a:schemeClr></a:gs>
        </a:gsLst>
        <a:lin ang="5400000" scaled="0"/>
      </a:gradFill>
    </a:fillStyleLst>
    <a:lnStyleLst>
      <a:ln w="6350" cap="flat" cmpd="sng" algn="ctr">
        <a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/>
      </a:ln>
      <a:ln w="12700" cap="flat" cmpd="sng" algn="ctr">
        <a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/>
      </a:ln>
      <a:ln w="19050" cap="flat" cmpd="sng" algn="ctr">
        <a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/>
      </a:ln>
    </a:lnStyleLst>
    <a:effectStyleLst>
      <a:effectStyle><a:effectLst/></a:effectStyle>
      <a:effectStyle><a:effectLst/></a:effectStyle>
      <a:effectStyle><a:effectLst>
        <a:outerShdw blurRad="57150" dist="19050" dir="5400000" algn="ctr" rotWithShape="0">
          <a:srgbClr val="000000"><a:alpha val="63000"/></a:srgbClr>
        </a:outerShdw>
      </a:effectLst></a:effectStyle>
    </a:effectStyleLst>
    <a:bgFillStyleLst>
      <a:solidFill><a:schemeClr val="phClr"/></a:solidFill>
      <a:solidFill><a:schemeClr val="phClr"><a:tint val="95000"/><a:satMod val="170000"/></a:schemeClr></a:solidFill>
      <a:gradFill rotWithShape="1">
        <a:gsLst>
          <a:gs pos="0"><a:schemeClr val="phClr">
            <a:lumMod val="100000"/><a:satMod val="150000"/><a:tint val="95000"/>
          </a:schemeClr></a:gs>
          <a:gs pos="50000"><a:schemeClr val="phClr">
            <a:lumMod val="100000"/><a:satMod val="130000"/><a:tint val="100000"/>
          </a:schemeClr></a:gs>
          <a:gs pos="100000"><a:schemeClr val="phClr">
            <a:lumMod val="100000"/><a:satMod val="120000"/><a:shade val="65000"/>
          </a:schemeClr></a:gs>
        </a:gsLst>
        <a:lin ang="5400000" scaled="0"/>
      </a:gradFill>
    </a:bgFillStyleLst>
  </a:fmtScheme>
</a:themeElements>
<a:objectDefaults/>
<a:extraClrSchemeLst/>
<a:extLst><a:ext uri="{05A4C25C-085E-4340-85A3-A5531E510DB2}">
  <thm15:themeFamily xmlns:thm15="http://schemas.microsoft.com/office/thememl/2012/main" name="Office Theme"
      id="{7B1E5C52-3A94-4D0F-9C68-2F41D8A6E093}" vid="{C4D92A17-68EB-4F35-B1A0-5E7390CF24D6}"/>
</a:ext></a:extLst>
</a:theme>)";

// Both lists name a font for the same scripts, in the same order.
struct ScriptFaces {
  // The four-letter code of the script, written as it stands into the script attribute.
  std::string_view script;
  // The face for the major list, which themes use for headings.
  std::string_view major;
  // The face for the minor list, which themes use for body text.
  std::string_view minor;
};

// Each row gives one element in both lists, even where the two faces are the same. The names go
// into attributes without escaping, so one with an ampersand, a less-than sign or a double quote
// would break the XML.
constexpr ScriptFaces kScriptFaces[] = {
    {"Jpan", "ＭＳ ゴシック", "ＭＳ 明朝"},
    {"Hang", "맑은 고딕", "맑은 고딕"},
    {"Hans", "宋体", "宋体"},
    {"Hant", "新細明體", "新細明體"},
    {"Arab", "Times New Roman", "Arial"},
    {"Hebr", "Times New Roman", "Arial"},
    {"Thai", "Angsana New", "Cordia New"},
    {"Ethi", "Nyala", "Nyala"},
    {"Beng", "Vrinda", "Vrinda"},
    {"Gujr", "Shruti", "Shruti"},
    {"Khmr", "MoolBoran", "DaunPenh"},
    {"Knda", "Tunga", "Tunga"},
    {"Guru", "Raavi", "Raavi"},
    {"Cans", "Euphemia", "Euphemia"},
    {"Cher", "Plantagenet Cherokee", "Plantagenet Cherokee"},
    {"Yiii", "Microsoft Yi Baiti", "Microsoft Yi Baiti"},
    {"Tibt", "Microsoft Himalaya", "Microsoft Himalaya"},
    {"Thaa", "MV Boli", "MV Boli"},
    {"Deva", "Mangal", "Mangal"},
    {"Telu", "Gautami", "Gautami"},
    {"Taml", "Latha", "Latha"},
    {"Syrc", "Estrangelo Edessa", "Estrangelo Edessa"},
    {"Orya", "Kalinga", "Kalinga"},
    {"Mlym", "Kartika", "Kartika"},
    {"Laoo", "DokChampa", "DokChampa"},
    {"Sinh", "Iskoola Pota", "Iskoola Pota"},
    {"Mong", "Mongolian Baiti", "Mongolian Baiti"},
    {"Viet", "Times New Roman", "Arial"},
    {"Uigh", "Microsoft Uighur", "Microsoft Uighur"},
    {"Geor", "Sylfaen", "Sylfaen"},
};

// Hands the part text, piece by piece, to `write`.
constexpr void WriteTheme(auto&& write) {
  // The pointer to member chooses the column, so that one loop serves both lists and they cannot
  // differ in scripts or order.
  const auto scripts = [&](std::string_view ScriptFaces::*face) {
    for (const ScriptFaces& row : kScriptFaces) {
      write(R"(      <a:font script=")");
      write(row.script);
      write(R"(" typeface=")");
      write(row.*face);
      // An ordinary literal, unlike those above, because a raw one would keep the backslash and
      // the n instead of ending the line. The row for "Geor" thus comes to 22 + 4 + 12 + 7 + 4 =
      // 49 bytes.
      write("\"/>\n");
    }
  };
  // The order is fixed by the tags: the first piece leaves majorFont open for its scripts, the
  // second closes it and opens minorFont, and the last closes that.
  write(kBeforeMajorScripts);
  scripts(&ScriptFaces::major);
  write(kBetweenScripts);
  scripts(&ScriptFaces::minor);
  write(kAfterMinorScripts);
}

constexpr size_t kThemeSize = [] {
  size_t size = 0;
  // This pass only counts. Sizes are in bytes, not characters: in UTF-8 the two characters of the
  // "Hans" face take 6.
  WriteTheme([&](std::string_view piece) { size += piece.size(); });
  return size;
}();

// The array needs its size as a constant before it can be filled, hence a pass of its own for the
// size. Since both passes go through WriteTheme, a change to a piece or a row needs no number
// adjusted here.
constexpr std::array<char, kThemeSize> kThemeText = [] {
  std::array<char, kThemeSize> text{};
  size_t at = 0;
  WriteTheme([&](std::string_view piece) {
    // The position carries on from piece to piece and ends at kThemeSize. A write past the array
    // would not compile, since this runs as a constant expression.
    for (char c : piece) text[at++] = c;
  });
  return text;
}();

}  // namespace

// The length is passed because the array has no terminating zero; code that needs a C string must
// make a copy. The array has static storage, so the view stays valid for the whole run.
constexpr std::string_view gszThemeParDefaut{kThemeText.data(), kThemeText.size()};

}  // namespace kz
