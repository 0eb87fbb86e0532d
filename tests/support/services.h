#pragma once

#include <cstdint>

#include "host/services/services.h"

// Every test program runs with the host's memory and text services installed, and they are reset after each test.
namespace kz {

// The string buffers allocated and not yet freed, in the whole process.
inline int64_t LiveBuffers() { return host::TheMemoryService().LiveBuffers(); }

// Makes the nth string allocation from now fail with kAllocationFailure.
inline void FailAllocation(int nth = 1) { host::TheMemoryService().FailCall(nth); }
inline constexpr int kAllocationFailure = host::MemoryService::kOutOfMemory;

}  // namespace kz
