#include "foundation/platform/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <tuple>

#include "foundation/platform/file_system.h"
#include "foundation/platform/system_error.h"

namespace kz {
namespace {

namespace fs = std::filesystem;

// Where a chain of links ends, even when nothing is there yet.
fs::path FollowLinks(fs::path path) {
  constexpr int kMaxLinks = 40;
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code not_a_link;
    const fs::path next = fs::read_symlink(path, not_a_link);
    if (not_a_link) break;
    path = path.parent_path() / next;
  }
  return path;
}

// The name does not include the target's, which may already be as long as a name can be.
std::string NextTemporaryName() {
  static std::atomic<unsigned> serial;
  return ".kz-" + std::to_string(getpid()) + "-" + std::to_string(serial++) + ".tmp";
}

// Makes a rename last. It has taken place by then, so a folder that cannot be flushed is no failure.
void FlushFolder(const fs::path& folder) {
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

bool ReplacementFile::Begin(std::u16string_view target) {
  Discard();
  const auto native = NativePath(target);
  if (!native) return false;
  const fs::path real = FollowLinks(*native);

  struct stat old;
  const bool replaces = SystemCallSucceeded(stat(real.c_str(), &old));
  if (!replaces && LastSystemError() != SystemError::kFileNotFound) return false;
  // A rename would take no notice of any of these.
  if (replaces && (!S_ISREG(old.st_mode) || !(old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) ||
                   faccessat(AT_FDCWD, real.c_str(), W_OK, AT_EACCESS) != 0)) {
    return FailWith(SystemError::kAccessDenied);
  }

  std::string temporary;
  int descriptor = -1;
  do {
    temporary = real.parent_path() / NextTemporaryName();
    // Until it has the old file's permissions, nobody else may open it.
    const mode_t mode = replaces ? S_IRUSR | S_IWUSR : DEFFILEMODE;
    descriptor = open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  } while (descriptor < 0 && (errno == EEXIST || errno == EINTR));
  if (descriptor < 0) return FailWith(errno == ENOENT ? SystemError::kPathNotFound : SystemErrorOfErrno(errno));

  if (replaces) {
    // As far as this process is allowed to, and the file system knows of such things.
    if (fchown(descriptor, old.st_uid, old.st_gid) != 0) std::ignore = fchown(descriptor, -1, old.st_gid);
    fchmod(descriptor, old.st_mode & ACCESSPERMS);
  }
  content_.descriptor_ = descriptor;
  content_.access_ = FileAccess::kReadWrite;
  target_ = real;
  temporary_ = std::move(temporary);
  return true;
}

bool ReplacementFile::Commit() {
  if (!content_.Flush() || !content_.Close() || !SystemCallSucceeded(rename(temporary_.c_str(), target_.c_str()))) {
    Discard();
    return false;
  }
  temporary_.clear();
  FlushFolder(fs::path(target_).parent_path());
  return true;
}

void ReplacementFile::Discard() {
  const SystemError reason = LastSystemError();
  content_.Close();
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
  SetLastSystemError(reason);
}

}  // namespace kz
