#include "docx/codecs/hexadecimal.h"

#include <charconv>

#include "foundation/text/ascii.h"
#include "foundation/text/format.h"

namespace kz {

uint32_t ReadHexadecimal(std::string_view text) {
  while (!text.empty() && ascii::IsSpace(text.front())) text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);

  uint32_t value = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (read.ec == std::errc::result_out_of_range) return UINT32_MAX;
  return negative ? -value : value;
}

std::string HexadecimalText(uint32_t value, int digits) { return Format("%0*X", digits, value); }

}  // namespace kz
