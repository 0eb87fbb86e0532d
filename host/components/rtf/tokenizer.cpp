/*
 * Cuts the bytes of an RTF file into braces, control words and single text bytes. All reading
 * moves forward through Take, which shortens rest_, so each byte is consumed once. Next and
 * SkipRestOfGroup share ReadEscape, and therefore agree on where an escape ends.
 */
#include "host/components/rtf/tokenizer.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "foundation/text/ascii.h"

namespace kz::host {
namespace {

using enum RtfToken::Kind;

RtfToken Byte(char byte) { return {.kind = kByte, .byte = byte}; }
RtfToken Control(std::string_view name) { return {.kind = kControl, .name = name}; }

}  // namespace

RtfToken RtfTokenizer::Next() {
  while (!rest_.empty()) {
    switch (const char byte = Take(1).front()) {
      case '{': return {.kind = kOpenGroup};
      case '}': return {.kind = kCloseGroup};
      case '\r':
      case '\n':
      case '\0': break;
      case '\\':
        // Nothing comes back for a backslash at the very end or a \' without hex digits; reading
        // then simply goes on.
        if (const auto token = ReadEscape()) return *token;
        break;
      default: return Byte(byte);
    }
  }
  return {};
}

// Stops before the brace that closes the current group. Escapes are read properly rather than
// jumped over, so that \} and braces inside \bin data do not count.
void RtfTokenizer::SkipRestOfGroup() {
  for (size_t depth = 0;;) {
    Take(rest_.find_first_of("{}\\"));
    if (rest_.empty() || (depth == 0 && rest_.front() == '}')) return;
    switch (Take(1).front()) {
      case '{': ++depth; break;
      case '}': --depth; break;
      default: ReadEscape();
    }
  }
}

std::optional<RtfToken> RtfTokenizer::ReadEscape() {
  if (rest_.empty()) return std::nullopt;
  if (ascii::IsLetter(rest_.front())) return ReadControlWord();

  const std::string_view symbol = Take(1);
  switch (symbol.front()) {
    case '\\':
    case '{':
    case '}': return Byte(symbol.front());
    case '\r':
    case '\n': return Control("par");
    case '\'': {
      const std::string_view digits = rest_.substr(0, 2);
      uint8_t value = 0;
      // \'e9 gives byte 0xE9. In \'4g only the 4 is a digit, so the byte is 4 and the g remains as
      // text.
      const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
      if (Take(end - digits.data()).empty()) return std::nullopt;
      return Byte(static_cast<char>(value));
    }
    default: return Control(symbol);
  }
}

RtfToken RtfTokenizer::ReadControlWord() {
  RtfToken token = Control(Take(std::ranges::find_if_not(rest_, ascii::IsLetter<char>) - rest_.begin()));
  token.parameter = ReadParameter();
  // One space belongs to the word as its delimiter; a second one is text.
  if (rest_.starts_with(' ')) Take(1);
  // Raw data may contain braces and backslashes, so it is passed over by its length, after the
  // delimiter. A negative length counts as 0.
  if (token.name == "bin") Take(std::max(token.parameter.value_or(0), 0));
  return token;
}

std::optional<int32_t> RtfTokenizer::ReadParameter() {
  using Limits = std::numeric_limits<int32_t>;
  // What does not fit stops at the limit.
  int32_t value = rest_.starts_with('-') ? Limits::min() : Limits::max();
  // On overflow from_chars moves past the digits but leaves the value alone, so the limit set
  // above stays. Without digits nothing is taken, not even a minus sign.
  const char* end = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value).ptr;
  return Take(end - rest_.data()).empty() ? std::nullopt : std::optional(value);
}

std::string_view RtfTokenizer::Take(size_t count) {
  // A count beyond the end, npos included, takes what is left.
  const std::string_view taken = rest_.substr(0, count);
  rest_.remove_prefix(taken.size());
  return taken;
}

}  // namespace kz::host
