/*
 * Keeps one run of bytes and one cursor that reads and writes share. Both go through AssureLecture
 * first, except that reading a text calls bDecode outright, so an encoded body is decoded once an
 * access reaches past the header. Encode and bDecode exchange the body through ReplaceBody and
 * leave the first header_size_ bytes alone, so the header is written or read before the body is
 * encoded. A block's length is written as zero and filled in when the block ends.
 */
#include "foundation/archive/binary_buffer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#include "foundation/archive/body_codec.h"
#include "foundation/archive/little_endian.h"
#include "foundation/errors/messages.h"
#include "foundation/text/encoding.h"
#include "foundation/text/plain_text.h"
#include "foundation/text/string.h"

namespace kz {
namespace {

constexpr size_t kWordSize = sizeof(uint32_t);
constexpr uint32_t kHeaderSize = 3 * kWordSize;
constexpr uint32_t kOldestReaderVersion = 1;
constexpr size_t kPreparedCapacity = 1024;
// Stored lengths have 32 bits.
constexpr int64_t kMaxSize = std::numeric_limits<uint32_t>::max();

// A text record: the start marker, the length of the whole record, the UTF-8 text, a zero byte, the end marker.
constexpr uint32_t kRecordStart = 0xF188CEFF;
constexpr uint32_t kRecordEnd = 0xE198EDFE;
constexpr size_t kRecordTextOffset = 2 * kWordSize;
// The bytes a record adds to its text: 8 in front, the zero byte and the 4-byte end marker, 13 in
// all. A text of 3 bytes makes a record of 16.
constexpr size_t kRecordOverhead = kRecordTextOffset + 1 + kWordSize;

// The text before the first zero byte, when there is one.
std::optional<std::string_view> TerminatedText(std::span<const uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const size_t end = text.find('\0');
  return end == text.npos ? std::nullopt : std::optional(text.substr(0, end));
}

bool StartsLikeRecord(std::span<const uint8_t> bytes) {
  return bytes.size() >= kWordSize && LoadLittleEndian<uint32_t>(bytes) == kRecordStart;
}

// The text of the record that `bytes` start with, when it is whole.
std::optional<std::string_view> RecordText(std::span<const uint8_t> bytes) {
  if (bytes.size() < kRecordOverhead || !StartsLikeRecord(bytes)) return std::nullopt;
  const size_t length = LoadLittleEndian<uint32_t>(bytes, kWordSize);
  // The stored length is checked before it serves as an offset: below 13, text_size would wrap
  // round, and past the data the end marker would be read from outside.
  if (length < kRecordOverhead || length > bytes.size()) return std::nullopt;
  if (LoadLittleEndian<uint32_t>(bytes, length - kWordSize) != kRecordEnd) return std::nullopt;
  const size_t text_size = length - kRecordOverhead;
  // The search takes in the closing zero byte. A zero byte inside the text ends it early, the
  // sizes then differ, and the record is refused.
  const auto text = TerminatedText(bytes.subspan(kRecordTextOffset, text_size + 1));
  return text && text->size() == text_size ? text : std::nullopt;
}

MessageId HeaderMessage(int code) {
  switch (code) {
    case kHeaderTooShort: return MessageId::kArchiveTooShort;
    case kHeaderTooNew: return MessageId::kArchiveTooNew;
    case kHeaderNoVersion: return MessageId::kArchiveWithoutVersion;
    default: return MessageId::kArchiveHeaderDamaged;
  }
}

}  // namespace

bool bMessageEnteteArchive(int code, CXChaine& text) { return bChaineMessage(HeaderMessage(code), text); }

CXBufferBinaire::CXBufferBinaire() = default;

CXBufferBinaire::CXBufferBinaire(std::span<const uint8_t> bytes) {
  Ecrit(bytes);
  cursor_ = 0;
}

CXBufferBinaire::CXBufferBinaire(Compression compression, std::optional<std::u16string_view> pass_phrase) {
  const bool compress = compression != Compression::kOff;
  if (compress || pass_phrase) codec_ = std::make_unique<BodyCodec>(compress, pass_phrase);
}

CXBufferBinaire::~CXBufferBinaire() = default;

// Size and cursor

void CXBufferBinaire::Prepare(size_t grow_step) {
  grow_step_ = grow_step;
  nominal_capacity_ = kPreparedCapacity;
  bytes_.clear();
  bytes_.reserve(kPreparedCapacity);
  cursor_ = 0;
}

// An unchanged size returns at once, since _Dimensionne could send a cursor at the end back to the
// start. Size 0 also gives up the storage.
void CXBufferBinaire::FixeTaille(size_t size) {
  if (size == Size()) return;
  if (size != 0) return _Dimensionne(size);
  vLibere();
  vAlloue(0);
}

void CXBufferBinaire::vAlloue(size_t size) {
  bytes_.assign(size, 0);
  nominal_capacity_ = size;
  cursor_ = 0;
}

void CXBufferBinaire::vRealloue(size_t capacity) {
  nominal_capacity_ = capacity;
  if (cursor_ > capacity) cursor_ = 0;
}

void CXBufferBinaire::vLibere() {
  bytes_ = std::vector<uint8_t>();
  cursor_ = nominal_capacity_ = 0;
}

void CXBufferBinaire::GrowNominalCapacity(size_t size) {
  // Grows by a whole step at least: with capacity 1024 and step 4096, a size of 1100 gives 5120,
  // and a size of 9000 gives 9000.
  if (size > nominal_capacity_) vRealloue(std::max(size, nominal_capacity_ + grow_step_));
}

void CXBufferBinaire::_Dimensionne(size_t size) {
  // Take a step of 4096 and a cut to 50 with the cursor at 50. From capacity 4096 the cut gives
  // back 4046, less than a step, so the cursor goes to 0. From 8192 it gives back 8142, so the
  // capacity becomes 50 and the cursor stays.
  if (size > nominal_capacity_) {
    GrowNominalCapacity(size);
  } else if (size <= Size()) {
    // A cursor exactly at the cut stays only when the cut gives back a whole step.
    if (nominal_capacity_ - size >= grow_step_) {
      vRealloue(size);
    } else if (cursor_ >= size) {
      cursor_ = 0;
    }
  }
  bytes_.resize(size);
}

void CXBufferBinaire::Deplace(int64_t offset, Origin origin) {
  if (origin < Origin::kStart || origin > Origin::kEnd) return;
  const auto base = static_cast<int64_t>(origin == Origin::kStart ? 0 : origin == Origin::kCursor ? cursor_ : Size());
  // The limits are formed by subtraction, so the sum below cannot overflow. With the cursor at 10
  // as base, an offset of -10 reaches the start and -11 is ignored.
  if (offset < -base || offset > kMaxSize - base) return;
  const auto position = static_cast<size_t>(base + offset);
  if (position > Size()) _Dimensionne(position);
  cursor_ = position;
}

void CXBufferBinaire::DeplaceDansDonnees(int64_t offset, Origin origin) {
  if (origin != Origin::kStart && origin != Origin::kCursor) return;
  Deplace(std::min<int64_t>(offset, origin == Origin::kStart ? Size() : Remaining()), origin);
}

void CXBufferBinaire::VaA(size_t offset) { cursor_ = std::min(offset, Size()); }

size_t CXBufferBinaire::nRembobine() {
  bDecode();
  cursor_ = 0;
  return Size();
}

size_t CXBufferBinaire::nFinaliseEtRembobine() {
  Encode();
  cursor_ = 0;
  return Size();
}

void CXBufferBinaire::CopyTo(CXTamponOctets& image) {
  nFinaliseEtRembobine();
  image.Affecte(bytes_);
}

// Writing

CXBufferBinaire& CXBufferBinaire::Ecrit(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return *this;
  // Decoding or growing moves the storage, so a part of it is set aside first.
  const std::less<const uint8_t*> before;
  // std::less orders even pointers into different arrays, where a plain < promises nothing.
  // Testing the first byte is enough, since a span cannot run from other storage into this one.
  if (!before(bytes.data(), bytes_.data()) && before(bytes.data(), bytes_.data() + Size())) {
    return Ecrit(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  }
  return WriteBytes(bytes);
}

// Archives are written front to back, so most writes append, and those need not make room first.
CXBufferBinaire& CXBufferBinaire::WriteBytes(std::span<const uint8_t> bytes) {
  // This comes before the test for the end, because decoding changes the size and may move the
  // cursor.
  AssureLecture(bytes.size());
  if (cursor_ == Size()) {
    GrowNominalCapacity(Size() + bytes.size());
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    cursor_ = Size();
  } else {
    std::memcpy(MakeRoom(bytes.size()).data(), bytes.data(), bytes.size());
  }
  return *this;
}

// Steps over the next `count` bytes, which the caller fills.
std::span<uint8_t> CXBufferBinaire::MakeRoom(size_t count) {
  AssureLecture(count);
  if (count > Remaining()) _Dimensionne(cursor_ + count);
  cursor_ += count;
  // The pointer is taken after the resize, which may have moved the storage.
  return {bytes_.data() + cursor_ - count, count};
}

template <class T>
CXBufferBinaire& CXBufferBinaire::WriteNumber(T value) {
  std::array<uint8_t, sizeof value> bytes;
  StoreLittleEndian(value, std::span(bytes));
  return WriteBytes(bytes);
}

CXBufferBinaire& CXBufferBinaire::EcritU8(uint8_t value) { return WriteNumber(value); }
CXBufferBinaire& CXBufferBinaire::EcritU16(uint16_t value) { return WriteNumber(value); }
CXBufferBinaire& CXBufferBinaire::EcritU32(uint32_t value) { return WriteNumber(value); }
CXBufferBinaire& CXBufferBinaire::EcritU64(uint64_t value) { return WriteNumber(value); }
CXBufferBinaire& CXBufferBinaire::EcritReel(double value) { return WriteNumber(std::bit_cast<uint64_t>(value)); }

CXBufferBinaire& CXBufferBinaire::EcritTexte(TextView text) {
  text = text.substr(0, text.find(u'\0'));
  if (text.empty()) return EcritU8(0);
  // The length goes out ahead of the text, so Utf8Length has to agree with what EncodeUtf8 writes.
  // Two bytes of UTF-8 give a stated length of 15.
  const size_t size = Utf8Length(text);
  EcritU32(kRecordStart).EcritU32(static_cast<uint32_t>(size + kRecordOverhead));
  EncodeUtf8(text, reinterpret_cast<char*>(MakeRoom(size).data()));
  return EcritU8(0).EcritU32(kRecordEnd);
}

// Reading

std::span<const uint8_t> CXBufferBinaire::ReadBytes(size_t count) {
  // Remaining is compared after AssureLecture, since decoding the body changes how much is left.
  if (!AssureLecture(count) || count > Remaining()) {
    read_failed_ = true;
    return {};
  }
  cursor_ += count;
  return {bytes_.data() + cursor_ - count, count};
}

size_t CXBufferBinaire::nLit(std::span<uint8_t> destination) {
  const auto bytes = ReadBytes(destination.size());
  std::copy(bytes.begin(), bytes.end(), destination.begin());
  return bytes.size();
}

template <class T>
T CXBufferBinaire::ReadNumber() {
  const auto bytes = ReadBytes(sizeof(T));
  return bytes.empty() ? 0 : LoadLittleEndian<T>(bytes);
}

uint8_t CXBufferBinaire::LitU8() { return ReadNumber<uint8_t>(); }
uint16_t CXBufferBinaire::LitU16() { return ReadNumber<uint16_t>(); }
uint32_t CXBufferBinaire::LitU32() { return ReadNumber<uint32_t>(); }
uint64_t CXBufferBinaire::LitU64() { return ReadNumber<uint64_t>(); }
double CXBufferBinaire::LitReel() { return std::bit_cast<double>(LitU64()); }

CXBufferBinaire& CXBufferBinaire::LitU16(uint16_t& value) {
  value = LitU16();
  return *this;
}

CXBufferBinaire& CXBufferBinaire::LitU32(uint32_t& value) {
  value = LitU32();
  return *this;
}

CXBufferBinaire& CXBufferBinaire::LitU64(uint64_t& value) {
  value = LitU64();
  return *this;
}

// A word of the header or a block's length. Unlike the other reads, a short one uses up what is left.
std::optional<uint32_t> CXBufferBinaire::_nLitMot() {
  const auto bytes = ReadBytes(kWordSize);
  if (!bytes.empty()) return LoadLittleEndian<uint32_t>(bytes);
  cursor_ = Size();
  return std::nullopt;
}

std::optional<std::u16string> CXBufferBinaire::ReadText() {
  // A text's length is not known beforehand, so there is no count to give AssureLecture.
  if (!bDecode()) return std::nullopt;
  const auto rest = Bytes().subspan(cursor_);

  if (text_mode_ != TextMode::kAnsi && text_mode_ != TextMode::kUtf8) {
    // An empty text is a zero byte, except where only records are accepted.
    const bool records_only = text_mode_ == TextMode::kRecordOnly;
    // A record with no text, 13 bytes long, is accepted only in kRecordOnly. In kRecordOrAnsi it
    // falls through and marks the read as failed; in kRecordOrEmpty it is refused, as its first
    // byte is not zero.
    if (const auto text = RecordText(rest); text && (records_only || !text->empty())) {
      cursor_ += text->size() + kRecordOverhead;
      return Utf8ToUtf16(*text);
    }
    if (records_only) return std::nullopt;
    if (text_mode_ == TextMode::kRecordOrEmpty && (rest.empty() || rest[0] != 0)) return std::nullopt;
    // A broken record is read like any other bytes, but no real text starts with the marker.
    if (StartsLikeRecord(rest)) read_failed_ = true;
  }

  const auto text = TerminatedText(rest);
  if (!text) return std::nullopt;
  cursor_ += text->size() + 1;
  return text_mode_ == TextMode::kUtf8 ? Utf8ToUtf16(*text) : Cp1252ToUtf16(*text);
}

bool CXBufferBinaire::bLitTexte(CXTexte& text) {
  const auto read = ReadText();
  read ? text.Affecte(*read) : SetReadFailed();
  return read.has_value();
}

bool CXBufferBinaire::bLitTexte(CXChaine& text) {
  const auto read = ReadText();
  const bool stored = read && text.nAffecte(*read) == 0;
  if (!stored) SetReadFailed();
  return stored;
}

// Header and blocks

void CXBufferBinaire::EcritEntete(uint32_t version) {
  cursor_ = 0;
  header_size_ = kHeaderSize;
  EcritU32(kHeaderSize).EcritU32(version).EcritU32(kOldestReaderVersion);
}

int CXBufferBinaire::nLitEntete(uint32_t own_version, uint32_t& version, uint32_t& oldest_reader_version) {
  cursor_ = 0;
  header_size_ = kHeaderSize;

  const auto stated_size = _nLitMot();
  if (!stated_size) return kHeaderTooShort;
  if (*stated_size < kHeaderSize) return kHeaderBadSize;

  const auto found_version = _nLitMot();
  if (!found_version) return kHeaderTooShort;
  version = *found_version;
  if (version == 0) return kHeaderNoVersion;

  const auto oldest_reader = _nLitMot();
  if (!oldest_reader) return kHeaderTooShort;
  oldest_reader_version = *oldest_reader;
  // The stored oldest reader decides, not the data's own version: data of version 5 that names 3
  // here is accepted by an own_version of 3 and refused by 2.
  if (oldest_reader_version > own_version) return kHeaderTooNew;

  if (*stated_size == kHeaderSize) return kHeaderOk;
  // The further fields of a longer header are skipped. VaA stops at the end, so a stated size of
  // 16 passes with 20 bytes of data and is refused with 16.
  VaA(*stated_size);
  return Remaining() > 0 ? kHeaderOk : kHeaderBadSize;
}

size_t CXBufferBinaire::nDebutBloc() { return EcritU32(0).Position() - kWordSize; }

// Overwrites the length word at `start`, then puts the cursor back behind the block. A block
// opened at 12 with 6 bytes of content ends at 22 and gets the length 10.
size_t CXBufferBinaire::nFinBloc(size_t start) {
  const size_t end = cursor_;
  VaA(start);
  EcritU32(static_cast<uint32_t>(end - start));
  cursor_ = end;
  return end - start;
}

size_t CXBufferBinaire::nLitDebutBloc() {
  const size_t length = _nLitMot().value_or(0);
  if (length >= kWordSize && length - kWordSize <= Remaining()) return cursor_ + (length - kWordSize);
  read_failed_ = true;
  // A length under 4 gives an empty block, and one that is too long ends with the data, so the
  // caller can move to the answer either way.
  return length < kWordSize ? cursor_ : Size();
}

// Encoding

void CXBufferBinaire::Encode() {
  if (encoded_) return;
  // Without a codec the flag alone changes. When the codec yields nothing, the body and the flag
  // stay as they were.
  encoded_ = !codec_ || ReplaceBody(codec_->Encode(Body()));
}

bool CXBufferBinaire::bDecode() {
  if (encoded_) encoded_ = codec_ && !ReplaceBody(codec_->Decode(Body()));
  return !encoded_;
}

std::span<const uint8_t> CXBufferBinaire::Body() const { return Bytes().subspan(std::min(header_size_, Size())); }

bool CXBufferBinaire::ReplaceBody(const std::optional<std::vector<uint8_t>>& body) {
  if (!body) return false;
  const size_t start = Size() - Body().size();
  const size_t cursor = cursor_;
  // _Dimensionne may send the cursor to the start, hence the saved copy. The bytes are copied in
  // directly, because the writing methods would call bDecode again while encoded_ is still set.
  _Dimensionne(start + body->size());
  std::copy(body->begin(), body->end(), bytes_.begin() + start);
  VaA(cursor);
  return true;
}

}  // namespace kz
