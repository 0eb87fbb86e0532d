#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "docx/tree/namespaces.h"

namespace kz {

// The namespaces declared on the root of a part, oldest first. The empty prefix stands for the default namespace.
class NamespaceDeclarations {
 public:
  struct Entry {
    std::string prefix;
    std::string uri;
    XmlNamespace ns;
  };

  std::span<const Entry> Entries() const { return entries_; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  const Entry* FindPrefix(std::string_view prefix) const;
  const Entry* FindUri(std::string_view uri) const;

  // Declares a prefix that is still free. Answers whether the prefix now stands for that URI.
  bool Declare(std::string_view prefix, std::string_view uri);
  // Forgets all but the `count` oldest.
  void Truncate(size_t count);

 private:
  std::vector<Entry> entries_;
  std::map<std::string, size_t, std::less<>> index_by_prefix_;
};

}  // namespace kz
