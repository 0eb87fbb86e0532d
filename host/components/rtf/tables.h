#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/drawing/color.h"
#include "host/components/rtf/tokenizer.h"

// The two tables at the head of an RTF file. Each reader stops before the brace that closes its table.
namespace kz::host {

struct RtfFont {
  std::u16string name;
  // Nothing when its text is in the document's code page.
  std::optional<int32_t> code_page;
};

std::map<int32_t, RtfFont> ReadFontTable(RtfTokenizer& tokens, int32_t document_code_page);
// An entry that states nothing is the automatic colour.
std::vector<Color> ReadColorTable(RtfTokenizer& tokens);

}  // namespace kz::host
