#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/platform/file_modes.h"

namespace kz {

// An open file of the operating system, closed with the object. Paths are as in file_system.h, and every failure
// leaves its reason in LastSystemError.
class File {
 public:
  enum class LockMode { kShared, kExclusive };
  enum class LockWait { kFailAtOnce, kWait };

  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { Close(); }

  // Closes the file held before. A folder cannot be opened.
  bool Open(std::u16string_view path, FileAccess access, FileDisposition disposition);
  // The file is closed whatever the answer; false means that written bytes may be lost.
  bool Close();
  bool IsOpen() const { return descriptor_ >= 0; }
  // Tells open files apart in diagnostics; -1 when closed.
  int Descriptor() const { return descriptor_; }

  // Both go on while bytes move, and count them even when they fail. A read is short only at the end of the file.
  bool Read(std::span<uint8_t> bytes, size_t& read);
  bool Write(std::span<const uint8_t> bytes, size_t& written);
  // Answers the new position, which may lie past the end.
  std::optional<int64_t> Seek(int64_t offset, SeekOrigin origin);
  // Cuts the file, or lengthens it with zeros.
  bool Resize(int64_t size);
  // Returns once the disk holds what was written.
  bool Flush();

  // Locks belong to this object, so two of one process conflict. They bind only those who lock. A file opened only to
  // read can take only shared locks, and one opened only to write only exclusive ones: it takes the kind it can.
  bool Lock(int64_t offset, int64_t length, LockMode mode, LockWait wait);
  bool Unlock(int64_t offset, int64_t length);

  // Where the file is now, with links resolved; empty when that cannot be told.
  std::u16string RealPath() const;

 private:
  friend class ReplacementFile;

  bool CheckAccess(FileAccess wanted) const;

  int descriptor_ = -1;
  FileAccess access_ = FileAccess::kNone;
};

}  // namespace kz
