#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/core/ref.h"

namespace kz {

class CXError;

// The name under which the host's component manager answers an IGestionnaireXmlHote.
inline constexpr std::u16string_view kXmlComponentName = u"GestionnaireXML";

// The parser refuses elements nested deeper than this, which bounds every recursion over a tree.
inline constexpr int kMaxXmlDepth = 1000;

// The name of an element or attribute, in UTF-8. The prefix and the namespace are empty when there is none.
struct XmlName {
  std::string_view local;
  std::string_view prefix;
  std::string_view uri;
};

// Receives the events of one parse in document order. Texts are UTF-8, not terminated, and valid during the call only.
// No operation throws.
class IRappelXmlHote {
 public:
  // A start tag; its namespace declarations follow, then its attributes.
  virtual void DebutElement(const XmlName& name) = 0;
  // The end of the innermost open element.
  virtual void FinElement() = 0;
  // An empty prefix declares the default namespace, and an empty URI then takes it away.
  virtual void EspaceNoms(std::string_view prefix, std::string_view uri) = 0;
  virtual void Attribut(const XmlName& name, std::string_view value) = 0;
  // All the character data between two tags, white space included, in one piece.
  virtual void Texte(std::string_view text) = 0;
  // The document is not well-formed; no event follows.
  virtual void Erreur(std::string_view message) = 0;

 protected:
  ~IRappelXmlHote() = default;
};

// Where a writer sends its output.
class IPuitsXmlHote {
 public:
  // Answers the number of bytes taken, or -1.
  virtual int64_t nEcrit(std::string_view bytes) = 0;

 protected:
  ~IPuitsXmlHote() = default;
};

// Writes one XML document without indentation. Names and values are UTF-8 and are passed raw: the writer escapes them,
// and writes U+FFFD for a character that XML forbids. It checks no namespace, so a name may be qualified and its prefix
// empty. It gathers its output into large blocks; the last one reaches the sink in bFinDocument.
class IEcrivainXmlHote : public virtual Counted {
 public:
  // Writes the XML declaration.
  virtual bool bDebutDocument(std::string_view encoding, CXError& error) = 0;
  virtual bool bDebutElement(std::string_view name, CXError& error, std::string_view prefix) = 0;
  // These two belong to the element just started, and fail once it has content. An empty prefix declares the default
  // namespace.
  virtual bool bDeclareEspaceNoms(std::string_view prefix, std::string_view uri, CXError& error) = 0;
  virtual bool bEcritAttribut(std::string_view name, std::string_view value, CXError& error,
                              std::string_view prefix) = 0;
  virtual bool bEcritTexteUnicode(std::u16string_view text, CXError& error) = 0;
  virtual bool bEcritTexte(std::string_view text, CXError& error) = 0;
  // Takes the name and prefix that started the element, so the writer keeps no stack.
  virtual bool bFinElement(std::string_view name, CXError& error, std::string_view prefix) = 0;
  virtual bool bFinDocument(CXError& error) = 0;
};

class IGestionnaireXmlHote : public virtual Counted {
 public:
  // Parses one document held in memory, in UTF-8 or UTF-16. A callback may start another parse. Comments and processing
  // instructions are dropped; a DOCTYPE and nesting beyond kMaxXmlDepth are errors, reported to the callback.
  virtual bool bAnalyse(std::string_view document, IRappelXmlHote& callback, CXError& error) = 0;
  // A writer over a sink that outlives it, or null.
  virtual Ref<IEcrivainXmlHote> piCreeEcrivain(IPuitsXmlHote& sink) = 0;
};

}  // namespace kz
