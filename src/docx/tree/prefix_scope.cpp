/*
 * Answers which prefix a name gets at the current place of a document being written. Lookups go
 * through Resolve, which remembers the last answer, to Search, which tests prefixes against the
 * inner bindings first and then the root's declarations. Bind and UnbindDownTo must follow the
 * writer into and out of elements. A namespace without a usable prefix waits in missing_ until
 * DeclareMissing gives it one.
 */
#include "docx/tree/prefix_scope.h"

namespace kz {

std::string_view PrefixScope::PrefixFor(const QualifiedName& name, Use use) {
  return Resolve({name.ns(), name.prefix(), name.uri()}, use);
}

std::string_view PrefixScope::PrefixFor(XmlNamespace ns, Use use) { return Resolve({.ns = ns}, use); }

std::string_view PrefixScope::Resolve(const Spelling& name, Use use) {
  if (name.ns == XmlNamespace::kNone) return {};
  if (name.ns == XmlNamespace::kXml) return UsualPrefixOf(name.ns);
  // An empty answer is not reused: it may stand for the default namespace, which serves an element
  // but not an attribute of the same name.
  if (name != last_name_ || last_prefix_.empty()) {
    last_name_ = name;
    last_prefix_ = Search(name, use);
  }
  return last_prefix_;
}

std::string_view PrefixScope::Search(const Spelling& name, Use use) {
  // The default namespace does not apply to attributes.
  const auto serves = [&](std::string_view prefix, std::string_view uri) {
    return (use == Use::kElement || !prefix.empty()) && UriBoundTo(prefix) == uri;
  };
  if (!name.uri.empty() && serves(name.prefix, name.uri)) return name.prefix;

  // A name that is new here, or comes from another document, follows this one in being Strict or Transitional.
  const bool known = name.ns != XmlNamespace::kOther;
  const std::string_view uri = known ? UriOf(name.ns, strict_) : name.uri;
  // An inner element may have bound the same prefix to another URI, so each entry is tested in
  // place and passed over when hidden.
  for (const auto& entry : root_.Entries()) {
    if (entry.uri == uri && serves(entry.prefix, uri)) return entry.prefix;
  }
  missing_.emplace(uri, known ? UsualPrefixOf(name.ns) : name.prefix);
  return {};
}

std::string_view PrefixScope::UriBoundTo(std::string_view prefix) const {
  if (const auto inner = inner_.find(prefix); inner != inner_.end() && !inner->second.empty()) {
    return inner->second.back();
  }
  const auto* entry = root_.FindPrefix(prefix);
  return entry ? std::string_view(entry->uri) : std::string_view();
}

void PrefixScope::Bind(std::string_view prefix, std::string_view uri) {
  inner_[prefix].push_back(uri);
  bound_prefixes_.push_back(prefix);
  // The new binding may hide the remembered prefix.
  last_prefix_ = {};
}

void PrefixScope::UnbindDownTo(size_t count) {
  for (; bound_prefixes_.size() > count; bound_prefixes_.pop_back()) {
    inner_[bound_prefixes_.back()].pop_back();
    last_prefix_ = {};
  }
}

bool PrefixScope::DeclareMissing() {
  if (missing_.empty()) return false;
  int number = 0;
  for (const auto& [uri, wished_prefix] : missing_) {
    std::string prefix(wished_prefix);
    // Prefixes once bound on inner elements are avoided even after they are unbound, since they
    // would hide the root's again in the next pass. With "ns1" taken, the next try is "ns2".
    while (prefix.empty() || root_.FindPrefix(prefix) || inner_.contains(prefix)) {
      prefix = "ns" + std::to_string(++number);
    }
    root_.Declare(prefix, uri);
  }
  missing_.clear();
  last_prefix_ = {};
  return true;
}

}  // namespace kz
