#pragma once

#include <string>
#include <string_view>

#include "docx/document/document.h"
#include "foundation/errors/error.h"
#include "tests/docx/support/test_package.h"
#include "tests/support/vm_fixture.h"

namespace kz {

// For the tests of documents: the stand-in VM with its components.
class DocxTest : public VmTest {
 protected:
  DocxTest();

  // These fail the test when the document does not open, or does not save, without an error.
  static Ref<CDocumentDocx> Open(const CXChaineAnsi& bytes);
  static Ref<CDocumentDocx> Open(const TestPackage& package) { return Open(package.Bytes()); }
  static Ref<CDocumentDocx> OpenBody(std::string_view content) { return Open(TestPackage().Body(content)); }
  static Ref<CDocumentDocx> NewDocument();
  static Ref<CDocumentDocx> Reopen(CDocumentDocx& document) { return Open(Zip(Saved(document))); }

  static ZipEntries Saved(CDocumentDocx& document);
  // Empty when there is no such entry.
  static std::string SavedEntry(CDocumentDocx& document, const std::string& name) { return Saved(document)[name]; }
  static std::string SavedBody(CDocumentDocx& document) {
    return ContentOf(SavedEntry(document, TestPackage::kMain), "w:body");
  }

  // What lies between the first start tag of that name and the last end tag; empty when there is none.
  static std::string ContentOf(std::string_view xml, std::string_view tag);
  // The first element of that type under a node, in document order, after `skipped` others; null when there is none.
  static CElementDocx* FindElement(const CNoeudDocx& root, ETypeNoeudDocx type, int skipped = 0);
  template <class T>
  static T* FindElement(const CDocumentDocx& document, int skipped = 0) {
    return static_cast<T*>(FindElement(*document.MainPart(), T::kType, skipped));
  }

  CXError error_;
};

}  // namespace kz
