#include "foundation/platform/letters.h"

#include <clocale>
#include <cwctype>

namespace kz {

bool IsLetter(char16_t character) {
  if (character < 0x80) return (character | 0x20) >= u'a' && (character | 0x20) <= u'z';
  static const locale_t kUnicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return kUnicode && iswalpha_l(character, kUnicode);
}

}  // namespace kz
