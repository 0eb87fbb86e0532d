/*
 * Makes documents and their VM values, and turns a shortage of memory into a null answer.
 */
#include "wordproc/factory/document_factory.h"

#include <new>

#include "wordproc/document/document.h"
#include "wordproc/types/objects/document_object.h"

namespace kz {

// The try spans the whole body; exceptions of other types still reach the caller.
Ref<IDocumentTexte> CFabriqueDocument::CreateDocument() try {
  return MakeRef<CDocumentTexte>();
} catch (const std::bad_alloc&) {
  return nullptr;
}

Ref<IValeurObjetVM> CFabriqueDocument::CreateDocumentValue(IDocumentTexte* document) try {
  return MakeRef<CDocument>(document);
} catch (const std::bad_alloc&) {
  return nullptr;
}

}  // namespace kz
