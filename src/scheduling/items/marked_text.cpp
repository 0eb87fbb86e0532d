/*
 * Finds a value hidden between two markers in a text and undoes its escapes. The readers all go
 * through bExtraitValeurMarquee, which cuts the text, and leave their outputs unwritten on
 * failure, except for `rest`.
 */
#include "scheduling/items/marked_text.h"

#include <string>
#include <string_view>

#include "component/value/value.h"

namespace kz {
namespace {

constexpr std::u16string_view kMarker = u"\x1BK";

// Unknown escapes and a lone backslash at the end are kept as they are.
std::u16string Unescape(std::u16string_view raw) {
  constexpr std::u16string_view kEscapes = u"\\n0";
  // Runs parallel to kEscapes: the index found there picks the character here.
  constexpr char16_t kEscaped[] = {u'\\', u'\n', u'\0'};
  std::u16string value;
  for (size_t i = 0; i < raw.size(); ++i) {
    const size_t escape = raw[i] == u'\\' && i + 1 < raw.size() ? kEscapes.find(raw[i + 1]) : kEscapes.npos;
    if (escape == kEscapes.npos) {
      value += raw[i];
    } else {
      value += kEscaped[escape];
      ++i;
    }
  }
  return value;
}

}  // namespace

// With M for the marker, "abMkeyMcd" gives "key" and the rest "abcd". Only the first pair counts.
bool bExtraitValeurMarquee(TextView text, CXChaine& raw_value, CXChaine* rest) {
  const size_t opening = text.find(kMarker);
  // Meaningless when no marker was found, but then it is not used.
  const size_t start = opening + kMarker.size();
  const size_t closing = opening == text.npos ? text.npos : text.find(kMarker, start);
  if (closing == text.npos) {
    if (rest) *rest = text;
    return false;
  }
  // Either output may be the string that `text` views.
  const CXChaine outside = CXChaine(text.substr(0, opening)) + text.substr(closing + kMarker.size());
  raw_value = text.substr(start, closing - start);
  if (rest) *rest = outside;
  return true;
}

bool bLitValeurMarquee(TextView text, CXValeur& value) {
  CXChaine marked;
  if (!bLitTexteMarque(text, marked)) return false;
  value.SetTexte(marked);
  return true;
}

bool bLitTexteMarque(TextView text, CXChaine& value) {
  if (!bExtraitValeurMarquee(text, value)) return false;
  value = Unescape(value);
  return true;
}

bool bSepareTexteMarque(TextView text, CXChaine& key, CXChaine& rest) {
  if (!bExtraitValeurMarquee(text, key, &rest)) return false;
  key = Unescape(key);
  return true;
}

}  // namespace kz
