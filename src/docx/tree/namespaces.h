#pragma once

#include <cstdint>
#include <string_view>

namespace kz {

// The namespaces that the model knows. Most have two URIs, one for Transitional packages and one for Strict ones.
enum class XmlNamespace : uint8_t {
  kNone,
  kOther,        // Any that is not listed here.
  kDeclaration,  // That of the xmlns attributes.
  kXml,
  kWml,            // w
  kRelationships,  // r
  kWmlDrawing,     // wp
  kDrawing,        // a
  kPicture,        // pic
  kVml,            // v
  kVmlWrap,        // w10
  kDublinCore,     // dc
  kContentTypes,
  kPackageRelationships,
  kCoreProperties,
  kExtendedProperties,
};

XmlNamespace NamespaceOf(std::string_view uri);
bool IsStrictUri(std::string_view uri);
std::string_view UriOf(XmlNamespace ns, bool strict);
// The prefix under which the model declares a namespace; empty for one that it makes the default.
std::string_view UsualPrefixOf(XmlNamespace ns);

}  // namespace kz
