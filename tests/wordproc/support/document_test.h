#pragma once

#include <string>
#include <string_view>

#include "tests/docx/support/docx_test.h"
#include "wordproc/document/document.h"

namespace kz {

// For the tests of the engine: one document, which starts with one empty paragraph.
class DocumentTest : public DocxTest {
 protected:
  DocumentTest();

  // These load `document_`, and fail the test when that fails.
  void Load(const TestPackage& package);
  void LoadBody(std::string_view content) { Load(TestPackage().Body(content)); }
  // A new document that holds the text, with an empty history.
  void LoadText(std::u16string_view text);
  // Another document.
  static Ref<CDocumentTexte> DocumentOf(const TestPackage& package);

  CEditeurDocument& Editor() { return document_->pclGetEditeur(); }
  CRegistrePositions& Positions() { return document_->pclGetPositions(); }
  TextSpan Caret() { return Positions().Caret().Span(); }
  IParagrapheDocx& Paragraph(int number);

  // The text, with CR LF between paragraphs.
  std::u16string Text() { return TextOf(*document_); }
  static std::u16string TextOf(CDocumentTexte& document);
  // One character for each position: '#' for a label, '@' for a picture, '|' for a mark, and a tab, LF or '-' for the
  // other items.
  std::u16string Outline() { return OutlineOf(*document_); }
  static std::u16string OutlineOf(CDocumentTexte& document);
  // The saved body, without the properties of the last section.
  std::string Body();

  // Pieces of a body. A run is bold with "<w:b/>" as its properties.
  static std::string R(std::string_view text, std::string_view properties = {});
  static std::string P(std::string_view content, std::string_view properties = {});
  // The properties of a paragraph of list 1.
  static std::string Numbered(int level = 0);
  // A run with an inline picture, whose image has that relationship.
  static std::string Picture(std::string_view id);

  Ref<CDocumentTexte> document_ = MakeRef<CDocumentTexte>();
};

}  // namespace kz
