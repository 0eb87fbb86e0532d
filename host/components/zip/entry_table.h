#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "foundation/text/byte_string.h"
#include "host/components/zip/parallel_deflate.h"

namespace kz::host {

// The entry's index in the image it comes from, or the bytes stored since, as they are or deflated already.
using EntryContent = std::variant<uint64_t, CXChaineAnsi, std::shared_ptr<const DeflatedContent>>;

struct ZipEntry {
  std::string name;  // In UTF-8, with slashes.
  EntryContent content;
};

// The entries of an archive, in order. Names may use either separator.
class EntryTable {
 public:
  const std::vector<ZipEntry>& entries() const { return entries_; }

  // Looks for the name as it is, then ignoring ASCII case, then the name percent-decoded, ignoring case.
  ZipEntry* Find(std::string_view name);
  // Appends an entry, or replaces the one that has exactly its name.
  void Add(ZipEntry entry);

 private:
  static constexpr size_t kNameForms = 2;
  static std::array<std::string, kNameForms> FormsOf(std::string_view name);

  std::vector<ZipEntry> entries_;
  std::array<std::unordered_map<std::string, size_t>, kNameForms> positions_;
};

}  // namespace kz::host
