/*
 * Turns a body into its stored form by compressing and then scrambling a copy, and undoes the two
 * in reverse order, leaving out a step that was not asked for.
 */
#include "foundation/archive/body_codec.h"

namespace kz {

BodyCodec::BodyCodec(bool compress, std::optional<std::u16string_view> pass_phrase) {
  if (compress) client_.emplace();
  if (pass_phrase) scrambler_.emplace().vbFixeCleTexte(*pass_phrase);
}

std::optional<std::vector<uint8_t>> BodyCodec::Encode(std::span<const uint8_t> body) const {
  std::vector<uint8_t> encoded;
  if (client_) {
    // nCompresse refuses an output smaller than vnBorne, so the full bound is allocated and cut
    // down afterwards.
    encoded.resize(client_->Compressor().vnBorne(body.size()));
    const int64_t size = client_->nCompresse(body, encoded);
    if (size == CXCompresseur::kFailed) return std::nullopt;
    encoded.resize(size);
  } else {
    encoded.assign(body.begin(), body.end());
  }
  if (scrambler_) scrambler_->vBrouille(encoded);
  return encoded;
}

std::optional<std::vector<uint8_t>> BodyCodec::Decode(std::span<const uint8_t> body) const {
  std::vector<uint8_t> unscrambled(body.begin(), body.end());
  if (scrambler_) scrambler_->vDebrouille(unscrambled);
  if (!client_ || unscrambled.empty()) return unscrambled;

  const CXCompresseur& compressor = client_->Compressor();
  // The size that vnTailleOrigine reads comes from the data itself, so the container is checked
  // before that much is allocated.
  if (!compressor.IsIntact(unscrambled)) return std::nullopt;
  std::vector<uint8_t> decoded(compressor.vnTailleOrigine(unscrambled));
  if (client_->nDecompresse(unscrambled, decoded) != std::ssize(decoded)) return std::nullopt;
  return decoded;
}

}  // namespace kz
