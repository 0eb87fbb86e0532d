/*
 * Measures a block from the position of its length field, so that a reader can move to its end
 * whatever it left unread.
 */
#include "pivot/containers/object_block.h"

namespace kz {

// start_ is declared before length_, so the position is taken before the length is read: a length
// of 12 leaves Remaining() at 8.
BlockExtent::BlockExtent(CXBufferBinaire& buffer)
    : buffer_(buffer), start_(buffer.Position()), length_(buffer.LitU32()) {}

size_t BlockExtent::Remaining() const {
  const size_t consumed = buffer_.Position() - start_;
  return consumed < length_ ? length_ - consumed : 0;
}

bool BlockExtent::StreamEndBlock() {
  if (length_ == 0) return !buffer_.ReadFailed();
  const size_t end = start_ + length_;
  const bool within = buffer_.Position() <= end && end <= buffer_.Size();
  buffer_.VaA(end);
  return within && !buffer_.ReadFailed();
}

uint32_t ReadCount(CXBufferBinaire& buffer, size_t least_size) {
  const uint32_t count = buffer.LitU32();
  // Dividing instead of multiplying keeps a huge count from overflowing; least_size must not be 0.
  if (count <= buffer.Remaining() / least_size) return count;
  buffer.SetReadFailed();
  return 0;
}

}  // namespace kz
