#pragma once

#include "docx/document/document.h"
#include "wordproc/context/document_context.h"

namespace kz {

// Inserts the paragraphs, tables and content controls of a model as one step, with the lists, images and links that
// they use. A first paragraph joins the text before the position, and a last one the text after it; a table or a
// content control at either end leaves that text a paragraph of its own. The history keeps the model, which nobody may
// change.
void InsertDocument(IContexteDocument& document, const Ref<CDocumentDocx>& source, int position);

}  // namespace kz
