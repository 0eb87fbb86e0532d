#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kz::host {

struct RtfToken {
  enum class Kind {
    kEnd,
    kOpenGroup,
    kCloseGroup,
    // A control word, or a control symbol such as \* or \~.
    kControl,
    // A byte of text, however it was written.
    kByte,
  };

  Kind kind = Kind::kEnd;
  std::string_view name;
  std::optional<int32_t> parameter;
  char byte = 0;
};

// Cuts RTF into tokens. It takes any bytes, and passes over line ends, binary data and broken escapes.
class RtfTokenizer {
 public:
  explicit RtfTokenizer(std::string_view bytes) : rest_(bytes) {}

  RtfToken Next();
  RtfToken Peek() const { return RtfTokenizer(*this).Next(); }
  // Goes to the brace that closes the current group, which is then the next token.
  void SkipRestOfGroup();

 private:
  // After a backslash.
  std::optional<RtfToken> ReadEscape();
  RtfToken ReadControlWord();
  std::optional<int32_t> ReadParameter();
  std::string_view Take(size_t count);

  std::string_view rest_;
};

}  // namespace kz::host
