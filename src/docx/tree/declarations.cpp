/*
 * Holds the entries in a vector, oldest first, with a map from each prefix to its position there.
 * The two must change together, since a prefix is looked up through the map and a URI by scanning
 * the vector.
 */
#include "docx/tree/declarations.h"

#include <algorithm>

namespace kz {

const NamespaceDeclarations::Entry* NamespaceDeclarations::FindPrefix(std::string_view prefix) const {
  const auto found = index_by_prefix_.find(prefix);
  // Points into the vector, so it holds only until the next Declare or Truncate.
  return found != index_by_prefix_.end() ? &entries_[found->second] : nullptr;
}

const NamespaceDeclarations::Entry* NamespaceDeclarations::FindUri(std::string_view uri) const {
  const auto found = std::ranges::find(entries_, uri, &Entry::uri);
  return found != entries_.end() ? &*found : nullptr;
}

bool NamespaceDeclarations::Declare(std::string_view prefix, std::string_view uri) {
  // A taken prefix keeps its URI: declaring it again with another one changes nothing and answers
  // false.
  if (const Entry* entry = FindPrefix(prefix)) return entry->uri == uri;
  entries_.push_back({std::string(prefix), std::string(uri), NamespaceOf(uri)});
  index_by_prefix_.emplace(prefix, entries_.size() - 1);
  return true;
}

void NamespaceDeclarations::Truncate(size_t count) {
  // Removing from the back alone keeps the positions in the map right for the entries that stay.
  for (; entries_.size() > count; entries_.pop_back()) index_by_prefix_.erase(entries_.back().prefix);
}

}  // namespace kz
