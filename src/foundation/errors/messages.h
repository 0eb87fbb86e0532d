#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/errors/error_ids.h"
#include "foundation/errors/message_format.h"
#include "foundation/errors/module_descriptor.h"

namespace kz {

class CXChaine;
class CXTexte;

// A question to a message table: the caller sets the id, and the lookup fills in the rest.
struct STRechercheMessage {
  static constexpr uint32_t kUtf8 = 1;
  static constexpr uint32_t kUtf16 = 2;

  uint32_t id = 0;  // Only the low 16 bits count.
  const void* text = nullptr;
  uint32_t length = 0;  // In bytes.
  uint32_t width = 0;
  int32_t attribute = -1;
};

// The lookup of this module's table. An unknown id leaves the query as it is.
bool pChercheMessage(STRechercheMessage& query);

// The answers of nDepaqueteMessage.
inline constexpr int kMessageComplete = 0;
inline constexpr int kMessageCut = 2;
inline constexpr int kMessageUnreadable = 4;

// Writes the text that a lookup found, terminated, into a buffer of `capacity` characters. `capacity` receives the
// length of the whole text, even when it had to be cut.
int nDepaqueteMessage(char16_t* buffer, uint32_t& capacity, const STRechercheMessage& query);
// The whole text that a lookup found, or nothing when it is unreadable.
std::optional<std::u16string> pszDepaqueteMessage(const STRechercheMessage& query);

// The text of a message, its inserts left in place. An unknown id answers false and leaves `text` unchanged.
bool bTexteMessageModule(const DescripteurModule& module, uint32_t id, CXTexte& text);
bool bTexteMessage(MessageId id, CXTexte& text);
bool bChaineMessage(MessageId id, CXChaine& text);

// The text of a message with its inserts replaced; false, and an empty text, when there is none.
bool bTexteMessageFormate(const DescripteurModule& module, uint32_t id, CXTexte& text, MessageInserts inserts);

}  // namespace kz
