#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "foundation/core/ref.h"
#include "foundation/text/text_view.h"

namespace kz {

// Makes bytes unreadable at a glance, in place and reversibly, under a 16-byte key. This is not encryption.
class CXBrouilleur : public Counted {
 public:
  using Key = std::array<uint8_t, 16>;
  // The block under which key derivation mixes its input.
  enum class Derivation { kDerivationBlock = 0, kBaseBlock = 1 };

  explicit CXBrouilleur(Derivation derivation = Derivation::kDerivationBlock) : derivation_(derivation) {}

  // These set the own key, which starts as zeros, and always succeed.
  bool vbFixeCle(const Key& key);
  bool vbFixeCleOctets(std::span<const uint8_t> bytes);  // Cut or padded with zeros.
  bool vbFixeCleTexte(TextView text);
  bool vbFixeCleAnsi(AnsiView text);

  // A null key stands for the own key.
  void vBrouille(std::span<uint8_t> bytes, const Key* key = nullptr) const;
  void vDebrouille(std::span<uint8_t> bytes, const Key* key = nullptr) const;

  // A text that Windows-1252 can hold gives the same key as its 8-bit form.
  void vDeriveCleTexte(Key& key, TextView text) const;
  void vDeriveCleAnsi(Key& key, AnsiView text) const;
  void vDeriveCle(Key& key, std::span<const uint8_t> bytes) const;

 private:
  Key key_{};
  Derivation derivation_;
};

}  // namespace kz
