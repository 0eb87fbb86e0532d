#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kz {

// Stored numbers are unaligned and little-endian whatever the machine. The caller has checked that the number fits.
template <std::unsigned_integral T>
T LoadLittleEndian(std::span<const uint8_t> bytes, size_t offset = 0) {
  T value = 0;
  for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(T{bytes[offset + i]} << (8 * i));
  return value;
}

template <std::unsigned_integral T>
void StoreLittleEndian(T value, std::span<uint8_t> bytes, size_t offset = 0) {
  for (size_t i = 0; i < sizeof(T); ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace kz
