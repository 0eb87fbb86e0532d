#pragma once

#include "foundation/streams/memory_stream.h"

namespace kz {

class CXBufferBinaire;

// A memory stream that views a binary buffer, so that code written for streams can fill or read one. It starts as if
// given the buffer's data, at the buffer's cursor, and opening it never discards that data.
class CXFluxBufferBinaire : public CXFluxMemoire {
 public:
  explicit CXFluxBufferBinaire(CXBufferBinaire& buffer);
  ~CXFluxBufferBinaire() override;

  bool vbEcrit(std::span<const uint8_t> bytes, size_t* written) override;
  bool vbLit(std::span<uint8_t> bytes, size_t* read) override;
  // From the end, a positive offset counts backwards. A target past the end enlarges the buffer.
  bool vbDeplace(int64_t offset, SeekOrigin origin) override;
  int64_t vnTaille() override;

  bool vbAffecteDonnees(std::span<const uint8_t>) override { return false; }
  const uint8_t* vpGetDonnees() override;
  // Empties the buffer.
  void vLibereDonnees() override;

 private:
  void StartEmpty() override {}

  Ref<CXBufferBinaire> buffer_;
};

}  // namespace kz
