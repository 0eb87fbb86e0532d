/*
 * Holds what item levels and date parts share: access to the item's procedures, date formatting,
 * storage of the bounds, and conversions between values, text and integers.
 */
#include "pivot/dimensions/level.h"

#include <charconv>

#include "foundation/archive/binary_buffer.h"
#include "foundation/text/encoding.h"
#include "pivot/dimensions/item_level.h"

namespace kz {

CParamProcTCD* CNiveauTCD::vpclGetParamProcA() { return &ItemLevel().value_procedure; }

CParamProcTCD* CNiveauTCD::vpclGetParamProcB() { return &ItemLevel().selection_procedure; }

void CNiveauTCD::FormatDate(IContexteLibelles* context, TextView date, TextView date_mask, CXChaine& caption) {
  if (context) {
    context->FormatDate(date, date_mask, caption);
  } else {
    caption.Affecte(date);
  }
}

// In the stored form an unused text follows the bounds.
void CNiveauTCD::WriteBounds(CXBufferBinaire& buffer) const {
  lower_bound.Ecrit(buffer);
  upper_bound.Ecrit(buffer);
  buffer.EcritTexte({});
}

void CNiveauTCD::ReadBounds(CXBufferBinaire& buffer) {
  lower_bound.Lit(buffer);
  upper_bound.Lit(buffer);
  CXTexte unused;
  buffer.bLitTexte(unused);
}

std::u16string TextOf(const CXValeur& value) {
  CXValeur scratch;
  // The text may lie in `scratch`, so it is copied into the returned string before `scratch` goes.
  return pszValeurEnTexte(value, scratch);
}

int32_t LeadingInteger(std::u16string_view text) {
  const std::string digits = Utf16ToUtf8(text);
  int32_t integer = 0;
  // "12ab" gives 12. A text with no leading digits, or a number too large for 32 bits, leaves the
  // 0 set above.
  std::from_chars(digits.data(), digits.data() + digits.size(), integer);
  return integer;
}

}  // namespace kz
