#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>

namespace kz {

// The first byte of a container.
enum class CompressionMethod : uint8_t {
  kStored = 0,     // u32 n, then the n bytes
  kLzwLayout = 2,  // Measured like kLzw, but never decompressed.
  kLzw = 4,        // u32 p, u32 n, u16 0, then p bytes of codes
  kUnset = 0xFF,
};

// Packs bytes into a container that states its own method and sizes. Threads may share a compressor: it runs one
// compression or decompression at a time.
class CXCompresseur {
 public:
  static constexpr int64_t kFailed = -1;

  virtual ~CXCompresseur() = default;

  // The size that a container states for itself, and for its data; kFailed for an unknown method or a cut header.
  virtual int64_t vnTailleTotale(std::span<const uint8_t> container) const = 0;
  virtual int64_t vnTailleOrigine(std::span<const uint8_t> container) const = 0;
  // Whether the container is whole and yields the size it states. Ask before allocating that size.
  virtual bool IsIntact(std::span<const uint8_t> container) const = 0;
  // The output that nCompresse needs for `size` bytes of input.
  virtual size_t vnBorne(size_t size) const = 0;

  // Answers the container's size; kFailed when `output` is smaller than vnBorne, or the input 4 GiB or more.
  int64_t nCompresse(std::span<const uint8_t> input, std::span<uint8_t> output);
  // Answers the data's size. An unknown method, or stored bytes that do not fit, answer 0; a cut or damaged container,
  // or codes whose bytes do not fit, answer kFailed.
  int64_t nDecompresse(std::span<const uint8_t> container, std::span<uint8_t> output);

 private:
  virtual int64_t vnCompresse(std::span<const uint8_t> input, std::span<uint8_t> output) = 0;
  virtual int64_t vnDecompresse(std::span<const uint8_t> container, std::span<uint8_t> output) = 0;

  std::mutex mutex_;
};

// Compresses with LZW, and stores the bytes as they are when they are few or do not shrink.
class CXCompresseurLZW final : public CXCompresseur {
 public:
  int64_t vnTailleTotale(std::span<const uint8_t> container) const override;
  int64_t vnTailleOrigine(std::span<const uint8_t> container) const override;
  bool IsIntact(std::span<const uint8_t> container) const override;
  size_t vnBorne(size_t size) const override;

 private:
  int64_t vnCompresse(std::span<const uint8_t> input, std::span<uint8_t> output) override;
  int64_t vnDecompresse(std::span<const uint8_t> container, std::span<uint8_t> output) override;
  // Answers the container's size.
  static int64_t vnEcritEntete(CompressionMethod method, size_t payload_size, size_t data_size,
                               std::span<uint8_t> output);
};

extern CXCompresseurLZW gclCompresseurLZW;

// A buffer's way to the shared compressor.
class CXClientLZW {
 public:
  CXClientLZW() { SetMethode(CompressionMethod::kLzw); }

  // Every method is served by LZW, which falls back on storing by itself; asking for kStored changes nothing.
  void SetMethode(CompressionMethod method);
  CompressionMethod Method() const { return method_; }
  const CXCompresseur& Compressor() const { return *compressor_; }

  int64_t nCompresse(std::span<const uint8_t> input, std::span<uint8_t> output) const {
    return compressor_->nCompresse(input, output);
  }
  int64_t nDecompresse(std::span<const uint8_t> container, std::span<uint8_t> output) const {
    return compressor_->nDecompresse(container, output);
  }

 private:
  CXCompresseur* compressor_ = nullptr;
  CompressionMethod method_ = CompressionMethod::kUnset;
};

}  // namespace kz
