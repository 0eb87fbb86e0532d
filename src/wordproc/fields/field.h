#pragma once

#include <optional>
#include <vector>

#include "docx/text/fields.h"
#include "docx/text/run_content.h"
#include "docx/tree/handle.h"
#include "docx/tree/story.h"
#include "wordproc/text/text_span.h"

namespace kz {

// A field of a story. It names elements, whose positions change as the fields before it are refreshed.
struct CChampDocument {
  // Where it began when it was found.
  int start = 0;
  // The end mark, or the element of a simple field.
  NodeHandle<CElementDocx> anchor;
  bool is_simple = false;
  bool has_separate_mark = false;
  CXChaine instruction;
  CXChaine language;
  // The texts of the result that are not empty.
  std::vector<NodeHandle<CElementDocxT>> result;

  bool ReachedResult() const { return is_simple || has_separate_mark; }
};

// The fields that may be refreshed, in order: those that are complete, are not locked, hold no other field and, when
// there is a window, touch it.
std::vector<CChampDocument> CollectFields(IStoryDocx& story, std::optional<TextSpan> window);

}  // namespace kz
