/*
 * Checks the ownership between a text document and the value that wraps it: both work on one
 * engine, the value keeps it alive, and a value made over nothing gets an engine at its first
 * load.
 */
#include "wordproc/factory/document_factory.h"

#include <gtest/gtest.h>

#include "component/value/value.h"
#include "wordproc/document/document.h"
#include "wordproc/types/objects/document_object.h"

namespace kz {
namespace {

bool LoadText(CDocument& value, std::u16string_view text) {
  CXError error;
  return value.bCharge(nullptr, CXValeur::Text(text), &error);
}

TEST(DocumentFactory, AValueSharesTheDocumentItWraps) {
  const auto factory = MakeRef<CFabriqueDocument>();
  Ref<IDocumentTexte> document = factory->CreateDocument();
  ASSERT_NE(document, nullptr);
  const Ref<IValeurObjetVM> value = factory->CreateDocumentValue(document.get());
  CDocument* const wrapped = CDocument::From(value.get());
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(wrapped->piGetDocumentInterne(), document);

  // What the value loads, the control's document shows, and the other way round.
  ASSERT_TRUE(LoadText(*wrapped, u"shared"));
  EXPECT_EQ(document->vGetTexte(), u"shared");
  document->vpclGetEditeur()->vRemplaceTexte(u"all ", 0, 0);
  EXPECT_EQ(wrapped->Internal()->vGetTexte(), u"all shared");
  // The load through the value counts as an undo step, and the insertion is the second.
  EXPECT_EQ(wrapped->Internal()->History().UndoCount(), 2);

  // The value holds the document when the control lets go of it.
  CDocumentTexte* const engine = document->vpclGetDocument();
  // This drops the control's reference. The raw engine pointer owns nothing, so the reads below
  // depend on the value's own reference.
  document = nullptr;
  EXPECT_EQ(wrapped->Internal(), engine);
  EXPECT_EQ(engine->vGetTexte(), u"all shared");
}

TEST(DocumentFactory, AValueOverNoDocumentMakesItsOwnOnLoad) {
  const auto factory = MakeRef<CFabriqueDocument>();
  const Ref<IValeurObjetVM> value = factory->CreateDocumentValue(nullptr);
  CDocument* const wrapped = CDocument::From(value.get());
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(wrapped->Internal(), nullptr);
  ASSERT_TRUE(LoadText(*wrapped, u"own"));
  ASSERT_NE(wrapped->Internal(), nullptr);
  EXPECT_EQ(wrapped->Internal()->vGetTexte(), u"own");
}

}  // namespace
}  // namespace kz
