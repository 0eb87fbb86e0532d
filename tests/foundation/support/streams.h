/*
 * Small helpers that let the stream tests pass text as bytes, open with fixed sharing and flags,
 * and read back a string.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "foundation/streams/stream.h"

namespace kz {

// The span points into the characters of `text`, which must outlive it.
inline std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The bytes of a wide text.
inline std::string_view WideBytes(std::u16string_view text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

inline bool Open(CXFlux& stream, std::u16string_view path, FileAccess access, FileDisposition disposition,
                 bool* created = nullptr) {
  return stream.vbOuvre(path, access, FileShare::kReadWrite, disposition, FileFlags::kNone, created);
}

// At most `count` bytes, or "(failed)".
inline std::string ReadUpTo(CXFlux& stream, size_t count) {
  std::string text(count, 0);
  // Passing a count lets a short read succeed, and `count` then holds the bytes received.
  if (!stream.vbLit({reinterpret_cast<uint8_t*>(text.data()), count}, &count)) return "(failed)";
  return text.substr(0, count);
}

}  // namespace kz
