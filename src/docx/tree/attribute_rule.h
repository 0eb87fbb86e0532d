#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "docx/tree/names.h"
#include "foundation/text/encoding.h"
#include "foundation/text/string.h"

namespace kz {

// How one attribute reads and writes. Elements keep every attribute as text, so a value that is never set is saved as
// it was read, understood or not.
//
//   constexpr AttributeRule kColumnCount{Wml("num"), IntegerCodec<int32_t>{}, 1};
//   cols.Set(kColumnCount, cols.Get(kColumnCount) + 1);
//
// A codec has a type Value and two operations. Parse answers nothing for a text that it does not understand. Format
// answers nothing for a value that is expressed by leaving the attribute out.
template <class Codec>
struct AttributeRule {
  KnownName name;
  Codec codec;
  // What an absent attribute, or one that is not understood, reads as.
  typename Codec::Fallback fallback{};
};

template <class Codec, class... Fallback>
AttributeRule(KnownName, Codec, Fallback...) -> AttributeRule<Codec>;

// The base of a codec of values of type T.
template <class T>
struct CodecOf {
  using Value = T;
  using Fallback = T;
};

// UTF-8 text. What Parse answers is valid until the element's attributes change.
struct Utf8Codec : CodecOf<std::string_view> {
  std::optional<Value> Parse(std::string_view text) const { return text; }
  std::optional<std::string> Format(Value value) const { return std::string(value); }
};

struct Utf16Codec {
  using Value = CXChaine;
  using Fallback = std::u16string_view;

  std::optional<Value> Parse(std::string_view text) const { return CXChaine(text); }
  std::optional<std::string> Format(const Value& value) const { return Utf16ToUtf8(value); }
};

// Blanks, a sign, digits and a fraction, which is dropped. Nothing for any other text, or beyond 64 bits.
std::optional<int64_t> nLitEntier64(std::string_view text);
std::optional<uint64_t> nLitEntierType5(std::string_view text);

// A decimal number in the range of T.
template <class T>
struct IntegerCodec : CodecOf<T> {
  std::optional<T> Parse(std::string_view text) const {
    if constexpr (std::is_unsigned_v<T>) {
      return Narrow(nLitEntierType5(text));
    } else {
      return Narrow(nLitEntier64(text));
    }
  }
  std::optional<std::string> Format(T value) const { return std::to_string(value); }

 private:
  template <class Wide>
  static std::optional<T> Narrow(std::optional<Wide> value) {
    if (value && std::in_range<T>(*value)) return static_cast<T>(*value);
    return std::nullopt;
  }
};

template <class Code>
struct EnumName {
  std::string_view name;
  Code code;
};

// One name of a table, compared exactly. A code with several names is written by the first.
template <class Code>
struct EnumCodec : CodecOf<Code> {
  constexpr EnumCodec(std::span<const EnumName<Code>> table, std::string_view other_codes = {})
      : names(table), name_of_other_codes(other_codes) {}

  std::optional<Code> Parse(std::string_view text) const {
    for (const auto& entry : names) {
      if (entry.name == text) return entry.code;
    }
    return std::nullopt;
  }
  std::optional<std::string> Format(Code code) const {
    for (const auto& entry : names) {
      if (entry.code == code) return std::string(entry.name);
    }
    if (name_of_other_codes.empty()) return std::nullopt;
    return std::string(name_of_other_codes);
  }

  std::span<const EnumName<Code>> names;
  // What a code outside the table is written as; empty to leave the attribute out.
  std::string_view name_of_other_codes;
};

template <class Code, size_t N, class... Other>
EnumCodec(const EnumName<Code> (&)[N], Other...) -> EnumCodec<Code>;

}  // namespace kz
