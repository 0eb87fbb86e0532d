/*
 * Keeps a zip archive as a table of entries laid over a ZipImage in memory. Each opening or
 * creating method first closes what was open, then loads an image or notes where a commit will go.
 * Reads and stores work on table_, whose entries hold plain bytes, deflated content or an index
 * into image_. bValide builds a new image from the table and the old image, writes it out, and
 * then replaces both together, since the indices mean nothing without their image.
 */
#include "host/components/zip/zip_archive.h"

#include "foundation/errors/error.h"
#include "foundation/platform/file_system.h"
#include "foundation/platform/replacement_file.h"
#include "foundation/platform/system_error.h"
#include "foundation/streams/file_stream.h"
#include "foundation/streams/files.h"
#include "foundation/text/encoding.h"
#include "host/components/zip/entry_writer.h"

namespace kz::host {

bool ZipArchive::bOuvreFichier(CXError& error, std::u16string_view path, bool keep_open) {
  Ferme();
  path_ = FullPath(path);
  if (!IsRegularFile(path_)) return FailInSystem(error, MessageId::kOpenFailed);
  IXStream file;
  if (!file.OpenToRead(path_)) return FailInStream(error, MessageId::kOpenFailed, file);
  if (!Load(error, file)) return false;
  // Set after loading, so an archive that fails to load refuses writes. With keep_open false the
  // entries can be read, but Store and bValide are refused.
  writable_ = keep_open;
  return true;
}

// The stream is not kept and writable_ stays false after Ferme, so an archive opened this way can
// be read but not committed.
bool ZipArchive::bOuvreFlux(CXError& error, CXFlux& stream) {
  Ferme();
  path_ = TextView(stream.vpszChemin());
  if (!stream.vbEstOuvert() && !stream.OpenToRead(path_)) return FailInStream(error, MessageId::kOpenFailed, stream);
  return Load(error, stream);
}

bool ZipArchive::Load(CXError& error, CXFlux& stream) {
  // What is plainly something else is not loaded, however large.
  uint8_t signature[2] = {};
  size_t count = 0;
  // The count is not looked at: a byte that was not read keeps its zero, which matches neither
  // letter below.
  if (!stream.vbLitA(0, signature, &count)) return FailInStream(error, MessageId::kReadFailed, stream);
  if (signature[0] != 'P' || signature[1] != 'K') return Fail(error, MessageId::kOpenFailed, "Not a zip archive");

  CXChaineAnsi bytes;
  if (!ReadWholeStream(stream, bytes)) return FailInStream(error, MessageId::kReadFailed, stream);
  std::string reason;
  image_ = ZipImage::Open(std::move(bytes), reason);
  if (!image_) return Fail(error, MessageId::kOpenFailed, reason);
  table_ = image_->Entries();
  return true;
}

bool ZipArchive::bCreeFichier(CXError& error, std::u16string_view path) {
  Ferme();
  // In full, so that a change of the current folder does not move the file.
  path_ = FullPath(path);
  // Nothing is written before bValide; the conversion is tried here so that a path it rejects is
  // reported at creation.
  if (!NativePath(path_)) return FailInSystem(error, MessageId::kCreateFailed);
  writable_ = true;
  return true;
}

bool ZipArchive::bCreeFlux(CXError& error, CXFlux& stream) {
  Ferme();
  path_ = TextView(stream.vpszChemin());
  if (!stream.vbEstOuvert() && !stream.OpenToWrite(path_)) return FailInStream(error, MessageId::kCreateFailed, stream);
  stream_ = &stream;
  writable_ = true;
  return true;
}

// Starts the writing over: entries stored since the last commit are dropped, and the table goes
// back to what the image holds, or to nothing when there is no image yet.
bool ZipArchive::bDebutEcriture(CXError& error) {
  if (!CheckWritable(error)) return false;
  table_ = image_ ? image_->Entries() : EntryTable();
  return true;
}

bool ZipArchive::bEntreeExiste(std::u16string_view name) { return table_.Find(Utf16ToUtf8(name)) != nullptr; }

bool ZipArchive::bLitEntree(CXError& error, std::u16string_view name, CXChaineAnsi& bytes) {
  const std::string utf8_name = Utf16ToUtf8(name);
  const ZipEntry* const entry = table_.Find(utf8_name);
  if (!entry) return Fail(error, MessageId::kReadFailed, utf8_name + ": No such entry");
  if (const auto* const stored = std::get_if<CXChaineAnsi>(&entry->content)) {
    bytes = *stored;
    return true;
  }
  if (const auto* const deflated = std::get_if<std::shared_ptr<const DeflatedContent>>(&entry->content)) {
    return Inflate(**deflated, bytes) || Fail(error, MessageId::kReadFailed, utf8_name + ": Out of memory");
  }
  std::string reason;
  // An index comes from ZipImage::Entries, so image_ is set whenever an entry holds one.
  return image_->Read(std::get<uint64_t>(entry->content), bytes, reason) ||
         Fail(error, MessageId::kReadFailed, utf8_name + ": " + reason);
}

bool ZipArchive::bEcritEntree(const CXChaineAnsi& bytes, std::u16string_view name, CXError& error) {
  if (!CheckWritable(error)) return false;
  if (name.empty()) return Fail(error, MessageId::kWriteFailed, "An entry has no name");
  return Store(Utf16ToUtf8(name), bytes, error);
}

// The table does not change until the writer's Finish calls Store. Until then a read of the same
// name gives the earlier entry, and an abandoned writer leaves no trace.
Ref<IEntryWriter> ZipArchive::BeginEntry(std::u16string_view name, int64_t expected_size, CXError& error) {
  if (!CheckWritable(error)) return nullptr;
  if (name.empty()) {
    Fail(error, MessageId::kWriteFailed, "An entry has no name");
    return nullptr;
  }
  return MakeRef<EntryWriter>(*this, Utf16ToUtf8(name), expected_size);
}

bool ZipArchive::Store(std::string utf8_name, EntryContent content, CXError& error) {
  // Checked again although BeginEntry did so: the archive may have been closed or its stream
  // committed while a writer was still gathering bytes.
  if (!CheckWritable(error)) return false;
  // A known name gets its content replaced and keeps its place. Adding it twice would make
  // ZipImage::Build fail, because libzip refuses a second entry of the same name.
  if (ZipEntry* const entry = table_.Find(utf8_name)) {
    entry->content = std::move(content);
  } else {
    table_.Add({std::move(utf8_name), std::move(content)});
  }
  return true;
}

bool ZipArchive::bValide(CXError& error) {
  if (!CheckWritable(error)) return false;
  std::string reason;
  // The old image must stay until this returns, for entries held by index are copied out of it.
  std::unique_ptr<ZipImage> image = ZipImage::Build(table_, image_.get(), reason);
  if (!image) return Fail(error, MessageId::kWriteFailed, reason);
  // image_ and table_ are replaced only after the write succeeds, so a failed commit leaves the
  // entries readable, and one to a file can be tried again.
  if (!(stream_ ? WriteStream(error, *image) : WriteFile(error, *image))) return false;
  image_ = std::move(image);
  table_ = image_->Entries();
  return true;
}

bool ZipArchive::WriteFile(CXError& error, ZipImage& image) {
  ReplacementFile file;
  if (!file.Begin(path_)) return FailInSystem(error, MessageId::kCreateFailed);
  const auto write = [&](std::span<const uint8_t> block) {
    size_t written = 0;
    // A write that succeeds but falls short is turned into a full disk, so that FailInSystem has a
    // cause to report.
    return file.Content().Write(block, written) && (written == block.size() || FailWith(SystemError::kDiskFull));
  };
  // Commit is reached only once the whole image has been copied.
  return (image.CopyTo(write) && file.Commit()) || FailInSystem(error, MessageId::kWriteFailed);
}

bool ZipArchive::WriteStream(CXError& error, ZipImage& image) {
  // Taken out of the member before writing: whether or not the copy succeeds, a second commit is
  // refused and Ferme does not try one. The local reference keeps the stream for reporting its
  // error.
  const Ref<CXFlux> stream = std::move(stream_);
  writable_ = false;
  return image.CopyTo([&](std::span<const uint8_t> block) { return stream->vbEcrit(block, nullptr); }) ||
         FailInStream(error, MessageId::kWriteFailed, *stream);
}

void ZipArchive::Ferme() {
  // A stream still held has had no commit written to it, so it gets one now, before the path and
  // table it needs are cleared. A failure goes unreported; call bValide first to learn of it.
  if (stream_) {
    CXError unheard;
    bValide(unheard);
  }
  path_.clear();
  stream_ = nullptr;
  writable_ = false;
  table_ = EntryTable();
  image_.reset();
}

bool ZipArchive::CheckWritable(CXError& error) {
  return writable_ || Fail(error, MessageId::kWriteFailed, "The archive is not open for writing");
}

bool ZipArchive::Fail(CXError& error, MessageId message, std::string_view reason) const {
  error.SetNiveau(ErrorLevel::kError);
  error.SetMessage(message, path_);
  error.SetParametre(CXError::kPathParameter, path_);
  error.AjouteLigne(Utf8ToUtf16(reason));
  return false;
}

bool ZipArchive::FailInSystem(CXError& error, MessageId message) const {
  error.SetErreurSysteme(static_cast<uint32_t>(LastSystemError()));
  return Fail(error, message, {});
}

bool ZipArchive::FailInStream(CXError& error, MessageId message, const CXFlux& stream) const {
  // The stream's own error, when it has one, takes the place of the general message.
  if (!stream.vpclErreur()->IsRaised()) return Fail(error, message, {});
  error.Copie(*stream.vpclErreur());
  return false;
}

}  // namespace kz::host
