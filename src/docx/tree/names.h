#pragma once

#include <string>
#include <string_view>

#include "docx/api/xml_component.h"
#include "docx/tree/namespaces.h"
#include "foundation/core/ref.h"

namespace kz {

// The name of an element or attribute as the code spells it.
struct KnownName {
  XmlNamespace ns = XmlNamespace::kNone;
  std::string_view local;
};

constexpr KnownName Wml(std::string_view local) { return {XmlNamespace::kWml, local}; }
constexpr KnownName Unprefixed(std::string_view local) { return {XmlNamespace::kNone, local}; }
// An attribute that holds the id of a relationship.
constexpr KnownName RelationshipName(std::string_view local) { return {XmlNamespace::kRelationships, local}; }

// The name that an element or attribute bears, shared by all those of a part that bear it and by their copies. It
// carries its namespace, so it keeps its meaning in whichever part it ends up.
class QualifiedName final : public Counted {
 public:
  // A name as a file spells it.
  explicit QualifiedName(const XmlName& name);
  // A name that takes its prefix and URI from the part it is written in.
  explicit QualifiedName(KnownName name);

  // The shared object for a name of the code. Those are never forgotten, so this is not for names from outside.
  static Ref<const QualifiedName> Of(KnownName name);
  // The name of the attribute that declares a prefix, which is its local name; empty for the default namespace.
  static Ref<const QualifiedName> OfDeclaration(std::string_view prefix);

  XmlNamespace ns() const { return ns_; }
  std::string_view local() const { return local_; }
  std::string_view prefix() const { return qualified().substr(0, qualified_.size() - local_.size() - has_prefix_); }
  std::string_view qualified() const { return qualified_; }
  // Empty for a name of the code.
  std::string_view uri() const { return uri_; }

 private:
  QualifiedName(const QualifiedName&) = delete;

  XmlNamespace ns_;
  bool has_prefix_;
  std::string qualified_;
  std::string_view local_;
  std::string uri_;
};

}  // namespace kz
