#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kz {

class CXTexte;

// One argument of a message: a text (wide or UTF-8) or an integer. It keeps its own copy, so it may be made from a text
// of the very error that it goes into.
class MessageInsert {
 public:
  MessageInsert(const char16_t* text) : text_(text ? text : u"") {}
  MessageInsert(const char* utf8) : MessageInsert(std::string_view(utf8 ? utf8 : "")) {}
  MessageInsert(std::string_view utf8);
  template <std::convertible_to<std::u16string_view> Text>
  requires std::is_class_v<Text> MessageInsert(const Text& text) : text_(std::u16string_view(text)) {}
  template <std::integral Integer>
  MessageInsert(Integer number) : MessageInsert(std::to_string(number)) {
    is_number_ = true;
    bits_ = static_cast<uint64_t>(number);
  }

  // The insert as the printf directive `type` (without its percent sign) shows it. A type that does not suit the value
  // gives the plain text or the decimal number.
  std::u16string Text(std::u16string_view type) const;

 private:
  std::u16string text_;
  bool is_number_ = false;
  uint64_t bits_ = 0;
};

using MessageInserts = std::span<const MessageInsert>;

// Replaces %1 to %99 by the inserts, each optionally followed by its type, as in "%2!04x!". A missing insert prints
// nothing, "%n" is a line end and "%%" a percent sign.
std::u16string FormatMessage(std::u16string_view format, MessageInserts inserts);

// The same into a plain text; answers its length.
int nFormateMessageTexte(std::u16string_view format, CXTexte& text, MessageInserts inserts);

}  // namespace kz
