/*
 * Reads the same 100 elements into two parts against one shared budget of 150: the first read
 * fits, while the second finds at most 50 left, fails and leaves its part short of 100 children.
 */
#include "docx/tree/xml_reader.h"

#include "tests/docx/support/docx_test.h"

namespace kz {
namespace {

using XmlReaderTest = DocxTest;

TEST_F(XmlReaderTest, StopsWhenThePackageHoldsTooManyElements) {
  const auto document = NewDocument();
  std::string content;
  for (int count = 0; count < 100; ++count) content += "<w:font/>";
  const std::string xml = PartXml(ETypeNoeudDocx::kFontTablePart, content);

  ElementBudget budget{150};
  for (const bool fits : {true, false}) {
    const auto part = CreatePart(*document, ETypeNoeudDocx::kFontTablePart);
    CLecteurXmlDocx reader(*part, error_, budget);
    EXPECT_EQ(reader.Read(xml), fits);
    EXPECT_EQ(part->Children().size() == 100, fits);
  }
}

}  // namespace
}  // namespace kz
