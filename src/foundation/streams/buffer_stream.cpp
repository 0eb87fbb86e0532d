#include "foundation/streams/buffer_stream.h"

#include "foundation/archive/binary_buffer.h"

namespace kz {

CXFluxBufferBinaire::CXFluxBufferBinaire(CXBufferBinaire& buffer) : buffer_(&buffer) {
  buffer.bDecode();
  position_ = buffer.Position();
  buffer.nRembobine();
  state_ = State::kDataGiven;
}

CXFluxBufferBinaire::~CXFluxBufferBinaire() = default;

bool CXFluxBufferBinaire::vbEcrit(std::span<const uint8_t> bytes, size_t* written) {
  if (!IsOpenFor(FileAccess::kWrite)) return false;
  buffer_->Deplace(vnPosition());
  buffer_->Ecrit(bytes);
  return Advance(bytes.size(), written);
}

bool CXFluxBufferBinaire::vbLit(std::span<uint8_t> bytes, size_t* read) {
  size_t count = bytes.size();
  if (!IsOpenFor(FileAccess::kRead) || !Clip(count, read != nullptr)) return false;
  buffer_->DeplaceDansDonnees(vnPosition(), CXBufferBinaire::Origin::kStart);
  return buffer_->nLit(bytes.first(count)) == count && Advance(count, read);
}

bool CXFluxBufferBinaire::vbDeplace(int64_t offset, SeekOrigin origin) {
  const int64_t target = SeekTarget(offset, origin);
  if (target < 0) return false;
  buffer_->Deplace(target);
  if (buffer_->Position() != static_cast<size_t>(target)) return false;
  position_ = buffer_->Position();
  return true;
}

int64_t CXFluxBufferBinaire::vnTaille() { return static_cast<int64_t>(buffer_->Size()); }

const uint8_t* CXFluxBufferBinaire::vpGetDonnees() {
  buffer_->bDecode();
  return buffer_->Bytes().data();
}

void CXFluxBufferBinaire::vLibereDonnees() {
  buffer_->Clear();
  position_ = 0;
}

}  // namespace kz
