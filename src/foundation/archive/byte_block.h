#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kz {

// An owned run of bytes, in which saved images are handed over.
class CXTamponOctets {
 public:
  CXTamponOctets() = default;
  explicit CXTamponOctets(std::span<const uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}

  // Changing the size replaces the contents by zeros.
  void Redimensionne(size_t size) {
    if (size != bytes_.size()) bytes_ = std::vector<uint8_t>(size);
  }
  // Takes a copy of `bytes`, which may be a part of this block.
  void Affecte(std::span<const uint8_t> bytes) { bytes_ = std::vector<uint8_t>(bytes.begin(), bytes.end()); }

  std::span<uint8_t> Bytes() { return bytes_; }
  std::span<const uint8_t> Bytes() const { return bytes_; }
  size_t Size() const { return bytes_.size(); }

  bool operator==(const CXTamponOctets&) const = default;

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace kz
