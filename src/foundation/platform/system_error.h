#pragma once

#include <cstdint>
#include <string_view>

namespace kz {

// Why the operating system refused something. The numbers are those of Windows on every platform, because programs
// read them from an error and compare them. Numbers that have no name here are valid too.
enum class SystemError : uint32_t {
  kNone = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kNotEnoughMemory = 8,
  kWriteProtected = 19,
  kGeneralFailure = 31,
  kLockViolation = 33,
  kFileExists = 80,
  kInvalidParameter = 87,
  kDiskFull = 112,
  kInvalidName = 123,
  kNegativeSeek = 131,
  kAlreadyExists = 183,
  kNameTooLong = 206,
  kFileTooLarge = 223,
  kDeviceError = 1117,
};

// The outcome of this thread's last call to the file layer that had one to tell.
SystemError LastSystemError();
void SetLastSystemError(SystemError error);

// Sets the last error, and answers false to be returned as the failure.
bool FailWith(SystemError error);
// Whether a POSIX call that gave `result` succeeded. If not, `errno` becomes the last error.
bool SystemCallSucceeded(int64_t result);

// The error that stands for an `errno` value.
SystemError SystemErrorOfErrno(int number);

// One English sentence; empty for kNone and for a number that has no name.
std::u16string_view SystemErrorText(SystemError error);

}  // namespace kz
