#include "component/module/message_commands.h"

#include <algorithm>

#include "foundation/errors/messages.h"

namespace kz {
namespace {

uint32_t WriteMessageText(const MessageTextRequest& request) {
  STRechercheMessage query{.id = request.message_id};
  if (request.capacity == 0 || !request.buffer || !pChercheMessage(query)) return 0;
  uint32_t length = request.capacity;
  if (nDepaqueteMessage(request.buffer, length, query) == kMessageUnreadable) return 0;
  return std::min(length, request.capacity - 1);
}

int32_t MessageAttribute(uint32_t id) {
  STRechercheMessage query{.id = id};
  return pChercheMessage(query) ? query.attribute : -1;
}

}  // namespace

int32_t RunMessageCommand(uint32_t command, uintptr_t parameter) noexcept try {
  switch (static_cast<MessageCommand>(command)) {
    case MessageCommand::kText: {
      auto* const request = reinterpret_cast<MessageTextRequest*>(parameter);
      return request ? static_cast<int32_t>(request->length = WriteMessageText(*request)) : 0;
    }
    case MessageCommand::kAttribute: return MessageAttribute(static_cast<uint32_t>(parameter));
  }
  return 0;
} catch (...) {
  return 0;
}

}  // namespace kz
