#pragma once

#include <cstdint>

namespace kz {

// How a file or a stream is opened. The numbers are those of Windows, which is what host objects expect.

enum class FileAccess : uint32_t { kNone = 0, kRead = 0x80000000, kWrite = 0x40000000, kReadWrite = kRead | kWrite };

constexpr bool Allows(FileAccess access, FileAccess wanted) {
  return (static_cast<uint32_t>(access) & static_cast<uint32_t>(wanted)) == static_cast<uint32_t>(wanted);
}

// What others may do with the file meanwhile. Host objects may enforce it; the file layer does not.
enum class FileShare : uint32_t { kNone = 0, kRead = 1, kWrite = 2, kReadWrite = 3 };

enum class FileDisposition : uint32_t {
  kCreateNew = 1,     // Fails when the file exists.
  kCreateAlways = 2,  // Empties a file that exists.
  kOpenExisting = 3,
  kOpenAlways = 4,  // Creates a file that is missing.
  kTruncateExisting = 5,
};

enum class SeekOrigin { kStart = 0, kCurrent = 1, kEnd = 2 };

// Caching hints.
enum class FileFlags : uint32_t { kNone = 0, kRandomAccess = 0x10000000 };

}  // namespace kz
