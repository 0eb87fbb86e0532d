#pragma once

#include <cstdint>

namespace kz {

// The system's number for the calling thread.
uint32_t CurrentThreadId();

}  // namespace kz
