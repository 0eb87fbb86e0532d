#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/archive/compressor.h"
#include "foundation/archive/scrambler.h"

namespace kz {

// The encoding of an archive's body: compression, then scrambling, each optional. It works on a copy, so a failure or
// an exception leaves the body as it was.
class BodyCodec {
 public:
  BodyCodec(bool compress, std::optional<std::u16string_view> pass_phrase);

  // Nothing for a body too large to compress, or one too damaged to decode.
  std::optional<std::vector<uint8_t>> Encode(std::span<const uint8_t> body) const;
  std::optional<std::vector<uint8_t>> Decode(std::span<const uint8_t> body) const;

 private:
  std::optional<CXClientLZW> client_;
  std::optional<CXBrouilleur> scrambler_;
};

}  // namespace kz
