#include "foundation/archive/scrambler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/archive/little_endian.h"
#include "foundation/text/encoding.h"

namespace kz {
namespace {

using Key = CXBrouilleur::Key;
constexpr size_t kKeySize = std::tuple_size_v<Key>;

// Arbitrary values, none of them a secret. Changing one makes data scrambled before unreadable.
constexpr Key kBaseBlock{0x3B, 0xC4, 0x71, 0x0E, 0x9D, 0x52, 0xE8, 0x27,
                         0xB6, 0x49, 0xF3, 0x8A, 0x15, 0x6C, 0xDF, 0xA0};
constexpr Key kDerivationBlock{0x84, 0x1F, 0xCA, 0x63, 0x2D, 0xF0, 0x97, 0x5E,
                               0x0B, 0xE1, 0x76, 0xAC, 0x38, 0xD5, 0x42, 0xB9};
constexpr uint8_t kSingleByteOffset = 0x5B;
constexpr uint8_t kMiddleOffset = 0x2F;
constexpr int kReductionModulus = 127;

uint8_t SingleByteMask(const Key& key) {
  uint32_t sum = 0;
  for (size_t offset = 0; offset < kKeySize; offset += sizeof(sum)) sum += LoadLittleEndian<uint32_t>(key, offset);
  return static_cast<uint8_t>(sum + (sum >> 16));
}

// The key bytes of step i (from 1): one for the byte itself and one for its mirror.
std::pair<uint8_t, uint8_t> StepMasks(const Key& key, size_t i) {
  const size_t index = (i - 1) % kKeySize;
  return {key[kKeySize - 1 - index], key[index]};
}

}  // namespace

bool CXBrouilleur::vbFixeCle(const Key& key) {
  key_ = key;
  return true;
}

bool CXBrouilleur::vbFixeCleOctets(std::span<const uint8_t> bytes) {
  Key key{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), kKeySize), key.begin());
  return vbFixeCle(key);
}

bool CXBrouilleur::vbFixeCleTexte(TextView text) {
  vDeriveCleTexte(key_, text);
  return true;
}

bool CXBrouilleur::vbFixeCleAnsi(AnsiView text) {
  vDeriveCleAnsi(key_, text);
  return true;
}

void CXBrouilleur::vBrouille(std::span<uint8_t> bytes, const Key* key) const {
  if (bytes.empty()) return;
  if (!key) key = &key_;
  if (bytes.size() == 1) {
    bytes[0] = (bytes[0] - kSingleByteOffset) ^ SingleByteMask(*key);
    return;
  }
  bytes[0] = (bytes.back() + bytes[0]) ^ key->back();
  for (size_t i = 1; i < bytes.size(); ++i) {
    const size_t mirror = bytes.size() - 1 - i;
    const auto [mask, mirror_mask] = StepMasks(*key, i);
    if (mirror == i) {
      bytes[i] = (((bytes[i - 1] + bytes[i]) ^ mask) + kMiddleOffset) ^ mirror_mask;
    } else {
      bytes[i] = (bytes[i - 1] + bytes[mirror] + bytes[i]) ^ mask;
      bytes[mirror] = (bytes[mirror] + bytes[i]) ^ mirror_mask;
    }
  }
}

void CXBrouilleur::vDebrouille(std::span<uint8_t> bytes, const Key* key) const {
  if (bytes.empty()) return;
  if (!key) key = &key_;
  if (bytes.size() == 1) {
    bytes[0] = (bytes[0] ^ SingleByteMask(*key)) + kSingleByteOffset;
    return;
  }
  for (size_t i = bytes.size() - 1; i > 0; --i) {
    const size_t mirror = bytes.size() - 1 - i;
    const auto [mask, mirror_mask] = StepMasks(*key, i);
    if (mirror == i) {
      bytes[i] = (((bytes[i] ^ mirror_mask) - kMiddleOffset) ^ mask) - bytes[i - 1];
    } else {
      bytes[mirror] = (bytes[mirror] ^ mirror_mask) - bytes[i];
      bytes[i] = (bytes[i] ^ mask) - bytes[i - 1] - bytes[mirror];
    }
  }
  bytes[0] = (bytes[0] ^ key->back()) - bytes.back();
}

void CXBrouilleur::vDeriveCleTexte(Key& key, TextView text) const {
  const std::string ansi = Utf16ToCp1252(text);
  if (Cp1252ToUtf16(ansi) == text) return vDeriveCleAnsi(key, ansi);

  std::vector<uint8_t> bytes(text.size() * sizeof(char16_t));
  for (size_t i = 0; i < text.size(); ++i) StoreLittleEndian<uint16_t>(text[i], bytes, i * sizeof(char16_t));
  vDeriveCle(key, bytes);
}

void CXBrouilleur::vDeriveCleAnsi(Key& key, AnsiView text) const {
  vDeriveCle(key, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void CXBrouilleur::vDeriveCle(Key& key, std::span<const uint8_t> bytes) const {
  std::vector<uint8_t> work(bytes.begin(), bytes.end());
  key = kBaseBlock;
  if (work.empty()) return;

  work[0] = static_cast<uint8_t>(static_cast<signed char>(work[0]) % kReductionModulus);
  for (size_t i = 1; i < work.size(); ++i) work[i] ^= work[i - 1];
  vBrouille(work, derivation_ == Derivation::kDerivationBlock ? &kDerivationBlock : &kBaseBlock);

  const size_t rounds = std::max(work.size(), kKeySize);
  for (size_t i = 0; i < rounds; ++i) {
    key[i % kKeySize] = static_cast<uint8_t>((work[i % work.size()] + key[(i + 1) % kKeySize]) ^ (rounds * i));
  }
}

}  // namespace kz
