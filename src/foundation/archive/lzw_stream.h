#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The LZW code stream, without the container around it.
//
// Code 0 resets the dictionary, 1 to 256 are the byte (code - 1), 257 ends the stream, and 258 to 65535 are strings in
// order of creation. Codes take 9 to 16 bits and are packed from the least significant bit.
namespace kz {

// The bytes by which EncodeLzw may pass its limit before it notices.
inline constexpr size_t kLzwOverrun = 4;

// Encodes a non-empty input and answers the stream's length, or nothing as soon as `limit` bytes have been produced.
// `stream` has room for limit + kLzwOverrun bytes.
std::optional<size_t> EncodeLzw(std::span<const uint8_t> input, std::span<uint8_t> stream, size_t limit);

// Whether the stream yields exactly as many bytes as `output` holds.
bool DecodeLzw(std::span<const uint8_t> stream, std::span<uint8_t> output);
// The same answer without the bytes, so that a declared size can be checked before it is allocated.
bool LzwYields(std::span<const uint8_t> stream, size_t size);

}  // namespace kz
