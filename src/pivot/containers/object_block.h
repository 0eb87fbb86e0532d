#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/archive/binary_buffer.h"

// An object is saved as a version, a length that counts its own four bytes, and a body. A reader passes over the
// fields that it does not know, and a length of 0 is not checked.

namespace kz {

template <class WriteBody>
void WriteObjectBlock(CXBufferBinaire& buffer, uint32_t version, WriteBody write_body) {
  const size_t start = buffer.EcritU32(version).nDebutBloc();
  write_body();
  buffer.nFinBloc(start);
}

// The extent of a block that is being read.
class BlockExtent {
 public:
  // Reads the length.
  explicit BlockExtent(CXBufferBinaire& buffer);

  // 0 when the block has no length.
  size_t Remaining() const;
  // Moves to the block's end. False when any read has failed, or gone past that end, or the data stops before it.
  bool StreamEndBlock();

 private:
  CXBufferBinaire& buffer_;
  size_t start_;
  size_t length_;
};

// Reads a count of things that each take at least `least_size` bytes. One that the data cannot hold is a failed read,
// and answers 0.
uint32_t ReadCount(CXBufferBinaire& buffer, size_t least_size);

inline int32_t ReadInt32(CXBufferBinaire& buffer) { return static_cast<int32_t>(buffer.LitU32()); }

}  // namespace kz
