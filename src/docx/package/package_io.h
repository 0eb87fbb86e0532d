#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "docx/api/zip_archive.h"
#include "docx/package/part.h"
#include "docx/tree/xml_reader.h"

namespace kz {

// The state of one opening of a package. The limits keep a hostile one from taking all the stack or all the memory.
struct PackageInput {
  // The longest chain of parts that refer to one another.
  static constexpr int kMaxDepth = 64;

  IArchiveZipHote& archive;
  CXError& error;
  // By PartKey. A part that is still being loaded is there as null.
  std::unordered_map<std::u16string, Ref<CPartieDocx>> parts;
  int depth = 0;
  int64_t bytes_left = int64_t{2} << 30;
  ElementBudget elements;
};

// The state of one saving of a package.
struct PackageOutput {
  IArchiveZipHote& archive;
  CXError& error;
  // The PartKey of every part met so far.
  std::unordered_set<std::u16string> stored_keys;
};

}  // namespace kz
