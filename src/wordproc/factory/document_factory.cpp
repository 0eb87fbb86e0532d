#include "wordproc/factory/document_factory.h"

#include <new>

#include "wordproc/document/document.h"

namespace kz {

Ref<IDocumentTexte> CFabriqueDocument::CreateDocument() try {
  return MakeRef<CDocumentTexte>();
} catch (const std::bad_alloc&) {
  return nullptr;
}

Ref<IValeurObjetVM> CFabriqueDocument::CreateDocumentValue(IDocumentTexte*) { return nullptr; }

}  // namespace kz
