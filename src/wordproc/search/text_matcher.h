#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kz {

// Whether a character ends a word: a space or a punctuation mark, but not "%".
bool bEstSeparateurMot(char16_t character);

// Finds a pattern in plain texts, comparing them as the text service maps them.
class TextMatcher {
 public:
  // Offsets in the text as it was given, which mapping may have shortened.
  struct Match {
    size_t begin;
    size_t end;
  };

  TextMatcher(std::u16string_view pattern, uint32_t mapping_flags, bool whole_word);

  // From left to right, none overlapping another. Both ends of the text are word boundaries.
  std::vector<Match> FindAll(std::u16string_view text);

 private:
  // The text as it is compared. It holds until the next call.
  std::u16string_view KeyOf(std::u16string_view text);
  // The part of the text that gave the pattern at that offset of its key.
  Match SourceOf(size_t key_offset, std::u16string_view text) const;
  bool IsIgnoredAccent(char16_t character) const;
  bool IsBoundary(char16_t character);

  const uint32_t mapping_flags_;
  const bool whole_word_;
  std::u16string pattern_;
  std::u16string key_;
  // For each character of the key, the offset of the one that it comes from.
  std::vector<size_t> origins_;
  // What the text service has answered. A character that it drops maps to 0.
  std::vector<int32_t> mapped_;
  std::unordered_map<char16_t, bool> boundaries_;
};

}  // namespace kz
