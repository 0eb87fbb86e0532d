#pragma once

#include "docx/document/document.h"
#include "wordproc/context/document_context.h"

namespace kz {

// Inserts the paragraphs of a model as one step, with the lists, images and links that they use. The first joins the
// text before the position, and the last the text after it. The history keeps the model, which nobody may change.
void InsertDocument(IContexteDocument& document, const Ref<CDocumentDocx>& source, int position);

}  // namespace kz
