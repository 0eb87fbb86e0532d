#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "docx/text/paragraph.h"
#include "docx/text/run_content.h"
#include "tests/docx/support/docx_test.h"

namespace kz {

// For the tests of a body's content, which they write in a short form: a tag without prefix is in the w namespace, and
// attribute values are in single quotes.
class ContentTest : public DocxTest {
 protected:
  static std::string Expand(std::string_view short_form);
  // Opens a body that ends with an empty sectPr, and answers its saved form without that one.
  void Load(std::string_view short_form) { document_ = OpenBody(Expand(short_form) + "<w:sectPr/>"); }
  std::string Body() const;

  // What visitors see, in their order.
  std::vector<IParagrapheDocx*> Paragraphs() const;
  std::vector<IParagraphItem*> Items() const;
  IParagrapheDocx& Paragraph(int index) const { return *Paragraphs().at(index); }
  IParagraphItem& Item(int index) const { return *Items().at(index); }
  IContenuRunDocx& Content(int index) const { return *Item(index).vpiGetContenuRun(); }

  Ref<CDocumentDocx> document_;
};

}  // namespace kz
