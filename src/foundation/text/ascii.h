#pragma once

#include <cstddef>
#include <string_view>

// Character classes and case that know ASCII only, and so depend on no locale. They take units of either width.
namespace kz::ascii {

template <class Char>
constexpr bool IsDigit(Char c) {
  return c >= '0' && c <= '9';
}
template <class Char>
constexpr bool IsUpper(Char c) {
  return c >= 'A' && c <= 'Z';
}
template <class Char>
constexpr bool IsLower(Char c) {
  return c >= 'a' && c <= 'z';
}
template <class Char>
constexpr bool IsLetter(Char c) {
  return IsUpper(c) || IsLower(c);
}
// The space, and the controls from tab to carriage return.
template <class Char>
constexpr bool IsSpace(Char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

template <class Char>
constexpr Char ToUpper(Char c) {
  return IsLower(c) ? static_cast<Char>(c - 'a' + 'A') : c;
}
template <class Char>
constexpr Char ToLower(Char c) {
  return IsUpper(c) ? static_cast<Char>(c - 'A' + 'a') : c;
}

template <class Char>
constexpr bool EqualIgnoringCase(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (ToUpper(a[i]) != ToUpper(b[i])) return false;
  }
  return true;
}
constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) { return EqualIgnoringCase<char>(a, b); }
constexpr bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return EqualIgnoringCase<char16_t>(a, b);
}

}  // namespace kz::ascii
