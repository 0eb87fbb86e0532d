// A document whose parts come from the input, opened, laid out on a fixed-metrics surface and saved. The selector
// says which part the rest of the input replaces in a small package; the last choice is a whole package.

#include "wordproc/document/document.h"

#include "component/value/value.h"
#include "fuzz/support/documents.h"
#include "fuzz/support/fuzzer.h"
#include "tests/docx/support/test_image.h"
#include "tests/docx/support/test_package.h"

namespace kz::fuzz {
namespace {

// Both arguments go into the markup unescaped, so the text must already be valid XML content and
// the properties complete elements. The preserve attribute keeps edge spaces, such as the one that
// ends "header ".
std::string Run(std::string_view text, std::string_view properties = {}) {
  return "<w:r><w:rPr>" + std::string(properties) + "</w:rPr><w:t xml:space=\"preserve\">" + std::string(text) +
         "</w:t></w:r>";
}

// The content is markup rather than plain text, so callers wrap words in Run first; kField and
// kPicture are already runs and go in as they are.
std::string Paragraph(std::string_view content, std::string_view properties = {}) {
  return "<w:p><w:pPr>" + std::string(properties) + "</w:pPr>" + std::string(content) + "</w:p>";
}

// The embed id must match the one that Package gives its image, or the picture refers to nothing.
// The extent is in EMU, 914400 to the inch, so the picture is 1 inch wide and half an inch high.
const std::string kPicture =
    R"(<w:r><w:drawing><wp:inline><wp:extent cx="914400" cy="457200"/><wp:docPr id="1" name="Picture"/>)"
    R"(<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:pic>)"
    R"(<pic:blipFill><a:blip r:embed="rId7"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline>)"
    R"(</w:drawing></w:r>)";

// A complex field is spread over runs in a fixed order: begin, instruction, separate, stored
// result, end. The stored "i" is page 1 in the roman format that the instruction asks for.
const std::string kField =
    R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText> PAGE \* roman </w:instrText>)"
    R"(</w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>i</w:t></w:r>)"
    R"(<w:r><w:fldChar w:fldCharType="end"/></w:r>)";

// The names used here are resolved elsewhere: Heading1 in kStyles, numId 1 in kNumbering, and the
// ids "link", "header" and rId7 in the relationships that Package adds. Renaming one side alone
// breaks the link. The section properties must stay last in the body.
std::string Body() {
  return Paragraph(Run("Title", "<w:b/><w:sz w:val=\"36\"/>"),
                   "<w:pStyle w:val=\"Heading1\"/><w:jc w:val=\"center\"/>") +
         Paragraph(Run("first\tsecond", "<w:i/>") + "<w:r><w:tab/><w:t>tab</w:t><w:br/></w:r>" + kField,
                   "<w:tabs><w:tab w:val=\"left\" w:pos=\"2880\"/></w:tabs><w:ind w:left=\"720\" w:hanging=\"360\"/>") +
         Paragraph(Run("one"), "<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr>") +
         Paragraph(Run("two"), "<w:numPr><w:ilvl w:val=\"1\"/><w:numId w:val=\"1\"/></w:numPr>") +
         "<w:tbl><w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"3000\"/></w:tblGrid><w:tr><w:tc>" +
         Paragraph(Run("cell")) + "</w:tc><w:tc>" + Paragraph(kPicture) + "</w:tc></w:tr></w:tbl>" +
         Paragraph("<w:hyperlink r:id=\"link\">" + Run("link") + "</w:hyperlink>") +
         R"(<w:sectPr><w:headerReference w:type="default" r:id="header"/><w:pgSz w:w="11906" w:h="16838"/>)"
         R"(<w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="708" w:footer="708"/>)"
         R"(<w:cols w:space="708"/></w:sectPr>)";
}

// Font sizes are in half-points, so 22 means 11 pt; spacing after is in twentieths of a point, so
// 160 means 8 pt.
const std::string kStyles =
    R"(<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Carlito"/><w:sz w:val="22"/></w:rPr></w:rPrDefault>)"
    R"(<w:pPrDefault><w:pPr><w:spacing w:after="160" w:line="259" w:lineRule="auto"/></w:pPr></w:pPrDefault>)"
    R"(</w:docDefaults><w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>)"
    R"(<w:style w:type="paragraph" w:styleId="Heading1"><w:basedOn w:val="Normal"/><w:next w:val="Normal"/>)"
    R"(<w:pPr><w:keepNext/><w:outlineLvl w:val="0"/></w:pPr><w:rPr><w:b/></w:rPr></w:style>)";

// With these levels, Body's paragraph "one" is labelled "1." and "two", one level down, "1.a)".
// The second level's text contains a bracket followed by a quote, which would end a plain raw
// string, hence the x delimiter on that line.
const std::string kNumbering =
    R"(<w:abstractNum w:abstractNumId="0"><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="decimal"/>)"
    R"(<w:lvlText w:val="%1."/><w:pPr><w:ind w:left="720" w:hanging="360"/></w:pPr></w:lvl><w:lvl w:ilvl="1">)"
    R"x(<w:start w:val="1"/><w:numFmt w:val="lowerLetter"/><w:lvlText w:val="%1.%2)"/></w:lvl></w:abstractNum>)x"
    R"(<w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>)";

// Built from kField during static initialisation, which follows the order of definition within a
// file, so it must stay below kField.
const std::string kHeader = Paragraph(Run("header ") + kField, "<w:jc w:val=\"right\"/>");

// The values serve as indexes into the names in Package and as the selectors in Seeds, so all
// three must keep the same order. kPackage stays last because it has no entry name.
enum class Replaced { kDocument, kStyles, kNumbering, kHeader, kImage, kPackage };
// Must equal the number of enumerators, since the entry point casts a remainder by it straight to
// Replaced.
constexpr int kChoices = 6;

// The package, with one part's bytes in place of its own.
std::string Package(Replaced replaced, std::string_view bytes) {
  TestPackage package;
  package.Body(Body())
      .Part(ETypeNoeudDocx::kStylesPart, kStyles)
      .Part(ETypeNoeudDocx::kNumberingPart, kNumbering)
      .Part(ETypeNoeudDocx::kHeaderPart, kHeader, "header")
      .Image("rId7", "picture.png", TestImage(4, 3))
      .Relate(TestPackage::kMain, "link", RelationshipType("hyperlink"), "https://example.org/", true);
  const char* const names[] = {TestPackage::kMain, "word/styles.xml", "word/numbering.xml", "word/header.xml",
                               "word/media/picture.png"};
  // kPackage would index one past the five names, so it skips the replacement and yields the
  // package untouched, which is how Seeds gets its whole one.
  if (replaced != Replaced::kPackage) package.Entry(names[int(replaced)], std::string(bytes));
  // Copies the bytes out while the local package still exists.
  return std::string(package.Bytes().view());
}

}  // namespace

std::vector<std::string> Seeds() {
  // Each seed is a part taken from this one package, so fuzzing starts from parts that fit the
  // package they are put back into.
  const std::string whole = Package(Replaced::kPackage, {});
  const ZipEntries entries = Unzip(whole);
  return {Tagged(0, entries.at(TestPackage::kMain)),       Tagged(1, entries.at("word/styles.xml")),
          Tagged(2, entries.at("word/numbering.xml")),     Tagged(3, entries.at("word/header.xml")),
          Tagged(4, entries.at("word/media/picture.png")), Tagged(5, whole)};
}

}  // namespace kz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kz;
  const auto [choice, rest] = fuzz::Select(data, size);
  // The remainder picks the part and the quotient feeds the layout argument below: a selector of 8
  // replaces the numbering and passes 8 / 6 * 3 - 1 = 2, while selectors under 6 pass -1.
  const auto replaced = fuzz::Replaced(choice % fuzz::kChoices);
  const std::string bytes = replaced == fuzz::Replaced::kPackage ? std::string(fuzz::AsText(rest))
                                                                 : fuzz::Package(replaced, fuzz::AsText(rest));

  const Ref<CDocumentTexte> document = MakeRef<CDocumentTexte>();
  CXError error;
  // A refused input is an ordinary outcome, not a finding.
  if (!document->vbChargeValeur(nullptr, CXValeur::Buffer(CXChaineAnsi(bytes)), false, &error)) return 0;
  // The selector's high bits may interrupt the first pass.
  fuzz::LayOut(*document, choice / fuzz::kChoices * 3 - 1);
  fuzz::CheckSavedCopy(*document);
  return 0;
}
