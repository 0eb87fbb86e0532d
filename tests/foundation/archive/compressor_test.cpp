#include "foundation/archive/compressor.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>

#include "tests/support/bytes.h"

namespace kz {
namespace {

using Bytes = std::vector<uint8_t>;
constexpr int64_t kFailed = CXCompresseur::kFailed;

Bytes Noise(size_t size, unsigned alphabet, unsigned seed = 1) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (auto& byte : bytes) byte = random() % alphabet;
  return bytes;
}

Bytes Compress(const Bytes& data) {
  Bytes container(gclCompresseurLZW.vnBorne(data.size()));
  container.resize(CXClientLZW().nCompresse(data, container));
  return container;
}

bool RoundTrips(const Bytes& data) {
  const Bytes container = Compress(data);
  Bytes restored(data.size());
  return gclCompresseurLZW.vnTailleTotale(container) == std::ssize(container) &&
         gclCompresseurLZW.vnTailleOrigine(container) == std::ssize(data) && gclCompresseurLZW.IsIntact(container) &&
         CXClientLZW().nDecompresse(container, restored) == std::ssize(data) && restored == data;
}

TEST(Compressor, WritesKnownContainers) {
  EXPECT_EQ(Compress({}), HexBytes("00 00000000"));
  EXPECT_EQ(Compress(Bytes(19, 'A')).size(), 24u);
  EXPECT_EQ(Compress(Bytes(20, 'A')), HexBytes("04 08000000 14000000 0000 42 04 0E 24 58 B0 60 40"));
  EXPECT_EQ(Compress(Bytes(1000, 'A')).size(), 63u);
  EXPECT_EQ(Compress(Noise(5000, 256)).size(), 5005u);
}

uint64_t Fingerprint(const Bytes& bytes) {
  uint64_t hash = 0xCBF29CE484222325;
  for (const uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001B3;
  return hash;
}

// Longer streams, pinned by their size, their first bytes and a fingerprint of the whole: one whose codes just pass 9
// bits, one that widens them many times, and one whose crowded hash table resets the dictionary twice.
TEST(Compressor, WritesKnownLongStreams) {
  const auto repeated = [] {
    Bytes bytes;
    for (int i = 0; i < 700; ++i) bytes.insert(bytes.end(), {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'});
    return bytes;
  };
  const auto squares = [] {
    Bytes bytes(200'000);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * i % 251);
    return bytes;
  };
  const auto counting = [] {
    std::string text;
    for (int i = 0; i < 60'000; ++i) text += (i == 0 ? "" : " ") + std::to_string(i);
    return Bytes(text.begin(), text.end());
  };
  const struct {
    const char* name;
    Bytes data;
    size_t size;
    const char* start;
    uint64_t fingerprint;
  } cases[] = {
      {"repeated", repeated(), 351, "04 54010000 E0150000 0000 62C6902963E60C9A3402091A44", 0x4D77956B9CD19AA4},
      {"squares", squares(), 15'506, "04 873C0000 400D0300 0000 01041450104143091941A494D1", 0x72DCB3845C41B792},
      {"counting", counting(), 150'499, "04 D84B0200 D9520500 0000 3142C8083123048D103542D808", 0x574A82CF2E15E674},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes container = Compress(c.data);
    EXPECT_EQ(container.size(), c.size);
    EXPECT_EQ(Bytes(container.begin(), container.begin() + 24), HexBytes(c.start));
    EXPECT_EQ(Fingerprint(container), c.fingerprint);
    EXPECT_TRUE(RoundTrips(c.data));
  }
}

// Covers the ends of input around the first changes of width, and around the choice between codes and storing.
TEST(Compressor, RoundTripsEverySmallSize) {
  for (size_t size = 0; size < 1500; size += size < 100 ? 1 : 3) {
    EXPECT_TRUE(RoundTrips(Noise(size, 16))) << size;
  }
  for (unsigned alphabet = 32; alphabet < 96; ++alphabet) EXPECT_TRUE(RoundTrips(Noise(3000, alphabet))) << alphabet;
}

TEST(Compressor, RoundTripsThroughFullDictionariesAndResets) {
  Bytes data;
  for (const unsigned alphabet : {2, 256, 4, 1, 26, 200, 3}) {
    const Bytes stretch = Noise(alphabet < 100 ? 900'000 : 150'000, alphabet);
    data.insert(data.end(), stretch.begin(), stretch.end());
  }
  EXPECT_LT(Compress(data).size(), data.size() / 2);
  EXPECT_TRUE(RoundTrips(data));
}

TEST(Compressor, RefusesBadContainers) {
  const struct {
    const char* name;
    const char* hex;
    int64_t answer;
  } cases[] = {
      {"empty", "", kFailed},
      {"cut header", "04 08000000 14", kFailed},
      {"cut codes", "04 08000000 14000000 0000 42040E24", kFailed},
      {"too few codes", "04 04000000 14000000 0000 42040E24", kFailed},
      {"too many bytes", "04 08000000 13000000 0000 42040E2458B06040", kFailed},
      {"undefined code", "04 03000000 03000000 0000 420602", kFailed},
      {"starts with a string", "04 02000000 02000000 0000 0201", kFailed},
      {"starts with a reset", "04 03000000 01000000 0000 008400", kFailed},
      {"cut stored bytes", "00 03000000 4142", kFailed},
      {"measured only", "02 08000000 14000000 0000 42040E2458B06040", 0},
      {"unknown method", "03 01000000 41", 0},
  };
  Bytes output(20);
  for (const auto& c : cases) {
    EXPECT_EQ(gclCompresseurLZW.nDecompresse(HexBytes(c.hex), output), c.answer) << c.name;
    EXPECT_FALSE(gclCompresseurLZW.IsIntact(HexBytes(c.hex))) << c.name;
  }
  EXPECT_EQ(gclCompresseurLZW.vnTailleTotale(HexBytes("03 01000000 41")), kFailed);
}

TEST(Compressor, RefusesAnOutputThatIsTooSmall) {
  Bytes output(10);
  EXPECT_EQ(gclCompresseurLZW.nDecompresse(Compress(Bytes(11, 'A')), output), 0);
  EXPECT_EQ(gclCompresseurLZW.nDecompresse(Compress(Bytes(50, 'A')), output), kFailed);
  EXPECT_EQ(gclCompresseurLZW.nCompresse(Bytes(8), output), kFailed);
}

TEST(Compressor, DamageAnywhereIsRefusedOrStaysInBounds) {
  const Bytes container = Compress(Noise(2000, 8));
  Bytes output(2000);
  for (size_t i = 11; i < container.size(); ++i) {
    Bytes damaged = container;
    damaged[i] ^= 1 << i % 8;
    EXPECT_EQ(gclCompresseurLZW.nDecompresse(damaged, output), gclCompresseurLZW.IsIntact(damaged) ? 2000 : kFailed);
  }
}

TEST(CompressorThreads, ShareTheOneCompressor) {
  std::vector<std::jthread> threads;
  for (unsigned seed = 0; seed < 4; ++seed) {
    threads.emplace_back([seed] { EXPECT_TRUE(RoundTrips(Noise(20'000, 8, seed))); });
  }
}

}  // namespace
}  // namespace kz
