#pragma once

#include <string>
#include <string_view>

#include "foundation/platform/file.h"

namespace kz {

// Writes a file all or nothing. The bytes go to a temporary file beside the target, which takes the target's place in
// one step: whenever the process stops, the target is the old file or the new one, whole. Failures leave their reason
// in LastSystemError.
class ReplacementFile {
 public:
  ReplacementFile() = default;
  ~ReplacementFile() { Discard(); }

  // The target may be missing, but not read-only, a folder or a device. A link is followed and stays a link, and the
  // new file has the permissions of the old.
  bool Begin(std::u16string_view target);
  // Open to read and write from Begin until Commit or Discard.
  File& Content() { return content_; }
  // A failure discards.
  bool Commit();
  // Removes the temporary file and leaves LastSystemError alone.
  void Discard();

 private:
  File content_;
  std::string target_;
  std::string temporary_;
};

}  // namespace kz
