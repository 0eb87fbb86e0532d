#pragma once

#include <functional>
#include <string_view>

#include "docx/tree/declarations.h"
#include "docx/tree/element.h"
#include "docx/tree/node.h"

namespace kz {

class IPuitsXmlHote;

// The root element of an XML document, which holds the document's namespace declarations. A namespace that is used and
// not declared needs no care: writing declares it under a free prefix.
class XmlRoot : public CNoeudDocx {
 public:
  std::string_view vpszGetNomRacine() const { return DefaultNameOf(vnGetType()).local; }
  // The namespace that the root was read in, or else that of its type.
  std::string_view vpszGetEspaceNomsRacine() const;
  // Whether the document uses the namespaces of Strict packages.
  bool IsStrict() const { return IsStrictUri(vpszGetEspaceNomsRacine()); }

  const NamespaceDeclarations& Declarations() const { return declarations_; }
  NamespaceDeclarations& Declarations() { return declarations_; }
  // Answers false when the prefix already stands for another namespace.
  bool vDeclareEspaceNoms(std::string_view prefix, std::string_view uri) { return declarations_.Declare(prefix, uri); }
  // These declare nothing when the namespace is declared already, or the prefix taken.
  void AjouteEspaceNomsSiAbsent(std::string_view prefix, std::string_view uri);
  void AjouteEspaceNomsSiAbsent(XmlNamespace ns);
  // Those of "w" and "r", which a new WordprocessingML part starts with.
  void DeclareUsualNamespaces();
  void AjouteDeclarationsEspaceNoms(const NamespaceDeclarations& others);
  void CopieDeclarationsEspaceNoms(NamespaceDeclarations& target) const;

  // Writes the whole document, in UTF-8, into the sink that `open` answers; null fails. When a namespace that is used
  // has no declaration, the root is given one and the document is written again, into a sink that `open` answers
  // anew: what the first one took is then worth nothing.
  bool WriteXml(const std::function<IPuitsXmlHote*()>& open, CXError& error) const;

 protected:
  using CNoeudDocx::CNoeudDocx;

 private:
  NamespaceDeclarations declarations_;
};

}  // namespace kz
