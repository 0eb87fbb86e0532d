/*
 * Packs bytes into a container that names its method and sizes, and unpacks them again. The public
 * nCompresse and nDecompresse check their arguments and take the lock, then hand over to
 * vnCompresse and vnDecompresse. Input that is short, or that LZW does not bring under a limit, is
 * stored as it is. The functions that inspect a container read its header without the lock.
 */
#include "foundation/archive/compressor.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "foundation/archive/little_endian.h"
#include "foundation/archive/lzw_stream.h"

namespace kz {
namespace {

// Byte 0 holds the method. A stored container has its size at 1 and its data from 5. An LZW
// container has the payload size at 1, the unpacked size at 5, a zero word at 9 and the payload
// from 11.
constexpr size_t kPayloadSizeOffset = 1;
constexpr size_t kDataSizeOffset = 5;
constexpr size_t kSpareWordOffset = 9;
constexpr size_t kStoredHeaderSize = 5;
constexpr size_t kLzwHeaderSize = 11;

constexpr size_t kMinCompressedInput = 20;
// Compression is given up once the container is this much longer than the input.
constexpr size_t kToleratedGrowth = 3;

struct Header {
  CompressionMethod method;
  size_t size;
  size_t payload_size;
  size_t data_size;

  size_t TotalSize() const { return size + payload_size; }
};

// 0 for an unknown method.
size_t HeaderSize(CompressionMethod method) {
  switch (method) {
    case CompressionMethod::kStored: return kStoredHeaderSize;
    case CompressionMethod::kLzwLayout:
    case CompressionMethod::kLzw: return kLzwHeaderSize;
    default: return 0;
  }
}

std::optional<Header> ReadHeader(std::span<const uint8_t> container) {
  if (container.empty()) return std::nullopt;
  const CompressionMethod method{container[0]};
  const size_t size = HeaderSize(method);
  if (size == 0 || container.size() < size) return std::nullopt;
  // Stored data is its own payload, so both sizes come from the one field.
  const size_t data_size_offset = method == CompressionMethod::kStored ? kPayloadSizeOffset : kDataSizeOffset;
  return Header{method, size, LoadLittleEndian<uint32_t>(container, kPayloadSizeOffset),
                LoadLittleEndian<uint32_t>(container, data_size_offset)};
}

}  // namespace

constinit CXCompresseurLZW gclCompresseurLZW;

int64_t CXCompresseur::nCompresse(std::span<const uint8_t> input, std::span<uint8_t> output) {
  // The header's size fields have 32 bits. The output must hold the worst case, as vnCompresse
  // writes the header and stored data without checking for room.
  if (input.size() > std::numeric_limits<uint32_t>::max() || output.size() < vnBorne(input.size())) return kFailed;
  const std::lock_guard lock(mutex_);
  return vnCompresse(input, output);
}

int64_t CXCompresseur::nDecompresse(std::span<const uint8_t> container, std::span<uint8_t> output) {
  // vnDecompresse reads the first byte at once, so an empty container has to stop here.
  if (container.empty()) return kFailed;
  const std::lock_guard lock(mutex_);
  return vnDecompresse(container, output);
}

int64_t CXCompresseurLZW::vnTailleTotale(std::span<const uint8_t> container) const {
  const auto header = ReadHeader(container);
  return header ? static_cast<int64_t>(header->TotalSize()) : kFailed;
}

// Repeats what the header states, without comparing it with the bytes present; IsIntact does that.
int64_t CXCompresseurLZW::vnTailleOrigine(std::span<const uint8_t> container) const {
  const auto header = ReadHeader(container);
  return header ? static_cast<int64_t>(header->data_size) : kFailed;
}

bool CXCompresseurLZW::IsIntact(std::span<const uint8_t> container) const {
  const auto header = ReadHeader(container);
  if (!header || header->TotalSize() > container.size()) return false;
  if (header->method == CompressionMethod::kStored) return true;
  // kLzwLayout has a readable header, but vnDecompresse does not decode it, so it does not count
  // as intact.
  return header->method == CompressionMethod::kLzw &&
         LzwYields(container.subspan(header->size, header->payload_size), header->data_size);
}

size_t CXCompresseurLZW::vnBorne(size_t size) const { return size + kToleratedGrowth + kLzwOverrun; }

int64_t CXCompresseurLZW::vnCompresse(std::span<const uint8_t> input, std::span<uint8_t> output) {
  if (input.size() >= kMinCompressedInput) {
    // The limit is for the payload alone. For 100 bytes it is 100 + 3 - 11 = 92, which makes a
    // container of 103 with its header, still under the 105 of a stored one. The minimum input of
    // 20 keeps the subtraction from wrapping.
    const size_t limit = input.size() + kToleratedGrowth - kLzwHeaderSize;
    if (const auto stream_size = EncodeLzw(input, output.subspan(kLzwHeaderSize), limit)) {
      return vnEcritEntete(CompressionMethod::kLzw, *stream_size, input.size(), output);
    }
  }
  std::copy(input.begin(), input.end(), output.begin() + kStoredHeaderSize);
  return vnEcritEntete(CompressionMethod::kStored, input.size(), input.size(), output);
}

int64_t CXCompresseurLZW::vnDecompresse(std::span<const uint8_t> container, std::span<uint8_t> output) {
  const CompressionMethod method{container[0]};
  // A method that cannot be decoded answers 0, while a damaged container answers kFailed. Callers
  // therefore compare the answer with the size they expect, as BodyCodec::Decode does.
  if (method != CompressionMethod::kStored && method != CompressionMethod::kLzw) return 0;
  const auto header = ReadHeader(container);
  if (!header || header->TotalSize() > container.size()) return kFailed;

  const auto payload = container.subspan(header->size, header->payload_size);
  const bool fits = header->data_size <= output.size();
  if (method == CompressionMethod::kStored) {
    if (!fits) return 0;
    std::copy(payload.begin(), payload.end(), output.begin());
  } else if (!fits || !DecodeLzw(payload, output.first(header->data_size))) {
    return kFailed;
  }
  return static_cast<int64_t>(header->data_size);
}

// Runs after the payload is in place, because the LZW payload's size is not known sooner.
int64_t CXCompresseurLZW::vnEcritEntete(CompressionMethod method, size_t payload_size, size_t data_size,
                                        std::span<uint8_t> output) {
  output[0] = static_cast<uint8_t>(method);
  StoreLittleEndian(static_cast<uint32_t>(payload_size), output, kPayloadSizeOffset);
  if (method != CompressionMethod::kStored) {
    StoreLittleEndian(static_cast<uint32_t>(data_size), output, kDataSizeOffset);
    StoreLittleEndian(uint16_t{0}, output, kSpareWordOffset);
  }
  return static_cast<int64_t>(HeaderSize(method) + payload_size);
}

void CXClientLZW::SetMethode(CompressionMethod method) {
  if (compressor_ && method == CompressionMethod::kStored) return;
  compressor_ = &gclCompresseurLZW;
  method_ = method == CompressionMethod::kStored ? method : CompressionMethod::kLzw;
}

}  // namespace kz
