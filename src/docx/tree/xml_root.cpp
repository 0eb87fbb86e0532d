/*
 * Keeps a root element's namespace declarations and writes its document. WriteXml runs WriteOnce
 * with a PrefixScope that notes namespaces lacking a prefix; if there are some, the scope declares
 * them and a second pass follows. Those additions stay in the scope's own copy of the
 * declarations, and the root is unchanged.
 */
#include "docx/tree/xml_root.h"

#include "docx/tree/host_services.h"
#include "docx/tree/prefix_scope.h"
#include "docx/tree/xml_writer.h"

namespace kz {
namespace {

bool WriteOnce(const XmlRoot& root, PrefixScope& scope, IPuitsXmlHote* sink, CXError& error) {
  const auto component = sink ? RequestXmlComponent(error) : nullptr;
  const auto writer = component ? component->piCreeEcrivain(*sink) : nullptr;
  if (!writer) return false;

  CContexteEcritureXml context(*writer, scope, error);
  if (!writer->bDebutDocument("UTF-8", error) || !context.bDebutElement(root)) return false;
  // Taken from the scope and not from the root, so that the second pass includes what
  // DeclareMissing added. They belong to the root's start tag and so come before the content.
  for (const auto& declaration : scope.RootDeclarations().Entries()) {
    if (!context.bDeclareEspaceNoms(declaration.prefix, declaration.uri)) return false;
  }
  return root.vbEcritContenu(context) && context.bFinElement() && writer->bFinDocument(error);
}

}  // namespace

std::string_view XmlRoot::vpszGetEspaceNomsRacine() const {
  // A root that was not read with a namespace falls back to the URI that is not Strict.
  return Name() && !Name()->uri().empty() ? Name()->uri() : UriOf(DefaultNameOf(vnGetType()).ns, false);
}

void XmlRoot::AjouteEspaceNomsSiAbsent(std::string_view prefix, std::string_view uri) {
  // Looking up the URI first avoids a second prefix for the same namespace.
  if (!declarations_.FindUri(uri)) declarations_.Declare(prefix, uri);
}

void XmlRoot::AjouteEspaceNomsSiAbsent(XmlNamespace ns) {
  AjouteEspaceNomsSiAbsent(UsualPrefixOf(ns), UriOf(ns, IsStrict()));
}

void XmlRoot::DeclareUsualNamespaces() {
  AjouteEspaceNomsSiAbsent(XmlNamespace::kWml);
  AjouteEspaceNomsSiAbsent(XmlNamespace::kRelationships);
}

void XmlRoot::AjouteDeclarationsEspaceNoms(const NamespaceDeclarations& others) {
  for (const auto& [prefix, uri, ns] : others.Entries()) {
    // Another document's default namespace means nothing here, and its names follow this one in being Strict or not.
    if (!prefix.empty()) AjouteEspaceNomsSiAbsent(prefix, ns == XmlNamespace::kOther ? uri : UriOf(ns, IsStrict()));
  }
}

void XmlRoot::CopieDeclarationsEspaceNoms(NamespaceDeclarations& target) const {
  // Declare's answer is ignored, so a prefix that the target uses for another namespace keeps its
  // meaning there.
  for (const auto& entry : declarations_.Entries()) target.Declare(entry.prefix, entry.uri);
}

bool XmlRoot::WriteXml(const std::function<IPuitsXmlHote*()>& open, CXError& error) const {
  // A namespace is rarely missing, and writing twice then costs less than always searching the tree first.
  PrefixScope scope(declarations_, IsStrict());
  if (!WriteOnce(*this, scope, open(), error)) return false;
  // Both passes must share the scope, which carries the new declarations. `open` is called again
  // only if something was missing.
  return !scope.DeclareMissing() || WriteOnce(*this, scope, open(), error);
}

}  // namespace kz
