#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "foundation/text/text_view.h"

// The searching and cutting that the string classes share.
namespace kz::text_editing {

inline int ToPosition(size_t found) {
  return found == std::u16string_view::npos ? kTextNotFound : static_cast<int>(found);
}

// Whether `part` starts inside `whole`.
template <class Char>
bool PointsInto(std::basic_string_view<Char> part, std::basic_string_view<Char> whole) {
  return std::greater_equal<>()(part.data(), whole.data()) && std::less<>()(part.data(), whole.data() + whole.size());
}

// Empty when the start is outside the text or the count is negative, kWholeText aside.
inline std::u16string_view Part(std::u16string_view text, int start, int count) {
  if (start < 0 || static_cast<size_t>(start) > text.size() || count < kWholeText) return {};
  return text.substr(start, count == kWholeText ? text.size() : count);
}

// Calls `visit` with each piece of the text between separators, and whether it is the last, until it answers false.
template <class Visit>
void ForEachField(std::u16string_view text, std::u16string_view separator, Visit visit) {
  for (;;) {
    const size_t end = separator.empty() ? text.npos : text.find(separator);
    const bool last = end == text.npos;
    if (!visit(text.substr(0, end), last) || last) return;
    text.remove_prefix(end + separator.size());
  }
}

// Nothing when the text is empty or has too few fields.
inline std::optional<std::u16string_view> Field(std::u16string_view text, int index, std::u16string_view separator) {
  std::optional<std::u16string_view> found;
  if (text.empty()) return found;
  ForEachField(text, separator, [&](std::u16string_view field, bool) {
    if (index-- <= 0) found = field;
    return !found;
  });
  return found;
}

}  // namespace kz::text_editing
