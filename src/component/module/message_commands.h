#pragma once

#include <cstdint>

namespace kz {

// How the VM reads the module's messages by id.
enum class MessageCommand : uint32_t {
  kText = 3,       // The parameter is a MessageTextRequest. Answers its `length`.
  kAttribute = 4,  // The parameter is the id. Answers -1 when no message has it.
};

struct MessageTextRequest {
  uint32_t reserved = 0;
  uint32_t message_id = 0;
  char16_t* buffer = nullptr;
  uint32_t capacity = 0;
  // Receives the number of characters written before the terminator; 0 when there is no such text.
  uint32_t length = 0;
};

// The body of the export CommandeComposante. An unknown command answers 0.
int32_t RunMessageCommand(uint32_t command, uintptr_t parameter) noexcept;

}  // namespace kz
