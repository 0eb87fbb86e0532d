/*
 * Builds, loads and reads whole zip archives in memory through libzip. Open wraps given bytes and
 * Build writes a table of entries into a fresh buffer; both end in Load, which opens the result
 * read-only and sets the limit on what may be inflated. Entries then lists names with their libzip
 * indices, Read inflates one by index, and CopyTo hands the raw archive out in blocks. Build can
 * take entries from an earlier image, which must outlive the call. Content that is deflated
 * already reaches libzip through a callback source, so it is not compressed twice.
 */
#include "host/components/zip/zip_image.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "host/components/zip/parallel_deflate.h"

namespace kz::host {
namespace {

// 1 January 1980, for every entry: the same content always gives the same file.
constexpr uint16_t kEntryDate = 1 << 5 | 1;
constexpr size_t kCopyBlock = size_t{256} << 10;
constexpr const char* kOutOfMemory = "Out of memory";

// Serves libzip an entry that is deflated already, so that it stores the bytes as they are.
class DeflatedSource {
 public:
  explicit DeflatedSource(std::shared_ptr<const DeflatedContent> content) : content_(std::move(content)) {}

  // Once created, the source belongs to libzip, which deletes it through ZIP_SOURCE_FREE; if
  // creation fails, it is deleted here. The content is shared with the table, not copied.
  static zip_source_t* Create(zip* archive, std::shared_ptr<const DeflatedContent> content) {
    auto* source = new DeflatedSource(std::move(content));
    zip_source_t* created = zip_source_function(archive, Callback, source);
    if (!created) delete source;
    return created;
  }

 private:
  // Copies what the next read asks for, across the pieces of the content.
  zip_int64_t Read(void* data, size_t length) {
    auto* out = static_cast<char*>(data);
    size_t count = 0;
    // With pieces of 100 and 50 bytes and a length of 120, the first read takes 100 and 20,
    // leaving piece_ at 1 and offset_ at 20; the next gives the last 30, and the one after gives
    // 0, which libzip takes as the end. An empty piece is stepped over.
    while (count < length && piece_ < content_->pieces.size()) {
      const std::string& piece = content_->pieces[piece_];
      const size_t taken = std::min(length - count, piece.size() - offset_);
      std::memcpy(out + count, piece.data() + offset_, taken);
      count += taken;
      offset_ += taken;
      if (offset_ == piece.size()) {
        ++piece_;
        offset_ = 0;
      }
    }
    return static_cast<zip_int64_t>(count);
  }

  static zip_int64_t Callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* source = static_cast<DeflatedSource*>(state);
    switch (command) {
      case ZIP_SOURCE_OPEN:
        // Back to the start, so that the content can be read again after a close.
        source->piece_ = 0;
        source->offset_ = 0;
        return 0;
      case ZIP_SOURCE_READ: return source->Read(data, length);
      case ZIP_SOURCE_CLOSE: return 0;
      case ZIP_SOURCE_STAT: {
        if (length < sizeof(zip_stat_t)) return -1;
        auto* status = static_cast<zip_stat_t*>(data);
        zip_stat_init(status);
        status->size = source->content_->size;
        status->comp_size = source->content_->CompressedSize();
        status->crc = source->content_->crc;
        // Tells libzip that the bytes are deflated already. AddEntry asks for the same method, so
        // they are copied; another method would have them inflated and compressed anew. Size and
        // checksum must be those of the inflated content.
        status->comp_method = ZIP_CM_DEFLATE;
        status->encryption_method = ZIP_EM_NONE;
        status->valid =
            ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
        return sizeof(zip_stat_t);
      }
      case ZIP_SOURCE_ERROR: return zip_error_to_data(&source->error_, data, length);
      case ZIP_SOURCE_FREE: delete source; return 0;
      case ZIP_SOURCE_SUPPORTS:
        // The list ends at -1. Seeking is not in it, so libzip reads this source from front to
        // back.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SUPPORTS, -1);
      default: zip_error_set(&source->error_, ZIP_ER_OPNOTSUPP, 0); return -1;
    }
  }

  const std::shared_ptr<const DeflatedContent> content_;
  size_t piece_ = 0;
  size_t offset_ = 0;
  zip_error_t error_{};
};

// The source of an entry's bytes. A large entry that is worth deflating is deflated here, on several threads.
zip_source_t* SourceOf(zip* archive, const CXChaineAnsi& bytes, bool stored) {
  if (!stored && bytes.size() >= ZipImage::kParallelDeflateSize) {
    // When this fails, the plain bytes below are handed over and libzip deflates them itself.
    if (auto deflated = DeflateInParallel(bytes.view(), ZipImage::kDeflateLevel)) {
      return DeflatedSource::Create(archive, std::make_shared<const DeflatedContent>(std::move(*deflated)));
    }
  }
  // The last argument, 0, leaves the bytes with the caller: libzip neither copies nor frees them,
  // so the table must keep them unchanged until zip_close has read them.
  return zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
}

bool Fail(std::string& reason, const char* text) {
  reason = text;
  return false;
}

}  // namespace

// Looks at the first bytes alone, so content shorter than a signature does not match it. A wrong
// guess affects the size of the archive, not its content.
bool ZipImage::IsCompressedAlready(std::string_view bytes) {
  constexpr std::string_view kSignatures[] = {"\x89PNG", "\xFF\xD8\xFF", "GIF8", "PK\x03\x04"};
  return std::any_of(std::begin(kSignatures), std::end(kSignatures),
                     [&](std::string_view signature) { return bytes.starts_with(signature); });
}

void ZipImage::Free::operator()(zip* archive) const { zip_discard(archive); }
void ZipImage::Free::operator()(zip_source* source) const { zip_source_free(source); }

ZipImage::Archive ZipImage::OpenArchive(zip_source* source, int flags, std::string& reason) {
  zip_error_t error;
  zip_error_init(&error);
  Archive archive(zip_open_from_source(source, flags, &error));
  if (archive) {
    // Without this the caller's Source and the archive would both release the same reference. A
    // failed open takes no reference, so there is nothing to add.
    zip_source_keep(source);  // The archive has taken the caller's reference.
  } else {
    reason = zip_error_strerror(&error);
  }
  zip_error_fini(&error);
  return archive;
}

std::unique_ptr<ZipImage> ZipImage::Open(CXChaineAnsi bytes, std::string& reason) {
  auto image = std::make_unique<ZipImage>();
  // Moved in first, because the source made next views these bytes without copying them; they must
  // stay in place as long as the image is in use.
  image->bytes_ = std::move(bytes);
  image->source_.reset(zip_source_buffer_create(image->bytes_.data(), image->bytes_.size(), 0, nullptr));
  return image->Load(reason) ? std::move(image) : nullptr;
}

std::unique_ptr<ZipImage> ZipImage::Build(const EntryTable& table, const ZipImage* origin, std::string& reason) {
  auto image = std::make_unique<ZipImage>();
  image->source_.reset(zip_source_buffer_create(nullptr, 0, 0, nullptr));
  Archive archive = OpenArchive(image->source_.get(), ZIP_CREATE | ZIP_TRUNCATE, reason);
  if (!archive) return nullptr;

  const auto add = [&](const ZipEntry& entry) { return AddEntry(archive.get(), entry, origin); };
  // Adding only registers the sources; zip_close reads and compresses them, so the table and
  // origin are needed until then. On failure the archive is still open, which lets its error be
  // read before it is discarded.
  if (!std::all_of(table.entries().begin(), table.entries().end(), add) || zip_close(archive.get()) != 0) {
    reason = zip_strerror(archive.get());
    return nullptr;
  }
  std::ignore = archive.release();  // Closing has freed it.
  return image->Load(reason) ? std::move(image) : nullptr;
}

// Adds one entry in whichever of three forms it is held: plain bytes, deflated content, or an
// index into origin. Origin may be null when no entry is held by index.
bool ZipImage::AddEntry(zip* archive, const ZipEntry& entry, const ZipImage* origin) {
  const auto* const bytes = std::get_if<CXChaineAnsi>(&entry.content);
  const auto* const deflated = std::get_if<std::shared_ptr<const DeflatedContent>>(&entry.content);
  const auto* const kept_index = std::get_if<uint64_t>(&entry.content);
  zip_stat_t kept;
  const bool stored = bytes        ? IsCompressedAlready(*bytes)
                      : kept_index ? zip_stat_index(origin->archive_.get(), *kept_index, 0, &kept) == 0 &&
                                         kept.comp_method == ZIP_CM_STORE
                                   : false;
  Source source(bytes      ? SourceOf(archive, *bytes, stored)
                : deflated ? DeflatedSource::Create(archive, *deflated)
                           : zip_source_zip(archive, origin->archive_.get(), *kept_index, 0, 0, -1));
  const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) return false;
  // Adding passes ownership to the archive only when it succeeds; on the failure above, source
  // still frees it.
  std::ignore = source.release();  // The archive owns it now.

  // For a kept entry the default method retains the compression it has. It would deflate one that
  // was merely stored, which is why that case is told apart and asks for storing.
  const int32_t method = stored ? ZIP_CM_STORE : kept_index ? ZIP_CM_DEFAULT : ZIP_CM_DEFLATE;
  return zip_set_file_compression(archive, index, method, static_cast<zip_uint32_t>(kDeflateLevel)) == 0 &&
         zip_file_set_dostime(archive, index, 0, kEntryDate, 0) == 0;
}

bool ZipImage::Load(std::string& reason) {
  zip_stat_t status;
  if (!source_ || zip_source_stat(source_.get(), &status) != 0) return Fail(reason, kOutOfMemory);
  // Libzip would take this for an archive without entries.
  if (status.size == 0) return Fail(reason, "The archive is empty");
  archive_ = OpenArchive(source_.get(), ZIP_RDONLY, reason);
  if (!archive_) return false;
  // The inflated bytes that all reads of this image may use up together, in proportion to the size
  // of the archive. Read draws on it.
  inflation_left_ = kInflationAllowance + kInflationRatio * status.size;
  was_read_.resize(zip_get_num_entries(archive_.get(), 0));
  return true;
}

EntryTable ZipImage::Entries() const {
  EntryTable table;
  for (uint64_t index = 0; index < was_read_.size(); ++index) {
    const AnsiView name = zip_get_name(archive_.get(), index, ZIP_FL_ENC_GUESS);
    // Names ending in a slash of either kind are folders and are left out, so indices may have
    // gaps and a table made here does not carry folders into a rebuilt archive.
    if (!name.empty() && !name.ends_with('/') && !name.ends_with('\\')) table.Add({std::string(name), index});
  }
  return table;
}

bool ZipImage::Read(uint64_t index, CXChaineAnsi& bytes, std::string& reason) {
  zip_stat_t status;
  if (zip_stat_index(archive_.get(), index, 0, &status) != 0) return Fail(reason, zip_strerror(archive_.get()));
  // An entry is charged once: with 5000 left, reading one of 1000 leaves 4000, and reading it
  // again costs nothing.
  const uint64_t cost = was_read_[index] ? 0 : status.size;
  if (status.size >= kStringLengthLimit || cost > inflation_left_) {
    return Fail(reason, "The entry inflates to an unreasonable size");
  }
  // Charged by the stated size before inflating, so a read that fails later has used up its share
  // too.
  inflation_left_ -= cost;
  was_read_[index] = true;

  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive_.get(), index, 0), zip_fclose);
  if (!file) return Fail(reason, zip_strerror(archive_.get()));
  const auto size = static_cast<int>(status.size);
  CXChaineAnsi content;
  if (size > 0 && content.nReserve(size) != 0) return Fail(reason, kOutOfMemory);

  // Inflating stops at the stated size. Asking for one byte more finds out an entry that lied, and checks the checksum.
  char excess;
  const zip_int64_t count = size > 0 ? zip_fread(file.get(), content.buffer(), size) : 0;
  // A negative count is passed on, so that one test reports a failure of either read. For a stated
  // size of 10, a count of 10 and an excess of 0 is accepted; a count of 9 or an excess of 1 is
  // refused.
  const zip_int64_t excess_count = count < 0 ? count : zip_fread(file.get(), &excess, 1);
  if (excess_count < 0) return Fail(reason, zip_file_strerror(file.get()));
  if (count != size || excess_count > 0) return Fail(reason, "The entry is not of the size it states");

  // The caller's bytes are replaced only here, so a failed read leaves them as they were.
  content.FixeLongueur(size);
  bytes = std::move(content);
  return true;
}

bool ZipImage::CopyTo(const std::function<bool(std::span<const uint8_t>)>& write) {
  // The archive keeps the source open, and seeks before each of its own reads.
  if (zip_source_seek(source_.get(), 0, SEEK_SET) != 0) return false;
  std::vector<uint8_t> block(kCopyBlock);
  for (;;) {
    const zip_int64_t count = zip_source_read(source_.get(), block.data(), block.size());
    // Zero is the end and a success; a negative count is a failed read. An image of 600 KiB goes
    // out as 256, 256 and 88 KiB, and write is not called with an empty block.
    if (count <= 0) return count == 0;
    if (!write({block.data(), static_cast<size_t>(count)})) return false;
  }
}

}  // namespace kz::host
