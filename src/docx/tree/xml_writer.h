#pragma once

#include <string_view>
#include <vector>

#include "docx/api/xml_component.h"
#include "docx/tree/attribute_list.h"
#include "docx/tree/names.h"

namespace kz {

class CNoeudDocx;
class PrefixScope;

// What an element writes itself through. It gives every name the prefix that its namespace has at that place. Each
// operation answers false when the host's writer fails.
class CContexteEcritureXml {
 public:
  CContexteEcritureXml(IEcrivainXmlHote& writer, PrefixScope& scope, CXError& error)
      : writer_(writer), scope_(scope), error_(error) {}

  // The node's start tag, with the namespace declarations that stayed on it.
  bool bDebutElement(const CNoeudDocx& node);
  // The end tag of the innermost open element.
  bool bFinElement();
  bool bDeclareEspaceNoms(std::string_view prefix, std::string_view uri);

  // Attributes come before any content.
  bool bEcritAttribut(KnownName name, std::string_view value);
  bool bEcritAttribut(const CAttributBrutDocx& attribute);
  bool EcritAttributsBruts(const CNoeudDocx& node);

  // Every child of the node, up to the first that fails.
  bool bEcritTout(const CNoeudDocx& node);
  bool bEcritTexte(std::string_view text);
  bool bEcritTexteUnicode(std::u16string_view text);

 private:
  struct OpenTag {
    std::string_view name;
    std::string_view prefix;
    size_t outer_bindings;
  };

  IEcrivainXmlHote& writer_;
  PrefixScope& scope_;
  CXError& error_;
  std::vector<OpenTag> open_tags_;
};

}  // namespace kz
