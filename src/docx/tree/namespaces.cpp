/*
 * Translates between the namespace URIs found in XML and the XmlNamespace values of the model, in
 * both directions, through one constant table. NamespaceOf accepts either URI of a row, so its
 * answer no longer tells Transitional from Strict; IsStrictUri has to be asked separately, and
 * UriOf has to be told which of the two is wanted. The table is never written to, so lookups need
 * no lock.
 */
#include "docx/tree/namespaces.h"

#include <algorithm>

namespace kz {
namespace {

struct Row {
  XmlNamespace ns;
  std::string_view prefix;
  std::string_view uri;
  std::string_view strict_uri;  // Empty when it is the same.
};

using enum XmlNamespace;

// The row of kNone must stay first, since RowOf falls back on it.
constexpr Row kNamespaces[] = {
    {kNone, "", ""},
    {kWml, "w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main",
     "http://purl.oclc.org/ooxml/wordprocessingml/main"},
    {kRelationships, "r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
     "http://purl.oclc.org/ooxml/officeDocument/relationships"},
    {kWmlDrawing, "wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing",
     "http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing"},
    {kDrawing, "a", "http://schemas.openxmlformats.org/drawingml/2006/main",
     "http://purl.oclc.org/ooxml/drawingml/main"},
    {kPicture, "pic", "http://schemas.openxmlformats.org/drawingml/2006/picture",
     "http://purl.oclc.org/ooxml/drawingml/picture"},
    {kVml, "v", "urn:schemas-microsoft-com:vml"},
    {kVmlWrap, "w10", "urn:schemas-microsoft-com:office:word"},
    {kDublinCore, "dc", "http://purl.org/dc/elements/1.1/"},
    {kContentTypes, "", "http://schemas.openxmlformats.org/package/2006/content-types"},
    {kPackageRelationships, "", "http://schemas.openxmlformats.org/package/2006/relationships"},
    {kCoreProperties, "cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties"},
    {kExtendedProperties, "", "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties",
     "http://purl.oclc.org/ooxml/officeDocument/extendedProperties"},
    {kXml, "xml", "http://www.w3.org/XML/1998/namespace"},
    {kDeclaration, "xmlns", "http://www.w3.org/2000/xmlns/"},
};

const Row& RowOf(XmlNamespace ns) {
  const auto found = std::ranges::find(kNamespaces, ns, &Row::ns);
  // kOther ends here, as it has no row, and so gets the URI and prefix of kNone.
  return found != std::end(kNamespaces) ? *found : kNamespaces[0];
}

}  // namespace

XmlNamespace NamespaceOf(std::string_view uri) {
  for (const Row& row : kNamespaces) {
    if (uri == row.uri || uri == row.strict_uri) return row.ns;
  }
  return kOther;
}

// Goes by the common start and not by the table, so a Strict URI without a row, for which
// NamespaceOf answers kOther, still counts.
bool IsStrictUri(std::string_view uri) { return uri.starts_with("http://purl.oclc.org/ooxml/"); }

std::string_view UriOf(XmlNamespace ns, bool strict) {
  const Row& row = RowOf(ns);
  // With strict set, kWml gets its second URI, but kVml, which lists only one, keeps that one.
  return strict && !row.strict_uri.empty() ? row.strict_uri : row.uri;
}

std::string_view UsualPrefixOf(XmlNamespace ns) { return RowOf(ns).prefix; }

}  // namespace kz
