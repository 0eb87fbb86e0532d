#include "foundation/platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

#include "foundation/platform/file_system.h"
#include "foundation/platform/system_error.h"
#include "foundation/text/encoding.h"

namespace kz {
namespace {

// Repeats a call that a signal interrupted.
template <class Call>
auto Uninterrupted(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

// Calls `transfer` with the count moved so far until `size` bytes have moved, none move, or it fails.
template <class Transfer>
bool TransferAll(size_t size, size_t& moved, Transfer transfer) {
  for (moved = 0; moved < size;) {
    const ssize_t count = Uninterrupted([&] { return transfer(moved); });
    if (count <= 0) return SystemCallSucceeded(count);
    moved += static_cast<size_t>(count);
  }
  return true;
}

std::optional<int> OpenFlags(FileAccess access, FileDisposition disposition) {
  const bool writes = Allows(access, FileAccess::kWrite);
  const int flags = O_CLOEXEC | O_NOCTTY | (!writes ? O_RDONLY : Allows(access, FileAccess::kRead) ? O_RDWR : O_WRONLY);
  switch (disposition) {
    case FileDisposition::kCreateNew: return flags | O_CREAT | O_EXCL;
    case FileDisposition::kCreateAlways: return flags | O_CREAT | O_TRUNC;
    case FileDisposition::kOpenExisting: return flags;
    case FileDisposition::kOpenAlways: return flags | O_CREAT;
    case FileDisposition::kTruncateExisting:
      if (writes) return flags | O_TRUNC;
  }
  return std::nullopt;
}

bool FolderIsMissing(const std::string& path) {
  const size_t separator = path.rfind('/');
  return separator != path.npos && access(path.substr(0, separator + 1).c_str(), F_OK) != 0;
}

bool SetLock(int descriptor, int command, short type, int64_t offset, int64_t length) {
  if (offset < 0 || length < 0) return FailWith(SystemError::kInvalidParameter);
  // To the system, no length would mean up to the end.
  if (length == 0) return true;
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = offset;
  range.l_len = length;
  return SystemCallSucceeded(Uninterrupted([&] { return fcntl(descriptor, command, &range); }));
}

}  // namespace

bool File::Open(std::u16string_view path, FileAccess access, FileDisposition disposition) {
  Close();
  const auto flags = OpenFlags(access, disposition);
  if (!flags) return FailWith(SystemError::kInvalidParameter);
  const auto native = NativePath(path);
  if (!native) return false;

  descriptor_ = Uninterrupted([&] { return open(native->c_str(), *flags, DEFFILEMODE); });
  if (!SystemCallSucceeded(descriptor_)) {
    const bool no_folder = LastSystemError() == SystemError::kFileNotFound && FolderIsMissing(*native);
    return no_folder ? FailWith(SystemError::kPathNotFound) : false;
  }
  if (struct stat status; fstat(descriptor_, &status) == 0 && S_ISDIR(status.st_mode)) {
    Close();
    return FailWith(SystemError::kAccessDenied);
  }
  access_ = access;
  return true;
}

bool File::Close() {
  access_ = FileAccess::kNone;
  return !IsOpen() || SystemCallSucceeded(close(std::exchange(descriptor_, -1)));
}

bool File::Read(std::span<uint8_t> bytes, size_t& read) {
  read = 0;
  return CheckAccess(FileAccess::kRead) && TransferAll(bytes.size(), read, [&](size_t done) {
           return ::read(descriptor_, bytes.data() + done, bytes.size() - done);
         });
}

bool File::Write(std::span<const uint8_t> bytes, size_t& written) {
  written = 0;
  return CheckAccess(FileAccess::kWrite) && TransferAll(bytes.size(), written, [&](size_t done) {
           return write(descriptor_, bytes.data() + done, bytes.size() - done);
         });
}

std::optional<int64_t> File::Seek(int64_t offset, SeekOrigin origin) {
  int whence = 0;
  switch (origin) {
    case SeekOrigin::kStart: whence = SEEK_SET; break;
    case SeekOrigin::kCurrent: whence = SEEK_CUR; break;
    case SeekOrigin::kEnd: whence = SEEK_END; break;
    default: SetLastSystemError(SystemError::kInvalidParameter); return std::nullopt;
  }
  const off_t position = lseek(descriptor_, offset, whence);
  if (SystemCallSucceeded(position)) return position;
  if (offset < 0 && LastSystemError() == SystemError::kInvalidParameter) SetLastSystemError(SystemError::kNegativeSeek);
  return std::nullopt;
}

bool File::Resize(int64_t size) {
  return CheckAccess(FileAccess::kWrite) &&
         SystemCallSucceeded(Uninterrupted([&] { return ftruncate(descriptor_, size); }));
}

bool File::Flush() {
  return SystemCallSucceeded(Uninterrupted([&] { return fsync(descriptor_); }));
}

bool File::Lock(int64_t offset, int64_t length, LockMode mode, LockWait wait) {
  const bool exclusive =
      access_ == FileAccess::kReadWrite ? mode == LockMode::kExclusive : Allows(access_, FileAccess::kWrite);
  return SetLock(descriptor_, wait == LockWait::kWait ? F_OFD_SETLKW : F_OFD_SETLK, exclusive ? F_WRLCK : F_RDLCK,
                 offset, length);
}

bool File::Unlock(int64_t offset, int64_t length) { return SetLock(descriptor_, F_OFD_SETLK, F_UNLCK, offset, length); }

std::u16string File::RealPath() const {
  char target[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor_);
  const ssize_t length = readlink(link.c_str(), target, sizeof target);
  return SystemCallSucceeded(length) ? Utf8ToUtf16({target, length}) : std::u16string();
}

bool File::CheckAccess(FileAccess wanted) const {
  return Allows(access_, wanted) || FailWith(IsOpen() ? SystemError::kAccessDenied : SystemError::kInvalidHandle);
}

}  // namespace kz
