#pragma once

#include "wordproc/context/document_context.h"
#include "wordproc/fields/field.h"
#include "wordproc/fields/result_writer.h"

namespace kz {

// Gives a field its new result, through the story's editor. With `keep_format`, each value takes the place and the
// format of the old one between the same literals; otherwise the whole goes into one new run without format.
void SetFieldResult(IContexteDocument& story, const CChampDocument& field, const CPiecesResultat& pieces,
                    bool keep_format);

}  // namespace kz
