#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "docx/tree/attribute_rule.h"

namespace kz {

// "1", "true" and "on", in any case, are on. Any other text is off.
bool LitOnOff(std::string_view text);

struct OnOffCodec : CodecOf<bool> {
  std::optional<bool> Parse(std::string_view text) const { return LitOnOff(text); }
  std::optional<std::string> Format(bool on) const { return on ? "1" : "0"; }
};

}  // namespace kz
