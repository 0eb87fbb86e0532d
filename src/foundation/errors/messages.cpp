#include "foundation/errors/messages.h"

#include <cstring>

#include "foundation/text/encoding.h"
#include "foundation/text/plain_text.h"
#include "foundation/text/string.h"

namespace kz {

std::optional<std::u16string> pszDepaqueteMessage(const STRechercheMessage& query) {
  if (query.width == STRechercheMessage::kUtf8)
    return Utf8ToUtf16({static_cast<const char*>(query.text), query.length});
  if (query.width != STRechercheMessage::kUtf16) return std::nullopt;
  // Copied as bytes, since a table need not align its texts.
  std::u16string text(query.length / sizeof(char16_t), u'\0');
  if (!text.empty()) std::memcpy(text.data(), query.text, text.size() * sizeof(char16_t));
  return text;
}

int nDepaqueteMessage(char16_t* buffer, uint32_t& capacity, const STRechercheMessage& query) {
  const auto text = pszDepaqueteMessage(query);
  if (!text) return kMessageUnreadable;
  const bool fits = text->size() < capacity;
  if (buffer && capacity > 0) buffer[text->copy(buffer, capacity - 1)] = u'\0';
  capacity = static_cast<uint32_t>(text->size());
  return fits ? kMessageComplete : kMessageCut;
}

bool bTexteMessageModule(const DescripteurModule& module, uint32_t id, CXTexte& text) {
  STRechercheMessage query{.id = id};
  if (!module.find_message(query)) return false;
  text.Affecte(pszDepaqueteMessage(query).value_or(u""));
  return true;
}

bool bTexteMessage(MessageId id, CXTexte& text) {
  return bTexteMessageModule(gstDescripteurModule, static_cast<uint32_t>(id), text);
}

bool bChaineMessage(MessageId id, CXChaine& text) {
  CXTexte found;
  if (!bTexteMessage(id, found)) return false;
  text.Affecte(found);
  return true;
}

bool bTexteMessageFormate(const DescripteurModule& module, uint32_t id, CXTexte& text, MessageInserts inserts) {
  CXTexte format;
  bTexteMessageModule(module, id, format);
  return nFormateMessageTexte(format, text, inserts) > 0;
}

}  // namespace kz
