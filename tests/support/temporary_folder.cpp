/*
 * Gives a test a folder of its own under the system's temporary one, and removes it with its
 * contents when the object goes.
 */
#include "tests/support/temporary_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/text/encoding.h"

namespace kz {

namespace fs = std::filesystem;

// mkdtemp replaces the six X's in place, so they must stay at the end of the name.
TemporaryFolder::TemporaryFolder() : path_(fs::canonical(fs::temp_directory_path()) / "kz-test-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

std::u16string TemporaryFolder::Path(std::string_view name) const { return Utf8ToUtf16(NativePath(name)); }

std::string TemporaryFolder::NativePath(std::string_view name) const { return path_ + '/' + std::string(name); }

std::u16string TemporaryFolder::Write(std::string_view name, std::string_view bytes) const {
  // The unnamed stream closes at the end of this statement, so the bytes are written before the
  // path is returned.
  std::ofstream(NativePath(name), std::ios::binary) << bytes;
  return Path(name);
}

std::string TemporaryFolder::Read(std::string_view name) const {
  std::ostringstream bytes;
  bytes << std::ifstream(NativePath(name), std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> TemporaryFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename());
  // The directory comes in no set order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace kz
