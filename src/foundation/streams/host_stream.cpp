/*
 * Opens a host file strictly for reading and words the refusals of CXFluxHote. Requests that
 * include writing are turned down before the host is called; others reach it with fixed arguments
 * in place of the caller's.
 */
#include "foundation/streams/host_stream.h"

#include "foundation/errors/error.h"
#include "foundation/platform/system_error.h"

namespace kz {
namespace {

// Answers false so that callers can return it directly. The path goes both into the message and
// into the error's path parameter.
bool Refuse(CXError& error, MessageId message, TextView path) {
  error.SetNiveau(ErrorLevel::kError);
  error.SetMessage(message, path);
  error.SetParametre(CXError::kPathParameter, std::u16string(path));
  return false;
}

}  // namespace

bool CXFluxHote::vbOuvre(std::u16string_view path, FileAccess access, FileShare, FileDisposition disposition, FileFlags,
                         bool* created) {
  if (created) *created = false;
  if (Allows(access, FileAccess::kWrite)) return Refuse(error(), MessageId::kStreamIsReadOnly, path);

  // The host requires somewhere to report creation, but kOpenExisting creates nothing, so the
  // caller's `created` stays false.
  bool created_by_host = false;
  if (!file_->bOuvre(error(), path, FileAccess::kRead, FileShare::kReadWrite, FileDisposition::kOpenExisting,
                     FileFlags::kRandomAccess, &created_by_host)) {
    return false;
  }
  // Mirrors IXStream::vbOuvre, where kOpenAlways on a file that was found leaves this same code.
  if (disposition == FileDisposition::kOpenAlways) SetLastSystemError(SystemError::kAlreadyExists);
  return true;
}

bool CXFluxHote::vbRouvre(FileAccess access, FileShare, FileDisposition, FileFlags) {
  if (Allows(access, FileAccess::kWrite)) return Refuse(error(), MessageId::kStreamIsReadOnly, vpszChemin());
  return file_->bRouvre(error(), FileAccess::kRead, FileShare::kReadWrite, FileDisposition::kOpenExisting,
                        FileFlags::kRandomAccess);
}

bool CXFluxHote::RefuseOperation() { return Refuse(error(), MessageId::kOperationNotSupported, vpszChemin()); }

}  // namespace kz
