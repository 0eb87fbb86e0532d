#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <string_view>

namespace kz {

// As a count: up to the terminating zero, or up to the end.
inline constexpr int kWholeText = -1;
// What a search answers when it finds nothing.
inline constexpr int kTextNotFound = -1;

// A text parameter. It is a view that any string converts to, and a null pointer too, which reads as the empty text.
template <class Char>
struct BasicTextView : std::basic_string_view<Char> {
  using View = std::basic_string_view<Char>;

  constexpr BasicTextView() = default;
  constexpr BasicTextView(const Char* text) : View(text ? View(text) : View()) {}
  // A count of kWholeText reads up to the zero; another negative count gives the empty text.
  constexpr BasicTextView(const Char* text, std::ptrdiff_t count)
      : View(count == kWholeText ? BasicTextView(text)
             : text && count > 0 ? View(text, count)
                                 : View()) {}
  template <class Text>
  requires(std::convertible_to<const Text&, View> &&
           !std::convertible_to<const Text&, const Char*>) constexpr BasicTextView(const Text& text)
      : View(text) {}
};
using TextView = BasicTextView<char16_t>;
using AnsiView = BasicTextView<char>;

// What the string classes have in common for a reader, over the view() of `Text`.
template <class Text, class Char>
class ReadableText {
 public:
  using TextChar = Char;

  operator std::basic_string_view<Char>() const { return Self(); }
  // Never null.
  const Char* c_str() const { return Self().data(); }
  const Char* data() const { return Self().data(); }
  size_t size() const { return Self().size(); }
  int nLongueur() const { return static_cast<int>(size()); }
  bool empty() const { return Self().empty(); }
  const Char* begin() const { return data(); }
  const Char* end() const { return data() + size(); }
  Char operator[](size_t index) const { return Self()[index]; }

 private:
  std::basic_string_view<Char> Self() const { return static_cast<const Text*>(this)->view(); }
};

template <class Text, class Other>
concept ComparableText = std::convertible_to<const Other&, BasicTextView<typename Text::TextChar>>;

// The string classes compare, unit by unit, with any text of their width.
template <class Text, class Other>
requires ComparableText<Text, Other>
bool operator==(const Text& text, const Other& other) {
  return text.view() == decltype(text.view())(BasicTextView<typename Text::TextChar>(other));
}

// The order of code units, as for the standard strings. It is not the order of nCompareChaines.
template <class Text, class Other>
requires ComparableText<Text, Other> std::strong_ordering operator<=>(const Text& text, const Other& other) {
  return text.view().compare(BasicTextView<typename Text::TextChar>(other)) <=> 0;
}

// With std::equal_to<>, lets an unordered container keyed by strings be searched with any text, without a copy.
template <class Char>
struct BasicTextHash {
  using is_transparent = void;
  size_t operator()(BasicTextView<Char> text) const { return std::hash<std::basic_string_view<Char>>()(text); }
};
using TextHash = BasicTextHash<char16_t>;
using AnsiHash = BasicTextHash<char>;

}  // namespace kz
