#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kz {

// The bytes that pairs of hexadecimal digits spell; spaces are ignored.
inline std::vector<uint8_t> HexBytes(std::string_view hex) {
  std::string digits(hex);
  std::erase(digits, ' ');
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < digits.size(); i += 2) bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
  return bytes;
}

// A copy that can be compared and printed.
inline std::vector<uint8_t> CopyOf(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace kz
