#include "foundation/archive/lzw_stream.h"

#include <algorithm>
#include <vector>

namespace kz {
namespace {

constexpr uint32_t kResetCode = 0;
constexpr uint32_t kEndCode = 257;
constexpr uint32_t kFirstStringCode = 258;
constexpr uint32_t kCodeCount = 65536;
constexpr int kMinWidth = 9;
constexpr int kMaxWidth = 16;

constexpr uint32_t CodeOfByte(uint8_t byte) { return byte + 1u; }

class Encoder {
 public:
  explicit Encoder(std::span<uint8_t> stream) : stream_(stream) {}

  std::optional<size_t> Run(std::span<const uint8_t> input, size_t limit) {
    while (consumed_ < input.size()) {
      uint32_t code = CodeOfByte(input[consumed_++]);
      for (; consumed_ < input.size(); ++consumed_) {
        const uint32_t longer = Find({code, input[consumed_]});
        if (longer == kEmptySlot) break;
        code = longer;
      }
      Emit(code);
      // The last code gets an entry too, because the width of the end code depends on it.
      Add({code, consumed_ < input.size() ? input[consumed_] : kByteAfterInput});
      if (produced_ >= limit) return std::nullopt;
    }
    Emit(kEndCode);
    if (bit_count_ > 0) stream_[produced_++] = static_cast<uint8_t>(bits_);
    return produced_;
  }

 private:
  struct String {
    uint32_t prefix;
    uint8_t byte;
    bool operator==(const String&) const = default;
  };

  static constexpr uint8_t kByteAfterInput = 15;
  static constexpr uint32_t kSlotCount = 2 * kCodeCount;
  static constexpr uint16_t kEmptySlot = 0;
  static constexpr uint32_t kMaxReprobes = 10;

  // A first probe lands on an odd slot and every further one on an even slot.
  static uint32_t FirstSlot(String string) { return (2 * ((string.byte << 8) + string.prefix) + 1) % kSlotCount; }
  static uint32_t NextSlot(uint32_t slot, uint32_t reprobe) { return 2 * ((slot + 1019 + reprobe) % kCodeCount); }

  uint32_t NextCode() const { return kFirstStringCode + static_cast<uint32_t>(strings_.size()); }

  uint32_t Find(String string) const {
    uint32_t slot = FirstSlot(string);
    for (uint32_t reprobe = 0; reprobe <= kMaxReprobes; slot = NextSlot(slot, reprobe++)) {
      const uint32_t code = slots_[slot];
      if (code == kEmptySlot || strings_[code - kFirstStringCode] == string) return code;
    }
    return kEmptySlot;
  }

  void Add(String string) {
    if (NextCode() == kCodeCount) return WatchRatio();
    uint32_t slot = FirstSlot(string);
    for (uint32_t reprobe = 0; reprobe <= kMaxReprobes; slot = NextSlot(slot, reprobe++)) {
      if (slots_[slot] != kEmptySlot) continue;
      slots_[slot] = static_cast<uint16_t>(NextCode());
      strings_.push_back(string);
      if (width_ < kMaxWidth && NextCode() > 1u << width_) ++width_;
      return;
    }
    // The table is crowded. The decoder, which widens one code earlier, may already expect the wider code.
    if (width_ < kMaxWidth && NextCode() == 1u << width_) ++width_;
    Reset();
  }

  // A full dictionary is kept for as long as it keeps saving as much as it ever did.
  void WatchRatio() {
    const double saved_percent = 100 * (1 - static_cast<double>(produced_) / static_cast<double>(consumed_));
    best_saved_percent_ = std::max(best_saved_percent_, saved_percent);
    const double tolerance = (100 - best_saved_percent_) / 100 < 0.2 ? 0.2 : 0;
    if (best_saved_percent_ > saved_percent + tolerance) Reset();
  }

  void Reset() {
    Emit(kResetCode);
    std::fill(slots_.begin(), slots_.end(), kEmptySlot);
    strings_.clear();
    width_ = kMinWidth;
    best_saved_percent_ = 0;
  }

  void Emit(uint32_t code) {
    bits_ |= code << bit_count_;
    for (bit_count_ += width_; bit_count_ >= 8; bit_count_ -= 8, bits_ >>= 8) {
      stream_[produced_++] = static_cast<uint8_t>(bits_);
    }
  }

  std::span<uint8_t> stream_;
  size_t consumed_ = 0;
  size_t produced_ = 0;
  uint32_t bits_ = 0;
  int bit_count_ = 0;
  int width_ = kMinWidth;
  double best_saved_percent_ = 0;
  std::vector<String> strings_;
  std::vector<uint16_t> slots_ = std::vector<uint16_t>(kSlotCount);
};

// Every dictionary string has already been written once, so an entry only says where.
class Decoder {
 public:
  explicit Decoder(std::span<const uint8_t> stream) : stream_(stream) {}

  // Only counts when `output` is null.
  bool Run(uint8_t* output, size_t size) {
    std::optional<String> previous;
    for (size_t written = 0; written < size;) {
      const uint32_t code = ReadCode();
      if (code == kEndCode) return false;
      if (code == kResetCode) {
        if (!previous) return false;
        previous.reset();
        strings_.clear();
        width_ = kMinWidth;
        continue;
      }
      // Added before the code is looked up, since the code may be this very string.
      if (previous) Add({previous->start, previous->length + 1});
      if (code >= NextCode()) return false;

      size_t length = 1;
      if (code < kEndCode) {
        if (output) output[written] = static_cast<uint8_t>(code - 1);
      } else {
        const String string = strings_[code - kFirstStringCode];
        length = string.length;
        if (length > size - written) return false;
        // Byte by byte, since the newest string overlaps its own copy.
        for (size_t i = 0; output && i < length; ++i) output[written + i] = output[string.start + i];
      }
      previous = String{written, length};
      written += length;
    }
    return true;
  }

 private:
  struct String {
    size_t start;
    size_t length;
  };

  uint32_t NextCode() const { return kFirstStringCode + static_cast<uint32_t>(strings_.size()); }

  void Add(String string) {
    if (NextCode() == kCodeCount) return;
    strings_.push_back(string);
    if (width_ < kMaxWidth && NextCode() >= 1u << width_) ++width_;
  }

  uint32_t ReadCode() {
    for (; bit_count_ < width_; bit_count_ += 8) {
      if (position_ == stream_.size()) return kEndCode;
      bits_ |= uint32_t{stream_[position_++]} << bit_count_;
    }
    const uint32_t code = bits_ & ((1u << width_) - 1);
    bits_ >>= width_;
    bit_count_ -= width_;
    return code;
  }

  std::span<const uint8_t> stream_;
  size_t position_ = 0;
  uint32_t bits_ = 0;
  int bit_count_ = 0;
  int width_ = kMinWidth;
  std::vector<String> strings_;
};

}  // namespace

std::optional<size_t> EncodeLzw(std::span<const uint8_t> input, std::span<uint8_t> stream, size_t limit) {
  return Encoder(stream).Run(input, limit);
}

bool DecodeLzw(std::span<const uint8_t> stream, std::span<uint8_t> output) {
  return Decoder(stream).Run(output.data(), output.size());
}

bool LzwYields(std::span<const uint8_t> stream, size_t size) { return Decoder(stream).Run(nullptr, size); }

}  // namespace kz
