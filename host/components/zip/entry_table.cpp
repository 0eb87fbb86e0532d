#include "host/components/zip/entry_table.h"

#include <algorithm>
#include <charconv>

#include "foundation/text/ascii.h"

namespace kz::host {
namespace {

std::string LowerCase(std::string text) {
  for (char& character : text) character = ascii::ToLower(character);
  return text;
}

std::string PercentDecoded(std::string_view text) {
  constexpr size_t kEscapeLength = 3;
  std::string decoded;
  while (!text.empty()) {
    uint8_t byte = 0;
    const bool is_escape =
        text.size() >= kEscapeLength && text[0] == '%' &&
        std::from_chars(text.data() + 1, text.data() + kEscapeLength, byte, 16).ptr == text.data() + kEscapeLength;
    decoded += is_escape ? static_cast<char>(byte) : text[0];
    text.remove_prefix(is_escape ? kEscapeLength : 1);
  }
  return decoded;
}

}  // namespace

std::array<std::string, EntryTable::kNameForms> EntryTable::FormsOf(std::string_view name) {
  std::string exact(name);
  std::replace(exact.begin(), exact.end(), '\\', '/');
  return {exact, LowerCase(exact)};
}

// A stored name is never decoded: the entry "a%20b" answers to that name, not to "a b", so that whoever asks for each
// spelling of a name in turn learns which one the archive holds.
ZipEntry* EntryTable::Find(std::string_view name) {
  const auto forms = FormsOf(name);
  const std::string decoded = LowerCase(PercentDecoded(forms[1]));
  const std::pair<size_t, const std::string*> tries[] = {{0, &forms[0]}, {1, &forms[1]}, {1, &decoded}};
  for (const auto& [form, key] : tries) {
    const auto found = positions_[form].find(*key);
    if (found != positions_[form].end()) return &entries_[found->second];
  }
  return nullptr;
}

void EntryTable::Add(ZipEntry entry) {
  auto forms = FormsOf(entry.name);
  entry.name = forms[0];
  if (const auto same = positions_[0].find(entry.name); same != positions_[0].end()) {
    entries_[same->second] = std::move(entry);
    return;
  }
  entries_.push_back(std::move(entry));
  for (size_t form = 0; form < kNameForms; ++form)
    positions_[form].emplace(std::move(forms[form]), entries_.size() - 1);
}

}  // namespace kz::host
