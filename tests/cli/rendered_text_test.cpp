/*
 * Renders Word documents to PDF with kzhost and reads them back with pdftotext, to check that the
 * pages hold real text and not just shapes. ListDocument writes the XML parts of a one-paragraph
 * list, ZipOf packs them into a docx held in memory, and TextOfRendering saves, renders and
 * extracts it. The tests vary the label's font and code and the script of the text.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/errors/error.h"
#include "foundation/streams/memory_stream.h"
#include "foundation/text/encoding.h"
#include "host/components/zip/zip_archive.h"
#include "tests/cli/support/command_fixture.h"

namespace kz {
namespace {

using testing::HasSubstr;

// Ferme comes before the bytes are read because a zip archive ends with its directory of entries.
// The length is passed with the pointer so that zero bytes do not cut the string.
std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
  CXError error;
  CXFluxMemoire stream;
  host::ZipArchive archive;
  archive.bCreeFlux(error, stream);
  for (const auto& [name, bytes] : entries) archive.bEcritEntree(CXChaineAnsi(bytes), Utf8ToUtf16(name), error);
  archive.Ferme();
  return {reinterpret_cast<const char*>(stream.vpGetDonnees()), static_cast<size_t>(stream.vnTaille())};
}

constexpr const char* kMain = R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")";

// A list of one level whose label is a code of a font of symbols, and a paragraph of it.
std::string ListDocument(const std::string& face, const std::string& label, const std::string& text) {
  // Face, label and text go into the XML as they are, so they must not hold characters such as &
  // or <. The list is found in steps: the paragraph names numId 1, which names abstractNum 0,
  // whose level 0 holds the label.
  const std::string numbering =
      std::string("<w:numbering ") + kMain + R"(><w:abstractNum w:abstractNumId="0"><w:lvl w:ilvl="0">)" +
      R"(<w:start w:val="1"/><w:numFmt w:val="bullet"/><w:lvlText w:val=")" + label + R"("/>)" +
      R"(<w:pPr><w:ind w:left="720" w:hanging="360"/></w:pPr><w:rPr><w:rFonts w:ascii=")" + face + R"(" w:hAnsi=")" +
      face + R"("/></w:rPr></w:lvl></w:abstractNum><w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>)" +
      "</w:numbering>";
  const std::string document =
      std::string("<w:document ") + kMain +
      R"(><w:body><w:p><w:pPr><w:numPr><w:ilvl w:val="0"/><w:numId w:val="1"/></w:numPr></w:pPr>)" +
      R"(<w:r><w:rPr><w:rFonts w:ascii="Carlito" w:hAnsi="Carlito"/></w:rPr><w:t>)" + text +
      "</w:t></w:r></w:p><w:sectPr/></w:body></w:document>";
  const std::string package = "http://schemas.openxmlformats.org/package/2006/";
  const std::string office = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  const std::string types = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
  // The package's relationships lead to document.xml, and the document's own to numbering.xml.
  // Both can use rId1, because an id belongs to its own relationships part.
  return ZipOf({
      {"[Content_Types].xml",
       R"(<Types xmlns=")" + package + R"(content-types"><Default Extension="rels" ContentType=")" +
           "application/vnd.openxmlformats-package.relationships+xml" +
           R"("/><Default Extension="xml" ContentType="application/xml"/>)" +
           R"(<Override PartName="/word/document.xml" ContentType=")" + types + R"(document.main+xml"/>)" +
           R"(<Override PartName="/word/numbering.xml" ContentType=")" + types + R"(numbering+xml"/></Types>)"},
      {"_rels/.rels", R"(<Relationships xmlns=")" + package + R"(relationships"><Relationship Id="rId1" Type=")" +
                          office + R"(officeDocument" Target="word/document.xml"/></Relationships>)"},
      {"word/_rels/document.xml.rels", R"(<Relationships xmlns=")" + package +
                                           R"(relationships"><Relationship Id="rId1" Type=")" + office +
                                           R"(numbering" Target="numbering.xml"/></Relationships>)"},
      {"word/document.xml", document},
      {"word/numbering.xml", numbering},
  });
}

class RenderedTextTest : public CommandTest {
 protected:
  // What a reader of PDF documents finds in the rendered pages.
  std::string TextOfRendering(const std::string& docx) {
    WriteFile("in.docx", docx);
    // One page is expected, so a test's text must be short enough to fit.
    EXPECT_EQ(Output({"doc", "render", "in.docx", "-o", "out.pdf"}), "1\n");
    // 2>&1 puts the tool's own complaints into the text, where a failed match will show them.
    // PathOf is needed since popen runs in the folder of the test program, not in that of kzhost.
    const std::string command = "pdftotext -enc UTF-8 '" + PathOf("out.pdf") + "' - 2>&1";
    // pclose runs only if popen gave a stream; without one the text stays empty.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string text;
    char buffer[4096];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get())) text += buffer;
    return text;
  }
};

// A page gives back the words of the document, ligatures included, and the bullet that its label shows.
TEST_F(RenderedTextTest, APageGivesBackItsWordsAndItsBullet) {
  // The labels are private codes, U+F000 plus the code in the font of symbols, so the PDF has to
  // map each to the ordinary character of the same shape. The sentence has ffi, ff, fi and ti,
  // which a font may draw as one glyph.
  const struct {
    const char* face;
    const char* label;
    const char* shown;
  } cases[] = {
      {"Symbol", "\uF0B7", "•"},
      {"Wingdings", "\uF0D8", "➢"},
      {"Wingdings", "\uF0A7", "▪"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    const std::string text = TextOfRendering(ListDocument(c.face, c.label, "The office staff fit the Section"));
    EXPECT_THAT(text, HasSubstr(c.shown));
    EXPECT_THAT(text, HasSubstr("The office staff fit the Section"));
  }
}

// Text in a script that the document's face lacks comes back whole, over several lines, whether another face draws it
// or none does.
TEST_F(RenderedTextTest, APageGivesBackTextThatItsFaceHasNoGlyphsFor) {
  std::string words;
  for (int repeat = 0; repeat < 12; ++repeat) words += "\u4E2D\u6587\u6BB5\u843D\u3001\u3072\u3089\uD55C\uAE00";
  // These follow 12 times 9 characters. The first two lie beyond U+FFFF and take two units each in
  // UTF-16, so handling the text unit by unit would split them.
  words += "\U00012000\U00012001\uA000";
  std::string text = TextOfRendering(ListDocument("Symbol", "\uF0B7", words));
  // The extracted text breaks where the page wraps. The words hold no space or line break, so
  // dropping both allows one comparison.
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
  EXPECT_THAT(text, HasSubstr(words));
}

}  // namespace
}  // namespace kz
