#pragma once

#include <atomic>
#include <cstdint>

namespace kz {

// Answers the new value, which no other thread is given.
inline int64_t nIncrementeAtomique64(std::atomic<int64_t>& counter) { return ++counter; }

}  // namespace kz
