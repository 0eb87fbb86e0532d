#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kz::host {

// Content already deflated, with what a zip entry records of it.
struct DeflatedContent {
  std::string data;  // One raw deflate stream.
  uint64_t size = 0;
  uint32_t crc = 0;
};

// Deflates at `level`, cutting the content into blocks that several threads compress at once. Each block is primed
// with the 32 KiB before it, so the output is about as small as that of one stream, and it is the same whatever the
// number of threads. Nothing when zlib fails.
std::optional<DeflatedContent> DeflateInParallel(std::string_view content, int level);

}  // namespace kz::host
