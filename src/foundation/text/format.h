#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "foundation/text/text_view.h"

// printf for both widths, always in the C locale, over arguments that know their type.
//
// %s and %S take any string, view or pointer of either width, and print "(null)" for a null pointer. In a wide format,
// 8-bit text is read as UTF-8, or as Windows-1252 when it is not that; in an 8-bit format, wide text is written as
// UTF-8. An integer has the size of its argument, unless h, I32, ll or I64 gives another. %p is capital hexadecimal of
// fixed width. %n takes an argument and does nothing. An argument that is missing or of the wrong kind prints nothing,
// except that an integer may stand for a real.
namespace kz {

// One argument of a format. It only views a text.
struct FormatArgument {
  enum class Kind : uint8_t { kMissing, kInt32, kUint32, kInt64, kReal, kText, kAnsiText };

  FormatArgument() : integer(0) {}
  template <std::integral Integer>
  FormatArgument(Integer value)
      : kind(sizeof value > sizeof(int32_t) ? Kind::kInt64
             : std::is_signed_v<Integer>    ? Kind::kInt32
                                            : Kind::kUint32),
        integer(static_cast<int64_t>(value)) {}
  template <class Enum>
  requires std::is_enum_v<Enum> FormatArgument(Enum value)
      : FormatArgument(static_cast<std::underlying_type_t<Enum>>(value)) {}
  FormatArgument(double value) : kind(Kind::kReal), real(value) {}
  FormatArgument(const void* address) : FormatArgument(reinterpret_cast<uintptr_t>(address)) {}
  FormatArgument(std::u16string_view value) : kind(Kind::kText), text(value) {}
  FormatArgument(std::string_view value) : kind(Kind::kAnsiText), ansi_text(value) {}
  FormatArgument(const char16_t* value) : FormatArgument(std::u16string_view(value ? value : u"(null)")) {}
  FormatArgument(const char* value) : FormatArgument(std::string_view(value ? value : "(null)")) {}

  Kind kind = Kind::kMissing;
  union {
    int64_t integer;
    double real;
    std::u16string_view text;
    std::string_view ansi_text;
  };
};
using FormatArguments = std::span<const FormatArgument>;

template <class... Args>
std::array<FormatArgument, sizeof...(Args)> MakeFormatArguments(const Args&... args) {
  return {FormatArgument(args)...};
}

std::u16string FormatList(TextView format, FormatArguments arguments);
std::string FormatList(AnsiView format, FormatArguments arguments);

template <class... Args>
std::u16string Format(TextView format, const Args&... args) {
  return FormatList(format, MakeFormatArguments(args...));
}
template <class... Args>
std::string Format(AnsiView format, const Args&... args) {
  return FormatList(format, MakeFormatArguments(args...));
}

// A generous upper bound of the length that the format prints.
int nLongueurFormat(TextView format, FormatArguments arguments);
int nLongueurFormatAnsi(AnsiView format, FormatArguments arguments);

}  // namespace kz
