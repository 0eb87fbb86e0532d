#include "host/services/memory_file.h"

#include "foundation/errors/error.h"

namespace kz::host {
namespace {

bool Fail(CXError& error, MessageId message, const std::u16string& path) {
  error.Efface();
  error.SetNiveau(ErrorLevel::kError);
  error.SetMessage(message, path);
  error.SetParametre(CXError::kPathParameter, path);
  return false;
}

}  // namespace

MemoryFile::MemoryFile(std::u16string_view path, std::span<const uint8_t> bytes)
    : path_(path), bytes_(bytes.begin(), bytes.end()) {
  Rewind();
}

void MemoryFile::Rewind() {
  stream_.vFerme();
  stream_.vbAffecteDonnees(bytes_);
  stream_.OpenToRead();
}

bool MemoryFile::bOuvre(CXError& error, std::u16string_view path, FileAccess access, FileShare share,
                        FileDisposition disposition, FileFlags flags, bool* created) {
  if (created) *created = false;
  if (!path.empty()) path_ = path;
  return bRouvre(error, access, share, disposition, flags);
}

bool MemoryFile::bRouvre(CXError& error, FileAccess access, FileShare, FileDisposition disposition, FileFlags) {
  if (access != FileAccess::kRead || disposition != FileDisposition::kOpenExisting) {
    return Fail(error, MessageId::kStreamIsReadOnly, path_);
  }
  Rewind();
  return true;
}

bool MemoryFile::bLit(CXError& error, std::span<uint8_t> bytes, size_t* read) {
  return stream_.vbLit(bytes, read) || Fail(error, MessageId::kReadFailed, path_);
}

bool MemoryFile::bLitA(CXError& error, int64_t position, std::span<uint8_t> bytes, size_t* read) {
  return bDeplace(error, position, SeekOrigin::kStart) && bLit(error, bytes, read);
}

bool MemoryFile::bDeplace(CXError& error, int64_t offset, SeekOrigin origin) {
  // Unlike a memory stream, a file does not count a positive offset backwards from its end.
  const bool past_end = origin == SeekOrigin::kEnd && offset > 0;
  return (!past_end && stream_.vbDeplace(offset, origin)) || Fail(error, MessageId::kSeekFailed, path_);
}

int64_t MemoryFile::nFin(CXError& error) { return bDeplace(error, 0, SeekOrigin::kEnd) ? nPosition() : -1; }

bool MemoryFile::bLitLigne(CXError& error, std::span<char16_t> line, bool* truncated, LineEnding ending) {
  return bEstOuvert() ? stream_.vbLitLigne(line, truncated, ending) : Fail(error, MessageId::kReadFailed, path_);
}

}  // namespace kz::host
