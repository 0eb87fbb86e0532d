#include "foundation/platform/thread_id.h"

#include <unistd.h>

namespace kz {

uint32_t CurrentThreadId() {
  // The function proxy asks at every call, and a system call costs more than most functions.
  thread_local const uint32_t id = static_cast<uint32_t>(gettid());
  return id;
}

}  // namespace kz
