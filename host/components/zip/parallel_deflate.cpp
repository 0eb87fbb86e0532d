#include "host/components/zip/parallel_deflate.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace kz::host {
namespace {

constexpr size_t kBlockSize = size_t{128} << 10;
constexpr size_t kWindowSize = size_t{32} << 10;
constexpr unsigned kMostThreads = 4;
constexpr int kRawDeflate = -15;
constexpr int kMemoryLevel = 8;

struct Block {
  std::string_view input;
  std::string_view dictionary;
  bool last = false;
  std::string output;
  uint32_t crc = 0;
  bool failed = false;
};

// A deflate stream that one thread reuses for block after block.
class Deflater {
 public:
  explicit Deflater(int level) {
    ready_ = deflateInit2(&stream_, level, Z_DEFLATED, kRawDeflate, kMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~Deflater() {
    if (ready_) deflateEnd(&stream_);
  }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  // A block ends with a flush to a byte boundary, so the next one's output follows it directly; only the last ends the
  // stream.
  void Compress(Block& block) {
    block.crc =
        static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(block.input.data()), block.input.size()));
    if (!ready_ || deflateReset(&stream_) != Z_OK) return Fail(block);
    if (!block.dictionary.empty() &&
        deflateSetDictionary(&stream_, reinterpret_cast<const Bytef*>(block.dictionary.data()),
                             static_cast<uInt>(block.dictionary.size())) != Z_OK) {
      return Fail(block);
    }
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.input.data()));
    stream_.avail_in = static_cast<uInt>(block.input.size());
    const int flush = block.last ? Z_FINISH : Z_SYNC_FLUSH;
    // The bound leaves room for the flush marker too, yet deflate is called until it has room to spare.
    block.output.resize(deflateBound(&stream_, block.input.size()) + 16);
    size_t written = 0;
    for (;;) {
      stream_.next_out = reinterpret_cast<Bytef*>(block.output.data() + written);
      stream_.avail_out = static_cast<uInt>(block.output.size() - written);
      const int result = deflate(&stream_, flush);
      written = block.output.size() - stream_.avail_out;
      if (result == Z_STREAM_END || (result == Z_OK && !block.last && stream_.avail_out > 0)) break;
      if (result != Z_OK && result != Z_BUF_ERROR) return Fail(block);
      block.output.resize(block.output.size() * 2);
    }
    // The room that the bound asked for is as large as the input, and every block's would be held until the last is
    // done.
    block.output.resize(written);
    block.output.shrink_to_fit();
  }

 private:
  static void Fail(Block& block) { block.failed = true; }

  z_stream stream_{};
  bool ready_ = false;
};

}  // namespace

std::optional<DeflatedContent> DeflateInParallel(std::string_view content, int level) {
  std::vector<Block> blocks;
  for (size_t start = 0; start < content.size() || blocks.empty(); start += kBlockSize) {
    const size_t window = std::min(start, kWindowSize);
    blocks.push_back({.input = content.substr(start, kBlockSize),
                      .dictionary = content.substr(start - window, window),
                      .last = start + kBlockSize >= content.size()});
  }

  std::atomic<size_t> next{0};
  const auto work = [&] {
    Deflater deflater(level);
    for (size_t index; (index = next++) < blocks.size();) deflater.Compress(blocks[index]);
  };
  const unsigned helpers =
      std::min<size_t>({std::max(1u, std::thread::hardware_concurrency()), kMostThreads, blocks.size()}) - 1;
  std::vector<std::jthread> threads;
  try {
    for (unsigned i = 0; i < helpers; ++i) threads.emplace_back(work);
  } catch (const std::system_error&) {
    // The threads that started share the blocks with this one.
  }
  work();
  threads.clear();

  DeflatedContent deflated{.size = content.size()};
  size_t total = 0;
  for (const Block& block : blocks) {
    if (block.failed) return std::nullopt;
    total += block.output.size();
  }
  deflated.data.reserve(total);
  for (const Block& block : blocks) {
    deflated.data += block.output;
    deflated.crc =
        static_cast<uint32_t>(crc32_combine(deflated.crc, block.crc, static_cast<z_off_t>(block.input.size())));
  }
  return deflated;
}

}  // namespace kz::host
