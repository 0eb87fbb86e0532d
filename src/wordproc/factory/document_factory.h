/*
 * Declares the maker of documents and their VM values; callers must expect null.
 */
#pragma once

#include "wordproc/api/document.h"

namespace kz {

class CFabriqueDocument final : public IFabriqueDocument {
 public:
  Ref<IDocumentTexte> CreateDocument() override;
  Ref<IValeurObjetVM> CreateDocumentValue(IDocumentTexte* document) override;
};

}  // namespace kz
