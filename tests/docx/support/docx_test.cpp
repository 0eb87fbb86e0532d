/*
 * Gives the document tests their common steps: opening, creating and saving a document in memory,
 * cutting an element's content out of XML, and finding an element in the tree. Failures are
 * reported with the text of the error.
 */
#include "tests/docx/support/docx_test.h"

#include <algorithm>

#include "foundation/text/encoding.h"
#include "host/components/standard_components.h"

namespace kz {
namespace {

std::string Describe(const CXError& error) { return Utf16ToUtf8(error.Message() + u" " + error.Detail()); }

CElementDocx* Search(const CNoeudDocx& node, ETypeNoeudDocx type, int& to_skip) {
  for (const OwnedElement& child : node.Children()) {
    // to_skip is shared by the whole recursion and drops only on a match, so matches count in
    // document order: with 1 the second is returned.
    if (child->vnGetType() == type && to_skip-- == 0) return child.get();
    if (CElementDocx* found = Search(*child, type, to_skip)) return found;
  }
  return nullptr;
}

}  // namespace

DocxTest::DocxTest() { host::RegisterStandardComponents(vm_.components()); }

Ref<CDocumentDocx> DocxTest::Open(const CXChaineAnsi& bytes) {
  CXError error;
  auto document = MakeRef<CDocumentDocx>();
  // EXPECT is used because ASSERT cannot return from a function that has a result, so the document
  // is returned even after a failure.
  EXPECT_TRUE(document->bOuvreMemoire(bytes, error) && !error.IsRaised()) << Describe(error);
  return document;
}

Ref<CDocumentDocx> DocxTest::NewDocument() {
  CXError error;
  auto document = MakeRef<CDocumentDocx>();
  EXPECT_TRUE(document->WmlCreateNewPackage(error)) << Describe(error);
  return document;
}

ZipEntries DocxTest::Saved(CDocumentDocx& document) {
  CXError error;
  CXChaineAnsi bytes;
  EXPECT_TRUE(document.bSauveMemoire(bytes, error) && !error.IsRaised()) << Describe(error);
  return Unzip(bytes);
}

std::string DocxTest::ContentOf(std::string_view xml, std::string_view tag) {
  const std::string opening = "<" + std::string(tag);
  // Requiring > or a space after the name keeps w:p from matching w:pPr. If neither is found, min
  // yields npos and the result is empty.
  const size_t start = std::min(xml.find(opening + ">"), xml.find(opening + " "));
  // Taking the last closing tag keeps nested elements of the same name inside the result.
  const size_t end = xml.rfind("</" + std::string(tag) + ">");
  if (start == xml.npos || end == xml.npos) return {};
  const size_t first = xml.find('>', start) + 1;
  return std::string(xml.substr(first, end - first));
}

CElementDocx* DocxTest::FindElement(const CNoeudDocx& root, ETypeNoeudDocx type, int skipped) {
  return Search(root, type, skipped);
}

}  // namespace kz
