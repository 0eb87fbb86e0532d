#include "host/components/zip/parallel_deflate.h"

#include <gmock/gmock.h>
#include <sched.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <random>
#include <string>

namespace kz {
namespace {

constexpr size_t kBlock = size_t{128} << 10;
constexpr size_t kWindow = size_t{32} << 10;

// The stream that files saved so far hold, made block after block on one thread: each block of 128 KiB is primed with
// the 32 KiB before it and flushed to a byte boundary, and the last one ends the stream.
std::string DeflatedInBlocks(std::string_view content) {
  std::string deflated;
  size_t start = 0;
  do {
    z_stream stream{};
    deflateInit2(&stream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    const size_t window = std::min(start, kWindow);
    if (window > 0) {
      deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(content.data() + start - window),
                           static_cast<uInt>(window));
    }
    const std::string_view block = content.substr(start, kBlock);
    const bool last = start + kBlock >= content.size();
    std::string output(deflateBound(&stream, block.size()) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.data()));
    stream.avail_in = static_cast<uInt>(block.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    deflated.append(output.data(), output.size() - stream.avail_out);
    deflateEnd(&stream);
    start += kBlock;
  } while (start < content.size());
  return deflated;
}

std::string Joined(const host::DeflatedContent& content) {
  std::string joined;
  for (const std::string& piece : content.pieces) joined += piece;
  return joined;
}

std::string Text(size_t size) {
  std::string text;
  for (int line = 0; text.size() < size; ++line) text += "<w:p>paragraph " + std::to_string(line % 1000) + "</w:p>";
  text.resize(size);
  return text;
}

std::string Noise(size_t size) {
  std::minstd_rand random;
  std::string bytes(size, 0);
  for (char& byte : bytes) byte = static_cast<char>(random() >> 8);
  return bytes;
}

// However the content comes and on however many threads, the stream is the one that a whole content gave.
TEST(DeflateThreads, PiecesMakeTheStreamOfTheWholeContent) {
  const struct {
    const char* name;
    std::string content;
  } contents[] = {
      {"nothing", ""},
      {"one byte", "x"},
      {"one block", Text(kBlock)},
      {"a byte more", Text(kBlock + 1)},
      {"whole blocks", Text(3 * kBlock)},
      {"noise", Noise(2 * kBlock + kWindow / 2)},
      {"long text", Text(5'000'000)},
  };
  for (const auto& [name, content] : contents) {
    const std::string expected = DeflatedInBlocks(content);
    for (const size_t piece : {content.size() + 1, size_t{65'536}, size_t{7'919}, size_t{1}}) {
      if (piece == 1 && content.size() > 1'000'000) continue;
      for (const unsigned threads : {1u, 4u}) {
        // With four threads the first piece is added in place, so that both ways of adding are tried.
        const bool in_place = threads > 1;
        SCOPED_TRACE(testing::Message() << name << ", pieces of " << piece << ", " << threads << " threads");
        host::ParallelDeflater deflater(6, threads);
        for (size_t at = 0; at < content.size(); at += piece) {
          const std::string_view part = std::string_view(content).substr(at, piece);
          ASSERT_TRUE(at == 0 && in_place ? deflater.AddInPlace(part) : deflater.Add(part));
        }
        const auto deflated = deflater.Finish();
        ASSERT_TRUE(deflated.has_value());
        EXPECT_TRUE(Joined(*deflated) == expected);
        EXPECT_EQ(deflated->CompressedSize(), expected.size());
        EXPECT_EQ(deflated->size, content.size());
        EXPECT_EQ(deflated->crc, crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size()));

        CXChaineAnsi inflated;
        ASSERT_TRUE(host::Inflate(*deflated, inflated));
        EXPECT_TRUE(inflated.view() == content);
      }
    }
  }
}

// On one processor, the thread woken for the last block may run before the one that handed it over, and be done with it
// before that one starts to wait: the wait must not be for a block that is done already.
TEST(DeflateThreads, TheLastBlockMayBeDoneBeforeFinishingWaitsForIt) {
  const std::string content = Text(3 * kBlock + 30'000);
  const auto busy = [] {
    // Working, not sleeping, so that the other thread is the one that was waiting when it is woken.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(300);
    while (std::chrono::steady_clock::now() < until) {
    }
  };
  EXPECT_EXIT(
      {
        alarm(20);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof one, &one);
        for (int round = 0; round < 20; ++round) {
          host::ParallelDeflater deflater(6, 2);
          for (size_t at = 0; at < content.size(); at += 65'536) {
            busy();
            deflater.Add(std::string_view(content).substr(at, 65'536));
          }
          busy();
          if (!deflater.Finish()) _exit(2);
        }
        _exit(0);
      },
      testing::ExitedWithCode(0), "");
}

TEST(DeflateThreads, InflatingRefusesAStreamThatDoesNotMatchItsRecord) {
  const std::string content = Text(300'000);
  const auto deflated = host::DeflateInParallel(content, 6);
  ASSERT_TRUE(deflated.has_value());
  auto longer = *deflated, shorter = *deflated, other = *deflated, cut = *deflated;
  ++longer.size;
  --shorter.size;
  ++other.crc;
  cut.pieces.pop_back();
  CXChaineAnsi bytes;
  for (const auto* wrong : {&longer, &shorter, &other, &cut}) EXPECT_FALSE(host::Inflate(*wrong, bytes));
  EXPECT_TRUE(host::Inflate(*deflated, bytes));
}

}  // namespace
}  // namespace kz
