#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kz {

// A new folder, removed with all it holds. Names are UTF-8.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  std::u16string Path(std::string_view name) const;
  std::string NativePath(std::string_view name) const;

  // Creates or replaces a file, and answers its path.
  std::u16string Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;
  // Sorted.
  std::vector<std::string> Names() const;

 private:
  std::string path_;
};

}  // namespace kz
