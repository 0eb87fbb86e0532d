#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "foundation/text/ascii.h"

namespace kz {

// The decimal integer that a text starts with, after any white space and a sign; 0 when there is none. One that does
// not fit gives the nearest that does.
constexpr int32_t LeadingInteger(std::u16string_view text) {
  constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
  auto next = std::find_if_not(text.begin(), text.end(), ascii::IsSpace<char16_t>);
  const bool negative = next != text.end() && *next == u'-';
  if (next != text.end() && (negative || *next == u'+')) ++next;
  int64_t value = 0;
  for (; next != text.end() && ascii::IsDigit(*next); ++next) {
    value = std::min(value * 10 + (*next - u'0'), kLargest + negative);
  }
  return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace kz
