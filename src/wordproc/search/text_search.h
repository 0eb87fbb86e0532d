#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "wordproc/text/paragraph_index.h"
#include "wordproc/text/text_span.h"

namespace kz {

// Every occurrence, from left to right, none overlapping another. Both texts are first mapped with the flags of the
// text service.
std::vector<TextSpan> FindOccurrences(IStoryDocx& story, std::u16string_view pattern, uint32_t mapping_flags,
                                      bool whole_word);

// The words that overlap a window, each whole. One that begins where the window ends counts.
std::vector<TextSpan> FindWords(ParagraphIndex& index, TextSpan window);

}  // namespace kz
