#include "host/components/zip/parallel_deflate.h"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <system_error>

namespace kz::host {
namespace {

constexpr size_t kBlockSize = size_t{128} << 10;
constexpr size_t kWindowSize = size_t{32} << 10;
// For content that is whole in memory, which nothing else produces meanwhile.
constexpr unsigned kMostThreads = 4;
constexpr int kRawDeflate = -15;
constexpr int kMemoryLevel = 8;

}  // namespace

uint64_t DeflatedContent::CompressedSize() const {
  uint64_t total = 0;
  for (const std::string& piece : pieces) total += piece.size();
  return total;
}

struct ParallelDeflater::Block {
  std::string owned;       // What `input` views, unless it views the caller's content.
  std::string_view input;  // The dictionary, then the block's own content.
  size_t dictionary = 0;
  bool last = false;
  std::string output;
  uint64_t size = 0;
  uint32_t crc = 0;
  bool failed = false;
  bool done = false;
};

// A deflate stream that one thread reuses for block after block.
class ParallelDeflater::Deflater {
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
  // stream. The block's input is let go.
  void Compress(Block& block) {
    try {
      CompressOrFail(block);
    } catch (const std::bad_alloc&) {
      block.failed = true;
    }
    block.input = {};
    block.owned = std::string();
  }

 private:
  void CompressOrFail(Block& block) {
    const std::string_view input = block.input.substr(block.dictionary);
    block.size = input.size();
    block.crc = static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(input.data()), input.size()));
    if (!ready_ || deflateReset(&stream_) != Z_OK) return Fail(block);
    if (block.dictionary > 0 && deflateSetDictionary(&stream_, reinterpret_cast<const Bytef*>(block.input.data()),
                                                     static_cast<uInt>(block.dictionary)) != Z_OK) {
      return Fail(block);
    }
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream_.avail_in = static_cast<uInt>(input.size());
    const int flush = block.last ? Z_FINISH : Z_SYNC_FLUSH;
    // The bound leaves room for the flush marker too, yet deflate is called until it has room to spare.
    block.output.resize(deflateBound(&stream_, input.size()) + 16);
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
    // The room that the bound asked for is as large as the input, and is held until the block is collected.
    block.output.resize(written);
    block.output.shrink_to_fit();
  }

  static void Fail(Block& block) { block.failed = true; }

  z_stream stream_{};
  bool ready_ = false;
};

ParallelDeflater::ParallelDeflater(int level, unsigned most_threads) : level_(level), most_threads_(most_threads) {}

ParallelDeflater::~ParallelDeflater() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  to_do_.notify_all();
  workers_.clear();
}

bool ParallelDeflater::Add(std::string_view piece) {
  try {
    while (!failed_ && !piece.empty()) {
      // A full block is known not to be the last once more content comes.
      if (filling_.size() - dictionary_ == kBlockSize) Dispatch(false);
      if (filling_.capacity() < dictionary_ + kBlockSize) filling_.reserve(dictionary_ + kBlockSize);
      const size_t taken = std::min(piece.size(), dictionary_ + kBlockSize - filling_.size());
      filling_.append(piece.substr(0, taken));
      output_.size += taken;
      piece.remove_prefix(taken);
    }
  } catch (const std::bad_alloc&) {
    failed_ = true;
  }
  return !failed_;
}

std::optional<DeflatedContent> ParallelDeflater::Finish() {
  try {
    // Even empty content ends the stream in a block.
    if (!failed_) Dispatch(true);
    WaitForAll();
  } catch (const std::bad_alloc&) {
    failed_ = true;
  }
  if (failed_) return std::nullopt;
  return std::move(output_);
}

bool ParallelDeflater::AddInPlace(std::string_view content) {
  if (output_.size > 0) return Add(content);
  try {
    // On this thread alone: another would hold the state of a deflate stream beside all of the content.
    size_t start = 0;
    for (; !failed_ && content.size() - start > kBlockSize; start += kBlockSize) {
      const size_t window = std::min(start, kWindowSize);
      Block block{.input = content.substr(start - window, window + kBlockSize), .dictionary = window};
      OwnDeflater().Compress(block);
      Append(block);
      output_.size += kBlockSize;
    }
    const size_t window = std::min(start, kWindowSize);
    filling_.reserve(window + kBlockSize);
    filling_.assign(content.substr(start - window));
    dictionary_ = window;
    output_.size += content.size() - start;
  } catch (const std::bad_alloc&) {
    failed_ = true;
  }
  return !failed_;
}

void ParallelDeflater::Dispatch(bool last) {
  auto block = std::make_unique<Block>(Block{.owned = std::move(filling_), .dictionary = dictionary_, .last = last});
  block->input = block->owned;
  if (!last) {
    // The next block is primed with the end of this one, which is at least a window long.
    filling_.reserve(kWindowSize + kBlockSize);
    filling_.assign(block->input.substr(block->input.size() - kWindowSize));
    dictionary_ = kWindowSize;
  }
  Enqueue(std::move(block));
}

void ParallelDeflater::Enqueue(std::unique_ptr<Block> block) {
  if (!started_ && !block->last) StartWorkers();
  std::unique_lock lock(mutex_);
  // One block waits for each thread that compresses, this one included.
  WaitUntilNoMoreThan(lock, workers_.size());
  in_order_.push_back(std::move(block));
  waiting_.push_back(in_order_.back().get());
  lock.unlock();
  to_do_.notify_one();
}

void ParallelDeflater::WaitForAll() {
  // After a failure, the blocks that threads still compress are let go once the threads have stopped.
  std::unique_lock lock(mutex_);
  WaitUntilNoMoreThan(lock, 0);
}

void ParallelDeflater::WaitUntilNoMoreThan(std::unique_lock<std::mutex>& lock, size_t count) {
  // A block may have been compressed since the lock was last held.
  for (Collect(); !failed_ && in_order_.size() > count; Collect()) {
    if (!CompressOneHere(lock)) done_.wait(lock, [&] { return in_order_.front()->done; });
  }
}

bool ParallelDeflater::CompressOneHere(std::unique_lock<std::mutex>& lock) {
  if (waiting_.empty()) return false;
  Block* const block = waiting_.front();
  waiting_.pop_front();
  lock.unlock();
  OwnDeflater().Compress(*block);
  lock.lock();
  block->done = true;
  return true;
}

ParallelDeflater::Deflater& ParallelDeflater::OwnDeflater() {
  if (!own_) own_ = std::make_unique<Deflater>(level_);
  return *own_;
}

void ParallelDeflater::Collect() {
  while (!in_order_.empty() && in_order_.front()->done) {
    Append(*in_order_.front());
    in_order_.pop_front();
  }
}

void ParallelDeflater::Append(Block& block) {
  if (block.failed) failed_ = true;
  output_.crc = static_cast<uint32_t>(crc32_combine(output_.crc, block.crc, static_cast<z_off_t>(block.size)));
  output_.pieces.push_back(std::move(block.output));
}

void ParallelDeflater::Work() {
  Deflater deflater(level_);
  std::unique_lock lock(mutex_);
  for (;;) {
    to_do_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    Block* const block = waiting_.front();
    waiting_.pop_front();
    lock.unlock();
    deflater.Compress(*block);
    lock.lock();
    block->done = true;
    done_.notify_all();
  }
}

void ParallelDeflater::StartWorkers() {
  started_ = true;
  // This thread compresses too, whenever it would otherwise wait.
  const unsigned helpers = std::min(std::max(1u, std::thread::hardware_concurrency()), most_threads_) - 1;
  try {
    for (unsigned i = 0; i < helpers; ++i) workers_.emplace_back([this] { Work(); });
  } catch (const std::system_error&) {
    // The threads that started share the blocks with this one.
  }
}

std::optional<DeflatedContent> DeflateInParallel(std::string_view content, int level) {
  ParallelDeflater deflater(level, kMostThreads);
  deflater.Add(content);
  return deflater.Finish();
}

bool Inflate(const DeflatedContent& content, CXChaineAnsi& bytes) {
  const auto size = static_cast<int>(content.size);
  CXChaineAnsi inflated;
  // A byte to spare finds out a stream that is longer than its record.
  if (content.size >= kStringLengthLimit || inflated.nReserve(size + 1) != 0) return false;
  z_stream stream{};
  if (inflateInit2(&stream, kRawDeflate) != Z_OK) return false;
  stream.next_out = reinterpret_cast<Bytef*>(inflated.buffer());
  stream.avail_out = static_cast<uInt>(size + 1);
  int result = Z_OK;
  for (const std::string& piece : content.pieces) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
    stream.avail_in = static_cast<uInt>(piece.size());
    while (result == Z_OK && stream.avail_in > 0) result = inflate(&stream, Z_NO_FLUSH);
  }
  inflateEnd(&stream);
  if (result != Z_STREAM_END || stream.avail_out != 1) return false;
  inflated.FixeLongueur(size);
  if (crc32_z(0, reinterpret_cast<const Bytef*>(inflated.view().data()), inflated.view().size()) != content.crc) {
    return false;
  }
  bytes = std::move(inflated);
  return true;
}

}  // namespace kz::host
