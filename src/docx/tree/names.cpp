/*
 * Builds qualified names from their parts and shares those of known names through one table for
 * the whole process. A known name has no prefix, so its qualified and local forms are the same.
 */
#include "docx/tree/names.h"

#include <map>
#include <mutex>
#include <utility>

namespace kz {

QualifiedName::QualifiedName(const XmlName& name)
    : ns_(NamespaceOf(name.uri)), has_prefix_(!name.prefix.empty()), qualified_(name.prefix), uri_(name.uri) {
  if (has_prefix_) qualified_ += ':';
  qualified_ += name.local;
  // The local part is cut from the end: for prefix "w" and local "p", "w:p" has 3 characters, and
  // the cut at 3 - 1 = 2 leaves "p".
  local_ = qualified().substr(qualified_.size() - name.local.size());
}

QualifiedName::QualifiedName(KnownName name)
    : ns_(name.ns), has_prefix_(false), qualified_(name.local), local_(qualified_) {}

Ref<const QualifiedName> QualifiedName::Of(KnownName name) {
  // Documents on different threads share the names.
  static std::mutex mutex;
  static std::map<std::pair<XmlNamespace, std::string_view>, Ref<const QualifiedName>> names;

  const std::lock_guard lock(mutex);
  if (const auto found = names.find({name.ns, name.local}); found != names.end()) return found->second;
  Ref<const QualifiedName> created = MakeRef<QualifiedName>(name);
  // The key takes its text from the created name, which the entry keeps alive, and not from the
  // caller's.
  names.emplace(std::pair(name.ns, created->local()), created);
  return created;
}

Ref<const QualifiedName> QualifiedName::OfDeclaration(std::string_view prefix) {
  return MakeRef<QualifiedName>(XmlName{prefix, {}, UriOf(XmlNamespace::kDeclaration, false)});
}

}  // namespace kz
