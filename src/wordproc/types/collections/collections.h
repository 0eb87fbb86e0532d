#pragma once

#include "component/object/collection.h"
#include "wordproc/types/objects/document_object.h"
#include "wordproc/types/objects/element_object.h"
#include "wordproc/types/objects/fragment_object.h"
#include "wordproc/types/objects/layout_object.h"
#include "wordproc/types/objects/paragraph_object.h"

// The collections that the document types hand out. Each item is a new object, and an index outside the collection
// answers null. Those of a paragraph or a document are snapshots that count 0 once the document has been emptied; those
// of a fragment follow its range.
namespace kz {

// The elements of a paragraph: its items, its hyperlinks as one element each, and its pictures.
std::vector<ElementEntry> ElementsOf(IParagrapheDocx& paragraph);

}  // namespace kz
