/*
 * Implements the fixture shared by the engine's tests: loading documents, building pieces of body
 * markup, and reading the result back as text, outline or saved body. Code that reads the model
 * takes the document's lock first. The markup helpers only join strings, so their results can be
 * nested and then passed to a load.
 */
#include "tests/wordproc/support/document_test.h"

#include "component/value/value.h"
#include "wordproc/text/counting.h"

namespace kz {
namespace {

std::u16string_view OutlineOfItem(IParagraphItem& item) {
  // An item without run content is taken for a picture. Apart from text, each item gives exactly
  // one character, which keeps the outline's indices equal to positions.
  const IContenuRunDocx* content = item.vpiGetContenuRun();
  if (!content) return u"@";
  switch (content->vnGetGenre()) {
    case RunContentKind::kText: return content->Text();
    case RunContentKind::kTab: return u"\t";
    case RunContentKind::kBreak:
    case RunContentKind::kCarriageReturn: return u"\n";
    default: return u"-";
  }
}

// Walks the whole story, so that it shows what the tree holds whatever the index believes.
class Outliner final : public CVisiteurDocument {
 public:
  std::u16string outline;

 private:
  WalkStep nDebutParagraphe(IParagrapheDocx& paragraph) override {
    if (bEstNumerote(paragraph)) outline += u'#';
    ForEachItem(paragraph, [this](IParagraphItem& item, int) {
      // A '#' or '|' in the text itself becomes '?', so that it can't pass for a label or a mark.
      // A numbered paragraph with the text "a#" gives "#a?|".
      for (const char16_t unit : OutlineOfItem(item)) outline += unit == u'#' || unit == u'|' ? u'?' : unit;
      return true;
    });
    outline += u'|';
    return WalkStep::kNext;
  }
};

std::string Wrapped(const std::string& tag, std::string_view content) {
  return "<" + tag + ">" + std::string(content) + "</" + tag + ">";
}

}  // namespace

// A check that stops the test could not stand here, as it returns from the function and a
// constructor allows no such return.
DocumentTest::DocumentTest() { EXPECT_TRUE(document_->CreateNewPackage(nullptr)); }

void DocumentTest::Load(const TestPackage& package) {
  EXPECT_TRUE(document_->vbChargeValeur(nullptr, CXValeur::Buffer(package.Bytes()), false, nullptr));
}

void DocumentTest::LoadText(std::u16string_view text) {
  EXPECT_TRUE(document_->vbChargeValeur(nullptr, CXValeur::Text(text), false, nullptr));
  // Cleared after the load, so that a test which counts steps starts from none.
  document_->History().Vide(false);
}

Ref<CDocumentTexte> DocumentTest::DocumentOf(const TestPackage& package) {
  auto document = MakeRef<CDocumentTexte>();
  EXPECT_TRUE(document->vbChargeValeur(nullptr, CXValeur::Buffer(package.Bytes()), false, nullptr));
  return document;
}

IParagrapheDocx& DocumentTest::Paragraph(int number) {
  const CVerrouDocument lock(*document_);
  // The lock ends with the return, so the reference holds only while the paragraph stays in the
  // document. Numbers start at zero and leave out paragraphs in table cells.
  return *document_->Paragraphs().At(number).value().paragraph;
}

std::u16string DocumentTest::TextOf(CDocumentTexte& document) {
  const CVerrouDocument lock(document);
  return std::u16string(document.Model().GetTexteBrut().view());
}

std::u16string DocumentTest::OutlineOf(CDocumentTexte& document) {
  const CVerrouDocument lock(document);
  Outliner outliner;
  document.Model().vnAccepteVisiteur(outliner);
  return outliner.outline;
}

std::string DocumentTest::Body() {
  const CVerrouDocument lock(*document_);
  const std::string body = SavedBody(document_->Model());
  // Without the properties of the last section, when they stand in the body itself.
  const size_t last_section = body.rfind("<w:sectPr");
  // Properties that belong to a paragraph are followed by its closing tag, those of the body are
  // not. So "<w:p/><w:sectPr/>" is cut to "<w:p/>", while a section inside the last paragraph
  // stays in the result.
  const bool in_body = last_section != std::string::npos && body.find("</w:p>", last_section) == std::string::npos &&
                       body.find("</w:tbl>", last_section) == std::string::npos;
  return in_body ? body.substr(0, last_section) : body;
}

std::string DocumentTest::R(std::string_view text, std::string_view properties) {
  // The text goes in as it is, so a caller has to escape characters such as '<' and '&'.
  return Wrapped("w:r", (properties.empty() ? "" : Wrapped("w:rPr", properties)) + Wrapped("w:t", text));
}

std::string DocumentTest::P(std::string_view content, std::string_view properties) {
  // The short form matters to callers who expect a paragraph without any run or property element.
  if (content.empty() && properties.empty()) return "<w:p/>";
  return Wrapped("w:p", (properties.empty() ? "" : Wrapped("w:pPr", properties)) + std::string(content));
}

std::string DocumentTest::Numbered(int level) {
  return R"(<w:numPr><w:ilvl w:val=")" + std::to_string(level) + R"("/><w:numId w:val="1"/></w:numPr>)";
}

std::string DocumentTest::Picture(std::string_view id) {
  // The extent is in units of 360000 to the centimetre, which makes 25400 by 12700 micrometres.
  // The drag tests count on that size.
  return R"(<w:r><w:drawing><wp:inline><wp:extent cx="914400" cy="457200"/><wp:docPr id="1" name="Picture"/>)"
         R"(<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:pic>)"
         R"(<pic:blipFill><a:blip r:embed=")" +
         std::string(id) +
         R"(" cstate="none"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>)";
}

}  // namespace kz
