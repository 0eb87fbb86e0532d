#include "foundation/platform/file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "foundation/platform/system_error.h"
#include "foundation/text/encoding.h"

namespace kz {

std::optional<std::string> NativePath(std::u16string_view path) {
  if (path.starts_with(kLongPathPrefix)) path.remove_prefix(kLongPathPrefix.size());
  // With slashes, a share would name a local folder.
  if (path.empty() || path.starts_with(u"\\\\")) {
    SetLastSystemError(SystemError::kPathNotFound);
    return std::nullopt;
  }
  if (path.find(u'\0') != path.npos) {
    SetLastSystemError(SystemError::kInvalidName);
    return std::nullopt;
  }
  std::string native = Utf16ToUtf8(path);
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

std::optional<uint32_t> FileAttributes(std::u16string_view path) {
  const auto native = NativePath(path);
  struct stat status;
  if (!native || !SystemCallSucceeded(stat(native->c_str(), &status))) return std::nullopt;

  uint32_t attributes = 0;
  if (!(status.st_mode & S_IWUSR)) attributes |= kFileAttributeReadOnly;
  if (!S_ISREG(status.st_mode)) attributes |= S_ISDIR(status.st_mode) ? kFileAttributeFolder : kFileAttributeDevice;
  return attributes ? attributes : kFileAttributeNormal;
}

bool IsRegularFile(std::u16string_view path) {
  const auto attributes = FileAttributes(path);
  if (!attributes) return false;
  if (*attributes & (kFileAttributeFolder | kFileAttributeDevice)) return FailWith(SystemError::kAccessDenied);
  return true;
}

bool RemoveFile(std::u16string_view path) {
  const auto native = NativePath(path);
  return native && SystemCallSucceeded(unlink(native->c_str()));
}

std::u16string FullPath(std::u16string_view path) {
  const auto native = NativePath(path);
  if (!native) return std::u16string(path);

  std::error_code failure;
  const std::filesystem::path full = std::filesystem::absolute(*native, failure);
  if (failure) {
    SetLastSystemError(SystemErrorOfErrno(failure.value()));
    return {};
  }
  return Utf8ToUtf16(full.lexically_normal().native());
}

}  // namespace kz
