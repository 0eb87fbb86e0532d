#include "wordproc/search/text_search.h"

namespace kz {

std::vector<TextSpan> FindOccurrences(IStoryDocx&, std::u16string_view, uint32_t, bool) { return {}; }

std::vector<TextSpan> FindWords(ParagraphIndex&, TextSpan) { return {}; }

}  // namespace kz
