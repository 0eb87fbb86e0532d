#include <random>
#include <string>
#include <vector>

#include "foundation/archive/binary_buffer.h"
#include "foundation/time/date_time.h"
#include "tests/support/values.h"

namespace kz {
namespace {

using enum ValueType;
using StoredValue = ValueTest;
using Bytes = std::vector<uint8_t>;

// Pairs of hexadecimal digits, with spaces anywhere between them.
Bytes Hex(std::string digits) {
  std::erase(digits, ' ');
  Bytes bytes;
  for (size_t i = 0; i < digits.size(); i += 2) bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
  return bytes;
}

Bytes Written(const CXValeur& value) {
  CXBufferBinaire buffer;
  value.Ecrit(buffer);
  EXPECT_EQ(buffer.Position(), buffer.Size());
  return {buffer.Bytes().begin(), buffer.Bytes().end()};
}

// Reads over an old value, and expects the cursor that many bytes before the end of the unchanged data.
CXValeur Read(const Bytes& bytes, size_t left = 0) {
  CXBufferBinaire buffer(bytes);
  CXValeur value = CXValeur::Text(u"old");
  value.Lit(buffer);
  EXPECT_EQ(buffer.Size(), bytes.size());
  EXPECT_EQ(buffer.Remaining(), left);
  return value;
}

TEST_F(StoredValue, BlocksHaveTheirExactBytesAndSurviveNoCut) {
  const std::pair<CXValeur, const char*> cases[] = {
      {CXValeur(), "0180 04000000 0400 0000"},
      {CXValeur(5), "0180 08000000 0400 0800 05000000"},
      {CXValeur::Null(kUInt8), "0180 05000000 0400 0201 00"},
      {CXValeur(1.0), "0180 0C000000 0400 0C00 000000000000F03F"},
      {CXValeur::Of(kType14, -2), "0180 0C000000 0400 0E00 FEFFFFFFFFFFFFFF"},
      {DecimalValue(u"-1.5"), "0180 0E000000 0400 0A00 A01CE9FFFFFFFFFFFFFF"},
      {CXValeur::DateTime({2024, 2, 29, 0, 0, 1}), "0180 0C000000 0400 1A00 1D02E807 E8030000"},
      {CXValeur::Text(u"ab"), "0180 0A000000 0400 1000 610062000000"},
      {CXValeur::Text(u""), "0180 06000000 0400 1000 0000"},
      {CXValeur::Text(u"a", kHeapText), "0180 08000000 0400 6E00 61000000"},
      {CXValeur::Text(u"a", kChar), "0180 06000000 0400 5100 6100"},
      {CXValeur::Text(u"20240229", kDateText), "0180 0C000000 0400 1800 3230323430323239"},
      {CXValeur::Text(u"", kDateText), "0180 0C000000 0400 1800 0000000000000000"},
      {CXValeur::AnsiText("0830", kAnsiTimeText), "0180 0D000000 0400 8100 303833300000000000"},
      {CXValeur::AnsiText("ab"), "0180 07000000 0400 1300 616200"},
      {CXValeur::AnsiText("", kHeapAnsiText), "0180 05000000 0400 1200 00"},
      {CXValeur::Buffer("ab"), "0180 06000000 0400 1C00 6162"},
      {CXValeur::Null(kReference), "0180 16000000 0400 0D01 000000000000000000000000000000000000"},
      {CXValeur::Object(nullptr), "0180 04000000 0400 6F00"},
  };
  for (const auto& [value, hex] : cases) {
    SCOPED_TRACE(hex);
    Bytes block = Hex(hex);
    EXPECT_EQ(Written(value), block);
    EXPECT_EQ(Describe(Read(block)), Describe(value));
    while (!block.empty()) {
      block.pop_back();
      EXPECT_EQ(Read(block).code(), 0);
    }
  }
  EXPECT_EQ(Written(CXValeur::Text(u"ab", kType148)), Hex("0180 04000000 0400 9400"));
}

TEST_F(StoredValue, EachTypeWritesItsOwnWidth) {
  CXValeur flagged = CXValeur::Of(kUInt16, uint16_t{0x0102});
  flagged.SetFlags(kNullValueFlag | kSecondValueFlag);
  const std::pair<CXValeur, const char*> cases[] = {
      {CXValeur::Boolean(true), "0180 08000000 0400 0100 01000000"},
      {CXValeur::UInt32(0x01020304), "0180 08000000 0400 0400 04030201"},
      {CXValeur::Of(kInt8, int8_t{-2}), "0180 05000000 0400 0600 FE"},
      {CXValeur::AnsiText("a", kAnsiChar), "0180 05000000 0400 1100 61"},
      {CXValeur::Of(kUInt16, uint16_t{0x0102}), "0180 06000000 0400 0300 0201"},
      {CXValeur::Of(kInt16, int16_t{-2}), "0180 06000000 0400 0700 FEFF"},
      {flagged, "0180 06000000 0400 0305 0201"},
      {CXValeur::Of(kUInt64, uint64_t{0x0102030405060708}), "0180 0C000000 0400 0500 0807060504030201"},
      {CXValeur::Int64(-2), "0180 0C000000 0400 0900 FEFFFFFFFFFFFFFF"},
      {CXValeur::Duration(86400000), "0180 0C000000 0400 1B00 005C2605 00000000"},
      {CXValeur::Of(kFloat, 1.0f), "0180 08000000 0400 0B00 0000803F"},
      {CXValeur::Text(u"1230450é8", kTimeText), "0180 0D000000 0400 1900 31323330343530E938"},
      {CXValeur::AnsiText("20240229", kAnsiDateText), "0180 0C000000 0400 8000 3230323430323239"},
  };
  for (const auto& [value, hex] : cases) {
    SCOPED_TRACE(hex);
    EXPECT_EQ(Written(value), Hex(hex));
    EXPECT_EQ(Describe(Read(Hex(hex))), Describe(value));
  }
}

TEST_F(StoredValue, ReadsOtherWritersBlocksAndRefusesDamagedOnes) {
  const struct {
    const char* name;
    const char* hex;
    const char* expected;
  } cases[] = {
      {"longer header and payload", "0180 0C000000 0600 0801 AABB 07000000 CCDD", "264:7"},
      {"type 15", "0180 08000000 0400 0F04 07000000", "1032:7"},
      {"unknown type", "0180 05000000 0400 1400 07", "0:"},
      {"header too short", "0180 08000000 0200 0800 07000000", "0:"},
      {"header longer than the block", "0180 08000000 0900 0800 07000000", "0:"},
      {"no room for a header", "0180 02000000 0400", "0:"},
      {"payload too small", "0180 07000000 0400 0800 070000", "0:"},
      {"reference too small", "0180 05000000 0400 0D00 07", "0:"},
      {"older empty", "0000", "0:"},
      {"older null integer", "0801 04000000 07000000", "264:7"},
      {"older short integer", "0800 02000000 0780", "8:32775"},
      {"older text", "1000 06000000 610062000000", "16:ab"},
      {"older text of odd length", "1000 05000000 6100620000", "16:ab"},
      {"older heap text too short", "6E00 01000000 61", "110:"},
      {"older 8-bit text", "1300 03000000 616200", "19:ab"},
      {"older character", "5100 01000000 80", "81:€"},
      {"older date", "1800 09000000 323032343032323931", "24:20240229"},
      {"older object", "6F00 08000000 4141414141414141", "111:?"},
  };
  for (const auto& [name, hex, expected] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Describe(Read(Hex(hex + std::string("EE")), 1)), expected);
  }
  EXPECT_EQ(Read(Hex("0180 FFFFFFFF 0400 0800 07000000")).code(), 0);
  // An older block reads what is left of its count.
  EXPECT_EQ(Describe(Read(Hex("0800 08000000 0700"))), "8:7");
  EXPECT_EQ(Describe(Read(Hex("1000 10000000 61006200"))), "16:a");
  EXPECT_EQ(Read(Hex("1D00 02000000 4141")).payload().As<MemoryBlock>().address, nullptr);
}

TEST_F(StoredValue, DamagedBytesNeverLeadAReadOutOfItsData) {
  const CXValeur values[] = {
      CXValeur(5),
      CXValeur::Of(kType14, -2),
      DecimalValue(u"-1.5"),
      CXValeur::Text(u"ab"),
      CXValeur::Text(u"a", kHeapText),
      CXValeur::Text(u"20240229", kDateText),
      CXValeur::AnsiText("ab"),
      CXValeur::AnsiText("", kHeapAnsiText),
      CXValeur::Buffer("ab"),
      CXValeur::Null(kReference),
  };
  std::mt19937 random(20240229);
  for (const CXValeur& value : values) {
    // Two blocks in a row, so that a damaged first one can also misplace the second.
    Bytes pair = Written(value);
    const Bytes second = Written(CXValeur(7));
    pair.insert(pair.end(), second.begin(), second.end());
    for (int round = 0; round < 500; ++round) {
      Bytes bytes = pair;
      for (int change = 1 + round % 3; change > 0; --change) bytes[random() % bytes.size()] = random() % 256;
      bytes.resize(bytes.size() - random() % 4);
      CXBufferBinaire buffer(bytes);
      CXValeur read = CXValeur::Text(u"old");
      read.Lit(buffer);
      Describe(read);
      read.Lit(buffer);
      Describe(read);
      EXPECT_EQ(buffer.Size(), bytes.size());
      ASSERT_LE(buffer.Position(), bytes.size()) << Describe(value) << " round " << round;
    }
  }
}

}  // namespace
}  // namespace kz
