#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "docx/tree/attribute_rule.h"

namespace kz {

// An enumeration whose codes follow one another, in the order of a list of names. Names are compared exactly.
template <class Code>
class NameListCodec : public CodecOf<Code> {
 public:
  // A code without name is written as `other_codes`; when that is empty, the attribute is left out.
  constexpr NameListCodec(Code first, std::span<const std::string_view> names, std::string_view other_codes = {})
      : first_(static_cast<uint32_t>(first)), names_(names), other_codes_(other_codes) {}

  constexpr std::optional<Code> Parse(std::string_view text) const {
    for (size_t i = 0; i < names_.size(); ++i) {
      if (names_[i] == text) return static_cast<Code>(first_ + i);
    }
    return std::nullopt;
  }
  constexpr std::string_view NameOf(Code code) const {
    const uint32_t index = static_cast<uint32_t>(code) - first_;
    return index < names_.size() ? names_[index] : other_codes_;
  }
  std::optional<std::string> Format(Code code) const {
    const std::string_view name = NameOf(code);
    if (name.empty()) return std::nullopt;
    return std::string(name);
  }

 private:
  uint32_t first_;
  std::span<const std::string_view> names_;
  std::string_view other_codes_;
};

// The same for an enumeration with "left" and "right", which are also read as "start" and "end".
template <class Code>
class SidedNameListCodec : public NameListCodec<Code> {
 public:
  using NameListCodec<Code>::NameListCodec;

  constexpr std::optional<Code> Parse(std::string_view text) const {
    return NameListCodec<Code>::Parse(text == "start" ? "left" : text == "end" ? "right" : text);
  }
};

}  // namespace kz
