#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "docx/tree/declarations.h"
#include "docx/tree/names.h"

namespace kz {

// What each prefix stands for at the place where a document is being written. The texts it is given must outlive it.
class PrefixScope {
 public:
  enum class Use { kElement, kAttribute };

  PrefixScope(const NamespaceDeclarations& root_declarations, bool strict)
      : root_(root_declarations), strict_(strict) {}

  const NamespaceDeclarations& RootDeclarations() const { return root_; }

  // The prefix to write: the name's own where that still means the same, else the oldest one of its namespace. For a
  // namespace that has none the answer is worthless, and the namespace is noted for DeclareMissing.
  std::string_view PrefixFor(const QualifiedName& name, Use use);
  std::string_view PrefixFor(XmlNamespace ns, Use use);
  bool HasDefaultNamespace() const { return !UriBoundTo({}).empty(); }

  // Declarations on inner elements, which hide those of the root.
  void Bind(std::string_view prefix, std::string_view uri);
  size_t BindingCount() const { return bound_prefixes_.size(); }
  void UnbindDownTo(size_t count);

  // Gives the root a free prefix for each namespace that lacked one. When it answers true, write the document again.
  bool DeclareMissing();

 private:
  struct Spelling {
    XmlNamespace ns = XmlNamespace::kNone;
    std::string_view prefix;
    std::string_view uri;

    bool operator==(const Spelling&) const = default;
  };

  std::string_view Resolve(const Spelling& name, Use use);
  std::string_view Search(const Spelling& name, Use use);
  std::string_view UriBoundTo(std::string_view prefix) const;

  NamespaceDeclarations root_;
  bool strict_;
  // For every prefix met on an inner element, the URIs now bound to it, innermost last.
  std::map<std::string_view, std::vector<std::string_view>> inner_;
  std::vector<std::string_view> bound_prefixes_;
  // The prefix that each would like, by URI.
  std::map<std::string_view, std::string_view> missing_;
  // Nearly every name is in the namespace of the one before it.
  Spelling last_name_;
  std::string_view last_prefix_;
};

}  // namespace kz
