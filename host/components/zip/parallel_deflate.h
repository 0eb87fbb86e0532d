#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "foundation/text/byte_string.h"

namespace kz::host {

// Content already deflated, with what a zip entry records of it.
struct DeflatedContent {
  // One raw deflate stream, in the pieces in which it was made.
  std::vector<std::string> pieces;
  uint64_t size = 0;
  uint32_t crc = 0;

  uint64_t CompressedSize() const;
};

// Deflates at `level` content that arrives in pieces, cutting it into blocks that several threads compress at once.
// Each block is primed with the 32 KiB before it, so the output is about as small as that of one stream, and it is the
// same whatever the number of threads and however the content is cut into pieces. It holds the block being filled, one
// waiting or being compressed for each thread, and the output.
class ParallelDeflater {
 public:
  // The thread that adds the content counts among the threads, and compresses a block whenever it would otherwise wait
  // for one.
  ParallelDeflater(int level, unsigned most_threads);
  ~ParallelDeflater();
  ParallelDeflater(const ParallelDeflater&) = delete;
  ParallelDeflater& operator=(const ParallelDeflater&) = delete;

  // False once zlib or memory has failed; what follows is then ignored.
  bool Add(std::string_view piece);
  // The same for the first content, which need not be copied: its blocks are compressed where they lie, on this thread
  // and before this answers, and only its last block is kept.
  bool AddInPlace(std::string_view content);
  // The whole stream, or nothing when zlib or memory failed. Nothing may be added after.
  std::optional<DeflatedContent> Finish();

 private:
  struct Block;
  class Deflater;

  // Queues the block being filled.
  void Dispatch(bool last);
  // Waits while every thread has a block, then queues this one.
  void Enqueue(std::unique_ptr<Block> block);
  void WaitForAll();
  // Collects blocks until no more than `count` are left; this thread compresses those that no thread has taken.
  void WaitUntilNoMoreThan(std::unique_lock<std::mutex>& lock, size_t count);
  // Compresses a block that no thread has taken yet, on this thread; false when there is none.
  bool CompressOneHere(std::unique_lock<std::mutex>& lock);
  // Moves the compressed blocks at the front into the output.
  void Collect();
  void Append(Block& block);
  Deflater& OwnDeflater();
  void Work();
  void StartWorkers();

  const int level_;
  const unsigned most_threads_;
  std::string filling_;    // The dictionary, then the block being filled.
  size_t dictionary_ = 0;  // Of `filling_`.
  DeflatedContent output_;
  bool failed_ = false;
  std::unique_ptr<Deflater> own_;  // That of this thread, when it compresses a block itself.

  std::mutex mutex_;
  std::condition_variable to_do_;
  std::condition_variable done_;
  std::deque<std::unique_ptr<Block>> in_order_;  // Every block not yet collected.
  std::deque<Block*> waiting_;                   // Those that no thread has taken.
  bool stopping_ = false;
  bool started_ = false;
  std::vector<std::jthread> workers_;
};

// The same, for content that is whole in memory.
std::optional<DeflatedContent> DeflateInParallel(std::string_view content, int level);

// The content back, checked against its size and checksum; false when it does not match them or memory is short.
bool Inflate(const DeflatedContent& content, CXChaineAnsi& bytes);

}  // namespace kz::host
