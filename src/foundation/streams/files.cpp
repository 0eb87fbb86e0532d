/*
 * Answers questions about files by name and loads them whole into a byte string. Loading goes from
 * bChargeFichier, which checks and opens the file, to ReadWholeStream, which works on any CXFlux.
 */
#include "foundation/streams/files.h"

#include "foundation/platform/file_system.h"
#include "foundation/streams/file_stream.h"
#include "foundation/text/byte_string.h"

namespace kz {

bool bChargeFichier(std::u16string_view path, CXChaineAnsi& bytes) {
  IXStream file;
  // The kind of file is checked before opening, so a folder is never opened.
  return IsRegularFile(path) && file.OpenToRead(path) && ReadWholeStream(file, bytes);
}

bool ReadWholeStream(CXFlux& stream, CXChaineAnsi& bytes) {
  const int64_t size = stream.vnTaille();
  if (size < 0) return false;
  // Checked before the casts to int below, which rely on the size being under the limit.
  if (size >= kStringLengthLimit) return FailWith(SystemError::kFileTooLarge);

  // Filled apart and moved into `bytes` only once complete, so a failure leaves the caller's
  // string alone. An empty stream skips the reading and gives an empty string.
  CXChaineAnsi content;
  if (size > 0) {
    if (content.nReserve(static_cast<int>(size)) != 0) return FailWith(SystemError::kNotEnoughMemory);
    if (!stream.vbLitA(0, {reinterpret_cast<uint8_t*>(content.buffer()), static_cast<size_t>(size)}, nullptr)) {
      return false;
    }
    content.FixeLongueur(static_cast<int>(size));
  }
  bytes = std::move(content);
  return true;
}

bool bFichierExiste(std::u16string_view path) {
  const auto attributes = FileAttributes(path);
  return attributes && !(*attributes & kFileAttributeFolder);
}

bool bAttributsFichier(std::u16string_view path, uint32_t& attributes, SystemError* error) {
  const auto found = FileAttributes(path);
  // Without a result `attributes` keeps its old value, and only then is the system error asked
  // for.
  if (found) attributes = *found;
  if (error) *error = found ? SystemError::kNone : LastSystemError();
  return found.has_value();
}

bool bSupprimeFichier(std::u16string_view path) { return RemoveFile(path); }

DriveType nTypeLecteur(std::u16string_view) { return DriveType::kFixed; }

}  // namespace kz
