#include "foundation/platform/system_error.h"

#include <cerrno>

namespace kz {
namespace {

thread_local SystemError last_error = SystemError::kNone;

}  // namespace

SystemError LastSystemError() { return last_error; }

void SetLastSystemError(SystemError error) { last_error = error; }

bool FailWith(SystemError error) {
  last_error = error;
  return false;
}

bool SystemCallSucceeded(int64_t result) { return result >= 0 || FailWith(SystemErrorOfErrno(errno)); }

SystemError SystemErrorOfErrno(int number) {
  using enum SystemError;
  switch (number) {
    case 0: return kNone;
    case ENOENT: return kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY: return kAccessDenied;
    case EBADF: return kInvalidHandle;
    case ENOMEM: return kNotEnoughMemory;
    case EROFS: return kWriteProtected;
    case EAGAIN:
    case EDEADLK: return kLockViolation;
    case EEXIST: return kFileExists;
    case EINVAL:
    case EOVERFLOW: return kInvalidParameter;
    case ENOSPC:
    case EDQUOT: return kDiskFull;
    case ELOOP:
    case EILSEQ: return kInvalidName;
    case ENAMETOOLONG: return kNameTooLong;
    case EFBIG: return kFileTooLarge;
    case EIO: return kDeviceError;
    default: return kGeneralFailure;
  }
}

std::u16string_view SystemErrorText(SystemError error) {
  using enum SystemError;
  switch (error) {
    case kNone: break;
    case kFileNotFound: return u"The file was not found.";
    case kPathNotFound: return u"A folder of the path was not found.";
    case kTooManyOpenFiles: return u"Too many files are open.";
    case kAccessDenied: return u"Access is denied.";
    case kInvalidHandle: return u"The file is not open.";
    case kNotEnoughMemory: return u"There is not enough memory.";
    case kWriteProtected: return u"The disk is write-protected.";
    case kGeneralFailure: return u"The system refused the operation.";
    case kLockViolation: return u"This portion of the file is locked.";
    case kFileExists: return u"The file exists.";
    case kInvalidParameter: return u"A parameter is not valid.";
    case kDiskFull: return u"The disk is full.";
    case kInvalidName: return u"The name is not valid.";
    case kNegativeSeek: return u"The position lies before the start of the file.";
    case kAlreadyExists: return u"The file already exists.";
    case kNameTooLong: return u"The name is too long.";
    case kFileTooLarge: return u"The file is too large.";
    case kDeviceError: return u"The device reported an input or output error.";
  }
  return {};
}

}  // namespace kz
