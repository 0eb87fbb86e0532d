#pragma once

#include <string_view>

namespace kz {

enum class TextPiece { kWord, kSpace, kTab };

// Calls `visit(TextPiece, int first, int last)` for each word, each space and each tab of the text, in order. Only
// U+0020 and U+0009 separate words.
template <class Visit>
void DecoupeTexte(std::u16string_view text, Visit visit) {
  const int length = static_cast<int>(text.size());
  int word_start = 0;
  for (int index = 0; index < length; ++index) {
    if (text[index] != u' ' && text[index] != u'\t') continue;
    if (word_start < index) visit(TextPiece::kWord, word_start, index - 1);
    visit(text[index] == u' ' ? TextPiece::kSpace : TextPiece::kTab, index, index);
    word_start = index + 1;
  }
  if (word_start < length) visit(TextPiece::kWord, word_start, length - 1);
}

}  // namespace kz
