#include "host/services/character_mapping.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include <algorithm>
#include <string_view>

#include "foundation/text/ascii.h"
#include "foundation/text/text_service.h"

namespace kz::host {
namespace {

bool IsAscii(char16_t unit) { return unit < 0x80; }

char16_t StripAccents(char16_t unit) {
  // Unicode gives the letters with a stroke no decomposition.
  constexpr std::u16string_view kStroked = u"ØøĐđĦħŁłŦŧ";
  constexpr std::u16string_view kUnstroked = u"OoDdHhLlTt";

  UErrorCode status = U_ZERO_ERROR;
  char16_t parts[8];
  const int count = unorm2_getDecomposition(unorm2_getNFDInstance(&status), unit, parts, std::size(parts), &status);
  const auto is_accent = [](char16_t part) { return u_charType(part) == U_NON_SPACING_MARK; };
  if (U_SUCCESS(status) && count > 0 && u_isalpha(parts[0]) && std::all_of(parts + 1, parts + count, is_accent)) {
    unit = parts[0];
  }
  const size_t stroked = kStroked.find(unit);
  return stroked == kStroked.npos ? unit : kUnstroked[stroked];
}

}  // namespace

char16_t MapUnit(uint32_t flags, char16_t unit) {
  if (flags & kMapStripAccents && !IsAscii(unit)) unit = StripAccents(unit);
  if (flags & kMapLowerCase) return IsAscii(unit) ? ascii::ToLower(unit) : u_tolower(unit);
  if (flags & kMapUpperCase) return IsAscii(unit) ? ascii::ToUpper(unit) : u_toupper(unit);
  return unit;
}

bool IsSpaceOrPunctuation(char16_t unit) {
  if (IsAscii(unit)) return !ascii::IsLetter(unit) && !ascii::IsDigit(unit);
  return U_GET_GC_MASK(unit) & (U_GC_Z_MASK | U_GC_CC_MASK | U_GC_P_MASK);
}

}  // namespace kz::host
