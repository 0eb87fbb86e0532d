#pragma once

#include <algorithm>
#include <string_view>

#include "foundation/text/ascii.h"

// The few rules of text that every part of iCalendar shares.
namespace kz::ical {

inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr std::u16string_view kWideLineEnd = u"\r\n";
inline constexpr std::u16string_view kMailto = u"mailto:";

template <class Char>
constexpr std::basic_string_view<Char> TrimSpaces(std::basic_string_view<Char> text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Keywords are compared without case and without the spaces around them.
constexpr bool IsKeyword(std::string_view text, std::string_view keyword) {
  return text.size() >= keyword.size() && ascii::EqualIgnoringCase(TrimSpaces(text), keyword);
}
constexpr bool IsKeyword(std::u16string_view text, std::u16string_view keyword) {
  return ascii::EqualIgnoringCase(TrimSpaces(text), keyword);
}

// The length of the "mailto:" that a reader takes off the front of an address, after its spaces; 0 when there is none.
constexpr size_t MailtoLength(std::u16string_view address) {
  const size_t scheme = std::min(address.find_first_not_of(u' '), address.size());
  return ascii::EqualIgnoringCase(address.substr(scheme, kMailto.size()), kMailto) ? scheme + kMailto.size() : 0;
}

// Answers what stands before the first separator, or all of `text` without one, and leaves what follows it in `text`.
constexpr std::u16string_view TakeField(std::u16string_view& text, std::u16string_view separator) {
  const std::u16string_view field = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(field.size() + separator.size(), text.size()));
  return field;
}

}  // namespace kz::ical
