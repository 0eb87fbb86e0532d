/*
 * Checks a buffer that writes and reads a binary archive: a header, length-prefixed blocks,
 * little-endian numbers and texts, with optional compression and a pass phrase. Most tests feed it
 * hex bytes and compare the result, the cursor and the failure flag, since a failed read has to
 * leave all three in a known state. The last two encode a larger archive and show that decoding
 * waits for the first read behind the header, and that a body which cannot be decoded is left as
 * it was.
 */
#include "foundation/archive/binary_buffer.h"

#include <gtest/gtest.h>

#include <limits>

#include "foundation/errors/messages.h"
#include "foundation/text/plain_text.h"
#include "foundation/text/string.h"
#include "tests/support/bytes.h"

namespace kz {
namespace {

using Origin = CXBufferBinaire::Origin;
using Compression = CXBufferBinaire::Compression;
using enum CXBufferBinaire::TextMode;

const auto kImage = HexBytes("0C000000 07000000 01000000 18000000 04030201 FFCE88F1 0F000000 C3A900 FEED98E1 00");

TEST(BinaryBuffer, SavesAnArchiveByteForByte) {
  CXBufferBinaire buffer;
  buffer.EcritEntete(7);
  const size_t block = buffer.nDebutBloc();
  // The text ends at its embedded zero, so "lost" is not written.
  buffer.EcritU32(0x01020304).EcritTexte(std::u16string_view(u"é\0lost", 6)).EcritTexte(nullptr);
  // The length counts its own four bytes: 4 for itself, 4 for the number, 15 for the text and 1
  // for the null text make 24.
  EXPECT_EQ(buffer.nFinBloc(block), 24u);
  EXPECT_EQ(buffer.Remaining(), 0u);
  CXTamponOctets image;
  buffer.CopyTo(image);
  EXPECT_EQ(CopyOf(image.Bytes()), kImage);
}

TEST(BinaryBuffer, OnlyTheWholeArchiveLoads) {
  for (size_t size = 0; size <= kImage.size(); ++size) {
    SCOPED_TRACE(size);
    CXBufferBinaire buffer(std::span(kImage.data(), size));
    uint32_t version = 0, oldest = 0;
    EXPECT_EQ(buffer.nLitEntete(7, version, oldest), size < 12 ? kHeaderTooShort : kHeaderOk);
    const size_t end = buffer.nLitDebutBloc();
    // The number lies behind 12 bytes of header and 4 of block length, so it needs 20 bytes of
    // data.
    EXPECT_EQ(buffer.LitU32(), size < 20 ? 0u : 0x01020304u);
    CXChaine text;
    buffer.bLitTexte(text);
    // For a cut archive the block end was limited to the data, so this jump lands on the last
    // byte's end and not beyond it.
    buffer.VaA(end);

    EXPECT_EQ(buffer.Position(), size);
    EXPECT_EQ(buffer.Size(), size);
    EXPECT_EQ(buffer.ReadFailed(), size < kImage.size());
    // The last byte belongs to the second, null text, so the first one is still read without it.
    // The read has failed even so, because the block claims one byte more than there is.
    EXPECT_EQ(text == u"é", size >= kImage.size() - 1);
  }
}

TEST(BinaryBuffer, NumbersAreLittleEndianAndAShortReadStays) {
  CXBufferBinaire buffer;
  buffer.EcritU8(1).EcritU16(0xF302).EcritU64(0xFB0A090807060504).EcritReel(-2.5).EcritU16(9);
  EXPECT_EQ(CopyOf(buffer.Bytes()), HexBytes("01 02F3 0405060708090AFB 00000000000004C0 0900"));

  buffer.nRembobine();
  EXPECT_EQ(buffer.LitU8(), 1);
  EXPECT_EQ(buffer.LitU16(), 0xF302);
  EXPECT_EQ(buffer.LitU64(), 0xFB0A090807060504);
  EXPECT_EQ(buffer.LitReel(), -2.5);
  EXPECT_FALSE(buffer.ReadFailed());

  uint32_t word = 5;
  auto bytes = HexBytes("AAAAAA");
  // Two bytes are left. The requests for four, for three and for SIZE_MAX bytes take nothing and
  // leave the cursor in place, so the read of two still succeeds. The failure flag stays set after
  // that success.
  buffer.LitU32(word);
  EXPECT_EQ(word, 0u);
  EXPECT_EQ(buffer.nLit(bytes), 0u);
  EXPECT_TRUE(buffer.ReadBytes(SIZE_MAX).empty());
  EXPECT_EQ(buffer.nLit(std::span(bytes).last(2)), 2u);
  EXPECT_EQ(bytes, HexBytes("AA0900"));
  EXPECT_TRUE(buffer.ReadFailed());
}

TEST(BinaryBuffer, ChecksTheHeader) {
  // The numbers in the hex are the header's size, its version and the oldest reader that may load
  // it. The reader here is 7, so an oldest of 7 passes and 8 is too new, even though the version
  // is 9 in both. A header of 16 bytes is accepted if data follow it and refused if they end with
  // it.
  const struct {
    const char* hex;
    int code;
    uint32_t version;
    size_t position;
  } cases[] = {
      {"0C000000 09000000 07000000", kHeaderOk, 9, 12},
      {"0C000000 09000000 08000000", kHeaderTooNew, 9, 12},
      {"0C000000 00000000 08000000", kHeaderNoVersion, 0, 8},
      {"08000000 01000000 01000000", kHeaderBadSize, 0, 4},
      {"0C000000 010000", kHeaderTooShort, 0, 7},
      {"10000000 01000000 01000000 00000000", kHeaderBadSize, 1, 16},
      {"10000000 01000000 01000000 00000000 FF", kHeaderOk, 1, 16},
      {"FFFFFFFF 01000000 01000000 FF", kHeaderBadSize, 1, 13},
  };
  for (const auto& c : cases) {
    CXBufferBinaire buffer(HexBytes(c.hex));
    uint32_t version = 0, oldest = 0;
    EXPECT_EQ(buffer.nLitEntete(7, version, oldest), c.code) << c.hex;
    EXPECT_EQ(version, c.version) << c.hex;
    EXPECT_EQ(buffer.Position(), c.position) << c.hex;
  }

  for (const auto& [code, id] : {std::pair(1, 6998u), {2, 6999u}, {-1, 7000u}, {-2, 7001u}}) {
    CXChaine text, expected;
    EXPECT_TRUE(bMessageEnteteArchive(code, text) && bChaineMessage(MessageId{id}, expected));
    EXPECT_EQ(text, expected);
  }
}

TEST(BinaryBuffer, ABlockEndsInsideTheData) {
  // The length includes its own four bytes, so 4 is an empty block and 3 is impossible. With one
  // byte behind the length, 5 just fits, while 6 fails and the end is limited to the data.
  const struct {
    const char* hex;
    size_t end;
    bool failed;
  } cases[] = {{"04000000 AA", 4, false}, {"05000000 AA", 5, false}, {"06000000 AA", 5, true},
               {"FFFFFFFF AA", 5, true},  {"03000000 AA", 4, true},  {"0400", 2, true}};
  for (const auto& c : cases) {
    CXBufferBinaire buffer(HexBytes(c.hex));
    EXPECT_EQ(buffer.nLitDebutBloc(), c.end) << c.hex;
    EXPECT_EQ(buffer.ReadFailed(), c.failed) << c.hex;
  }
}

TEST(BinaryBuffer, ReadsTextsByMode) {
  const char* const record = "FFCE88F1 0F000000 C3A900 FEED98E1";
  const char* const empty_record = "FFCE88F1 0D000000 00 FEED98E1";
  const char* const bad_end = "FFCE88F1 0F000000 C3A900 FEED98E2";
  const char16_t* const kept = u"kept";
  // A record with a bad end is read again as plain text in kRecordOrAnsi: it stops at the first
  // zero, at position 6, and the failure flag stays set although a text was returned. The empty
  // record is accepted by kRecordOnly but refused by kRecordOrEmpty.
  const struct {
    CXBufferBinaire::TextMode mode;
    const char* hex;
    const char16_t* text;
    size_t position;
    bool failed;
  } cases[] = {
      {kRecordOrAnsi, record, u"é", 15, false},
      {kRecordOrAnsi, "00 41", u"", 1, false},
      {kRecordOrAnsi, "80E900", u"€é", 3, false},
      {kRecordOrAnsi, "80E9", kept, 0, true},
      {kRecordOrAnsi, bad_end, u"ÿÎˆñ\x0F", 6, true},
      {kRecordOrEmpty, record, u"é", 15, false},
      {kRecordOrEmpty, "00", u"", 1, false},
      {kRecordOrEmpty, "", kept, 0, true},
      {kRecordOrEmpty, "80E900", kept, 0, true},
      {kRecordOrEmpty, empty_record, kept, 0, true},
      {kRecordOnly, empty_record, u"", 13, false},
      {kRecordOnly, "00", kept, 0, true},
      {kRecordOnly, "FFCE88F1 FFFFFFFF 414200 FEED98E1", kept, 0, true},
      {kRecordOnly, "FFCE88F1 02000000 414200 FEED98E1", kept, 0, true},
      {kRecordOnly, "FFCE88F1 0F000000 410000 FEED98E1", kept, 0, true},
      {kRecordOnly, "FFCE88F1 0F000000 414243 FEED98E1", kept, 0, true},
      {kAnsi, record, u"ÿÎˆñ\x0F", 6, false},
      {kUtf8, "C3A900", u"é", 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << ": " << c.hex);
    CXBufferBinaire buffer(HexBytes(c.hex));
    buffer.SetTextMode(c.mode);
    CXTexte text = kept;
    // Compares addresses, not characters: a row that names kept expects the read to fail and the
    // text to stay unchanged.
    EXPECT_EQ(buffer.bLitTexte(text), c.text != kept);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(buffer.Position(), c.position);
    EXPECT_EQ(buffer.ReadFailed(), c.failed);
  }
}

TEST(BinaryBuffer, MovesTheCursor) {
  constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();
  // Both moves start at 2 in four bytes. From the start, 10 enlarges the data in one and stops at
  // 4 in the other. A target before the start, or an unknown origin, leaves the cursor at 2, and
  // so does the enlarging move when the sum would overflow.
  const struct {
    int64_t offset;
    Origin origin;
    size_t enlarging;
    size_t within_data;
  } cases[] = {{10, Origin::kStart, 10, 4},    {-1, Origin::kStart, 2, 2}, {1, Origin::kCursor, 3, 3},
               {-3, Origin::kCursor, 2, 2},    {-1, Origin::kEnd, 3, 2},   {2, Origin::kEnd, 6, 2},
               {kHuge, Origin::kCursor, 2, 4}, {1, Origin{3}, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    CXBufferBinaire buffer(HexBytes("01020304"));
    buffer.VaA(2);
    buffer.DeplaceDansDonnees(c.offset, c.origin);
    EXPECT_EQ(buffer.Position(), c.within_data);
    buffer.VaA(2);
    buffer.Deplace(c.offset, c.origin);
    EXPECT_EQ(buffer.Position(), c.enlarging);
    EXPECT_EQ(buffer.Size(), std::max<size_t>(4, c.enlarging));
  }
}

TEST(BinaryBuffer, ResizingShowsNoOldBytes) {
  CXBufferBinaire buffer;
  buffer.EcritU32(0x04030201).FixeTaille(2);
  EXPECT_EQ(buffer.Position(), 0u);
  // Moving past the two bytes that were kept grows the data again, and the gap must be zeros, not
  // the 03 04 that stood there before.
  buffer.Deplace(4);
  // The source is the buffer's own memory, which may move as the buffer grows, so the bytes must
  // survive that.
  buffer.Ecrit(buffer.Bytes());
  EXPECT_EQ(CopyOf(buffer.Bytes()), HexBytes("01020000 01020000"));
  buffer.Prepare(16);
  EXPECT_EQ(CopyOf(buffer.EcritU8(7).Bytes()), HexBytes("07"));
}

// Writes 12 bytes of header and 2500 numbers of four bytes, 10012 in all. The digits repeat every
// ten numbers, so compression has much to gain.
void FillArchive(CXBufferBinaire& buffer) {
  buffer.EcritEntete(7);
  for (uint32_t i = 1; i <= 2500; ++i) buffer.EcritU32(i % 10);
}

TEST(BinaryBuffer, TheFirstReadPastTheHeaderDecodes) {
  const struct {
    Compression compression;
    std::optional<std::u16string_view> pass_phrase;
  } cases[] = {{Compression::kOn, u"phrase"}, {Compression::kExactLength, {}}, {Compression::kOff, u"phrase"}};
  for (const auto& c : cases) {
    CXBufferBinaire buffer(c.compression, c.pass_phrase);
    FillArchive(buffer);
    const auto plain = CopyOf(buffer.Bytes());
    buffer.Encode();
    EXPECT_EQ(buffer.nFinaliseEtRembobine() < plain.size() / 4, c.compression != Compression::kOff);

    uint32_t version = 0, oldest = 0;
    EXPECT_EQ(buffer.nLitEntete(7, version, oldest), kHeaderOk);
    // Reading the header has decoded nothing yet; the next read does, and restores the whole
    // buffer at once.
    EXPECT_NE(CopyOf(buffer.Bytes()), plain);
    EXPECT_EQ(buffer.LitU32(), 1u);
    EXPECT_EQ(CopyOf(buffer.Bytes()), plain);
  }
}

TEST(BinaryBuffer, ADamagedBodyStaysEncodedAndUnread) {
  // The method, the length of the codes, and the length of the data.
  for (const auto& [offset, byte] : {std::pair(12, 2), {12, 9}, {16, 0x7F}, {20, 0xFF}, {17, 0xFF}}) {
    CXBufferBinaire buffer(Compression::kOn);
    FillArchive(buffer);
    buffer.Encode();
    // The offsets start at 12, right behind the header, so the damage touches the encoded body
    // alone.
    buffer.Bytes()[offset] = byte;
    const auto damaged = CopyOf(buffer.Bytes());

    EXPECT_FALSE(buffer.bDecode()) << offset;
    buffer.VaA(12);
    EXPECT_EQ(buffer.LitU32(), 0u);
    EXPECT_TRUE(buffer.ReadFailed() && buffer.IsEncoded());
    // Neither the explicit attempt nor the read may leave partly decoded bytes behind.
    EXPECT_EQ(CopyOf(buffer.Bytes()), damaged);
  }
}

}  // namespace
}  // namespace kz
