#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/archive/byte_block.h"
#include "foundation/core/ref.h"
#include "foundation/text/text_view.h"

namespace kz {

class BodyCodec;
class CXChaine;
class CXTexte;

// The answers of CXBufferBinaire::nLitEntete.
inline constexpr int kHeaderOk = 0;
inline constexpr int kHeaderTooShort = 1;
inline constexpr int kHeaderBadSize = 2;
inline constexpr int kHeaderTooNew = -1;
inline constexpr int kHeaderNoVersion = -2;

// The text that explains a refused header.
bool bMessageEnteteArchive(int code, CXChaine& text);

// The growable bytes, with a cursor, through which every saved format is written and read. Numbers are little-endian.
//
//   Save: EcritEntete, nDebutBloc, the writes, nFinBloc, then CopyTo.
//   Load: construct from the bytes, nLitEntete, nLitDebutBloc, the reads, VaA(end), then test ReadFailed.
//
// Reading never passes the end of the data and never enlarges it. A read that falls short yields 0 or nothing, leaves
// the cursor where it is and is remembered, so a loader may read on and check once.
class CXBufferBinaire : public Counted {
 public:
  enum class Origin { kStart = 0, kCursor = 1, kEnd = 2 };

  // The forms that bLitTexte accepts. ANSI (Windows-1252) and UTF-8 texts end with a zero byte.
  enum class TextMode { kRecordOrAnsi = 0, kRecordOrEmpty = 1, kAnsi = 2, kRecordOnly = 3, kUtf8 = 4 };

  // The two compressing modes store the same bytes, and both hand the decompressor the body's exact length.
  enum class Compression { kOff = 0, kOn = 1, kExactLength = 2 };

  CXBufferBinaire();
  // A buffer that holds a copy of `bytes`, with the cursor at the start.
  explicit CXBufferBinaire(std::span<const uint8_t> bytes);
  // A buffer whose body Encode compresses and, given a pass phrase, scrambles.
  explicit CXBufferBinaire(Compression compression, std::optional<std::u16string_view> pass_phrase = std::nullopt);
  ~CXBufferBinaire() override;

  // The data as it stands, encoded or not; valid until the next write.
  std::span<uint8_t> Bytes() { return bytes_; }
  std::span<const uint8_t> Bytes() const { return bytes_; }
  size_t Size() const { return bytes_.size(); }
  size_t Position() const { return cursor_; }
  size_t Remaining() const { return bytes_.size() - cursor_; }

  // Whether a read has fallen short or met damaged data. A loader that finds damage of its own may record it here.
  bool ReadFailed() const { return read_failed_; }
  void SetReadFailed() { read_failed_ = true; }

  // Empties the buffer and reserves a first kilobyte.
  void Prepare(size_t grow_step);
  // Sets the size; new bytes are zero. A cursor that the cut leaves outside the data goes to the start.
  void FixeTaille(size_t size);
  // Drops the data, encoded or not.
  void Clear() {
    bytes_.clear();
    cursor_ = 0;
    encoded_ = false;
  }

  // Moves the cursor, enlarging the data to reach it. A position before the start, or beyond 4 GiB, is ignored.
  void Deplace(int64_t offset, Origin origin = Origin::kStart);
  // Moves the cursor no further than the end. This is the form for offsets that come from stored data.
  void DeplaceDansDonnees(int64_t offset, Origin origin);
  void VaA(size_t offset);
  // Both rewind and answer the size; the first decodes the body and the second encodes it.
  size_t nRembobine();
  size_t nFinaliseEtRembobine();
  // Finalises the archive and hands out a copy.
  void CopyTo(CXTamponOctets& image);

  // Writes overwrite what lies at the cursor and enlarge the data as needed.
  CXBufferBinaire& EcritU8(uint8_t value);
  CXBufferBinaire& EcritU16(uint16_t value);
  CXBufferBinaire& EcritU32(uint32_t value);
  CXBufferBinaire& EcritU64(uint64_t value);
  CXBufferBinaire& EcritReel(double value);
  CXBufferBinaire& Ecrit(std::span<const uint8_t> bytes);
  // Writes the text, up to its first zero character, as a UTF-8 record; an empty text is one zero byte.
  CXBufferBinaire& EcritTexte(TextView text);

  uint8_t LitU8();
  uint16_t LitU16();
  uint32_t LitU32();
  uint64_t LitU64();
  double LitReel();
  CXBufferBinaire& LitU16(uint16_t& value);
  CXBufferBinaire& LitU32(uint32_t& value);
  CXBufferBinaire& LitU64(uint64_t& value);
  // Fills the whole destination or none of it, and answers the bytes copied.
  size_t nLit(std::span<uint8_t> destination);
  // Lends the next `count` bytes and steps over them; empty when fewer remain. Use it for a stored length, which is
  // then checked before anything is allocated.
  std::span<const uint8_t> ReadBytes(size_t count);
  // A refused text leaves `text` and the cursor unchanged, and counts as a failed read.
  bool bLitTexte(CXTexte& text);
  bool bLitTexte(CXChaine& text);
  void SetTextMode(TextMode mode) { text_mode_ = mode; }

  // The 12-byte header: its size, the format's version, and the oldest reader version that can read the data.
  void EcritEntete(uint32_t version);
  // Answers kHeaderOk with the cursor after the header, or why it is refused. A field that is not reached stays as it
  // is.
  int nLitEntete(uint32_t own_version, uint32_t& version, uint32_t& oldest_reader_version);

  // A block starts with its length, which counts its own four bytes. nDebutBloc answers the offset to give nFinBloc,
  // and nFinBloc the length.
  size_t nDebutBloc();
  size_t nFinBloc(size_t start);
  // Answers the offset of the block's end, always between the cursor and the end of the data.
  size_t nLitDebutBloc();

  // Encoding transforms the body, which is all that follows the header. A failed bDecode leaves the data encoded.
  void Encode();
  bool bDecode();
  bool IsEncoded() const { return encoded_; }
  // Decodes the body when the next `count` bytes reach into it; every read and write does so first.
  bool AssureLecture(size_t count) { return !encoded_ || cursor_ + count <= header_size_ || bDecode(); }

 private:
  static constexpr size_t kDefaultGrowStep = 4096;

  template <class T>
  CXBufferBinaire& WriteNumber(T value);
  template <class T>
  T ReadNumber();
  // Ecrit for bytes that do not lie in the buffer.
  CXBufferBinaire& WriteBytes(std::span<const uint8_t> bytes);
  std::span<uint8_t> MakeRoom(size_t count);
  std::optional<std::u16string> ReadText();
  std::optional<uint32_t> _nLitMot();
  // The storage itself grows geometrically; these keep the capacity that decides where a cut leaves the cursor. A
  // cursor beyond a new capacity goes to the start.
  void vAlloue(size_t size);
  void vRealloue(size_t capacity);
  void vLibere();
  void GrowNominalCapacity(size_t size);
  void _Dimensionne(size_t size);
  std::span<const uint8_t> Body() const;
  bool ReplaceBody(const std::optional<std::vector<uint8_t>>& body);

  std::vector<uint8_t> bytes_;
  size_t cursor_ = 0;
  size_t header_size_ = 0;
  // The storage grows geometrically; these two only decide where a cut leaves the cursor.
  size_t nominal_capacity_ = 0;
  size_t grow_step_ = kDefaultGrowStep;
  TextMode text_mode_ = TextMode::kRecordOrAnsi;
  bool encoded_ = false;
  bool read_failed_ = false;
  std::unique_ptr<BodyCodec> codec_;  // Null when encoding changes nothing.
};

}  // namespace kz
