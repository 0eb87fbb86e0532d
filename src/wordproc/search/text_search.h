#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "wordproc/text/paragraph_index.h"
#include "wordproc/text/text_span.h"

namespace kz {

// Every occurrence, from left to right, none overlapping another. Both texts are first mapped with the flags of the
// text service. An occurrence runs across runs, hyperlinks, field marks and soft hyphens, and across nothing else that
// takes a position.
std::vector<TextSpan> FindOccurrences(IStoryDocx& story, std::u16string_view pattern, uint32_t mapping_flags,
                                      bool whole_word);

// The words that overlap a window, each whole. A word ends at a space, at a tab and with its text item. One that begins
// where the window ends counts, unless its item begins there too.
std::vector<TextSpan> FindWords(ParagraphIndex& index, TextSpan window);

}  // namespace kz
