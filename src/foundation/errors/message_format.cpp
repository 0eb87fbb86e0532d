#include "foundation/errors/message_format.h"

#include "foundation/text/encoding.h"
#include "foundation/text/format.h"
#include "foundation/text/plain_text.h"

namespace kz {
namespace {

bool StartsWithDigit(std::u16string_view text) { return !text.empty() && text[0] >= u'0' && text[0] <= u'9'; }

// Both take from the front of `format` what they answer.
size_t TakeInsertNumber(std::u16string_view& format) {
  size_t number = 0;
  for (int digits = 0; digits < 2 && StartsWithDigit(format); ++digits, format.remove_prefix(1)) {
    number = number * 10 + (format[0] - u'0');
  }
  return number;
}

std::u16string_view TakeInsertType(std::u16string_view& format) {
  const size_t end = format.starts_with(u'!') ? format.find(u'!', 1) : format.npos;
  if (end == format.npos) return {};
  const std::u16string_view type = format.substr(1, end - 1);
  format.remove_prefix(end + 1);
  return type;
}

}  // namespace

MessageInsert::MessageInsert(std::string_view utf8) : text_(Utf8ToUtf16(utf8)) {}

std::u16string MessageInsert::Text(std::u16string_view type) const {
  if (type.empty()) return text_;
  const std::u16string directive = u'%' + std::u16string(type);
  if (type.ends_with(u's') || type.ends_with(u'S')) return Format(directive, text_);
  const bool wants_integer = std::u16string_view(u"diuxXoc").find(type.back()) != type.npos;
  return wants_integer && is_number_ ? Format(directive, bits_) : text_;
}

std::u16string FormatMessage(std::u16string_view format, MessageInserts inserts) {
  std::u16string text;
  for (size_t percent; (percent = format.find(u'%')) != format.npos && percent + 1 < format.size();) {
    text += format.substr(0, percent);
    format.remove_prefix(percent + 1);
    if (StartsWithDigit(format)) {
      const size_t number = TakeInsertNumber(format);
      const std::u16string_view type = TakeInsertType(format);
      if (number >= 1 && number <= inserts.size()) text += inserts[number - 1].Text(type);
    } else {
      text += format[0] == u'n' ? u"\r\n" : format.substr(0, 1);
      format.remove_prefix(1);
    }
  }
  return text += format;
}

int nFormateMessageTexte(std::u16string_view format, CXTexte& text, MessageInserts inserts) {
  text.Affecte(FormatMessage(format, inserts));
  return text.nLongueur();
}

}  // namespace kz
