#include "wordproc/search/text_matcher.h"

#include <algorithm>
#include <utility>

#include "foundation/text/text_service.h"

namespace kz {
namespace {

constexpr int32_t kNotAsked = -1;

// The blocks of the accents that are written after their letter.
constexpr std::pair<char16_t, char16_t> kCombiningAccents[] = {
    {0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F}};

}  // namespace

bool bEstSeparateurMot(char16_t character) {
  return character != u'%' && nConvertitCaractere(kMapDropPunctuation, nullptr, character) == 0;
}

TextMatcher::TextMatcher(std::u16string_view pattern, uint32_t mapping_flags, bool whole_word)
    : mapping_flags_(mapping_flags), whole_word_(whole_word) {
  pattern_ = KeyOf(pattern);
}

std::vector<TextMatcher::Match> TextMatcher::FindAll(std::u16string_view text) {
  std::vector<Match> matches;
  if (pattern_.empty()) return matches;
  const std::u16string_view key = KeyOf(text);
  for (size_t offset = key.find(pattern_); offset != key.npos; offset = key.find(pattern_, offset)) {
    const Match match = SourceOf(offset, text);
    const bool accepted = !whole_word_ || ((match.begin == 0 || IsBoundary(text[match.begin - 1])) &&
                                           (match.end == text.size() || IsBoundary(text[match.end])));
    if (accepted) matches.push_back(match);
    offset += accepted ? pattern_.size() : 1;
  }
  return matches;
}

std::u16string_view TextMatcher::KeyOf(std::u16string_view text) {
  if (mapping_flags_ == 0) return text;
  key_.clear();
  origins_.clear();
  for (size_t offset = 0; offset < text.size(); ++offset) {
    const char16_t character = text[offset];
    if (character >= mapped_.size()) mapped_.resize(character + 1, kNotAsked);
    int32_t& mapped = mapped_[character];
    if (mapped == kNotAsked) mapped = IsIgnoredAccent(character) ? 0 : MapCharacter(mapping_flags_, character);
    if (mapped == 0) continue;
    key_ += static_cast<char16_t>(mapped);
    origins_.push_back(offset);
  }
  return key_;
}

TextMatcher::Match TextMatcher::SourceOf(size_t key_offset, std::u16string_view text) const {
  if (mapping_flags_ == 0) return {key_offset, key_offset + pattern_.size()};
  Match match{origins_[key_offset], origins_[key_offset + pattern_.size() - 1] + 1};
  // The last letter takes its accents along, or a replacement would inherit them.
  while (match.end < text.size() && IsIgnoredAccent(text[match.end])) ++match.end;
  return match;
}

bool TextMatcher::IsIgnoredAccent(char16_t character) const {
  const auto holds_it = [character](const auto& block) {
    return character >= block.first && character <= block.second;
  };
  return (mapping_flags_ & kMapStripAccents) && std::ranges::any_of(kCombiningAccents, holds_it);
}

bool TextMatcher::IsBoundary(char16_t character) {
  const auto [entry, is_new] = boundaries_.try_emplace(character);
  if (is_new) entry->second = bEstSeparateurMot(character);
  return entry->second;
}

}  // namespace kz
