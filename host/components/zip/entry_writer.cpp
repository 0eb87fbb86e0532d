#include "host/components/zip/entry_writer.h"

#include <algorithm>
#include <new>
#include <utility>

#include "host/components/zip/zip_archive.h"
#include "host/components/zip/zip_image.h"

namespace kz::host {
namespace {

// This thread and one more. Each holds the state of a deflate stream and a block or two, and the one that writes the
// bytes deflates only while the other is behind.
constexpr unsigned kDeflatingThreads = 2;
// Bytes held as they come before deflating starts. Until the entry reaches the size from which the archive deflates in
// blocks, the blocks are made on the chance that it will: an entry that stays smaller is inflated back at its end, for
// the archive to deflate it as a whole.
constexpr size_t kHeadSize = size_t{256} << 10;

}  // namespace

EntryWriter::EntryWriter(ZipArchive& archive, std::string name, int64_t expected_size)
    : archive_(&archive),
      name_(std::move(name)),
      head_room_(static_cast<size_t>(std::clamp<int64_t>(expected_size, 0, kHeadSize))) {}

EntryWriter::~EntryWriter() = default;

bool EntryWriter::Write(std::string_view bytes, CXError& error) {
  if (over_) return Fail(error, "The entry is complete already");
  try {
    if (!deflater_) {
      const size_t taken = kept_whole_ ? bytes.size() : std::min(bytes.size(), kHeadSize - head_.size());
      // Only a hint: appending finds out whether memory is short.
      if (bEstNul(head_) && head_room_ > 0) head_.nReserve(static_cast<int>(head_room_));
      if (head_.nAjoute(bytes.substr(0, taken)) != 0) return Fail(error, "Out of memory");
      bytes.remove_prefix(taken);
      if (kept_whole_ || head_.size() < kHeadSize) return true;
      if (ZipImage::IsCompressedAlready(head_.view())) {
        kept_whole_ = true;
        return head_.nAjoute(bytes) == 0 || Fail(error, "Out of memory");
      }
      deflater_ = std::make_unique<ParallelDeflater>(ZipImage::kDeflateLevel, kDeflatingThreads);
      if (!deflater_->AddInPlace(head_.view())) return Fail(error, "Out of memory");
      head_.Vide();
    }
    return deflater_->Add(bytes) || Fail(error, "Out of memory");
  } catch (const std::bad_alloc&) {
    return Fail(error, "Out of memory");
  }
}

bool EntryWriter::Finish(CXError& error) {
  if (over_) return Fail(error, "The entry is complete already");
  over_ = true;
  if (!deflater_) return archive_->Store(name_, std::exchange(head_, {}), error);
  try {
    auto deflated = deflater_->Finish();
    deflater_.reset();
    if (!deflated) return Fail(error, "Out of memory");
    if (deflated->size >= ZipImage::kParallelDeflateSize) {
      return archive_->Store(name_, std::make_shared<const DeflatedContent>(std::move(*deflated)), error);
    }
    CXChaineAnsi bytes;
    return Inflate(*deflated, bytes) ? archive_->Store(name_, std::move(bytes), error) : Fail(error, "Out of memory");
  } catch (const std::bad_alloc&) {
    return Fail(error, "Out of memory");
  }
}

bool EntryWriter::Fail(CXError& error, std::string_view reason) {
  over_ = true;
  deflater_.reset();
  head_.Vide();
  return archive_->Fail(error, MessageId::kWriteFailed, name_ + ": " + std::string(reason));
}

}  // namespace kz::host
