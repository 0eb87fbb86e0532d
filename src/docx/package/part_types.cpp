/*
 * Holds one row of fixed facts for each type of part and answers lookups in both directions.
 * TraitsOf takes the type as an index, while the other lookups in the table search it for an exact
 * string. The rows spell relationship types the Transitional way, so a type for a Strict package
 * has to pass through SpellRelationshipType.
 */
#include "docx/package/part_types.h"

#include <algorithm>

#include "foundation/text/ascii.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

// A second content type for the document part, which the table cannot hold because a row has one.
// A loaded part keeps the content type that its package declares, so it is not turned into the
// plain one.
constexpr std::string_view kMacroEnabledDocument = "application/vnd.ms-word.document.macroEnabled.main+xml";

// In the order of the types.
constexpr PartTraits kParts[] = {
    {kExtendedPropertiesPart, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties",
     "application/vnd.openxmlformats-officedocument.extended-properties+xml"},
    {kCorePropertiesPart, "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
     "application/vnd.openxmlformats-package.core-properties+xml"},
    {kContentTypesPart, "", "", u"[Content_Types]"},
    {kRelationshipsPart},
    {kDocumentPart, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml", u"word\\document"},
    {kFontTablePart, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/fontTable",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml", u"fontTable"},
    {kStylesPart, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml", u"styles"},
    {kSettingsPart, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml", u"settings"},
    {kThemePart, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme",
     "application/vnd.openxmlformats-officedocument.theme+xml", u"theme\\theme", true},
    {kHeaderPart, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/header",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml", u"header", true},
    {kFooterPart, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml", u"footer", true},
    {kImagePart, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image", "image", u"media\\image",
     true},
    {kNumberingPart, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml", u"numbering"},
    {kBinaryPart},
};
// TraitsOf depends on these two checks: a row out of order fails the first, and a new part type
// without a row fails the second. The binary part must stay the last of the part types.
static_assert(std::ranges::is_sorted(kParts, {}, &PartTraits::type));
static_assert(std::size(kParts) == static_cast<size_t>(kBinaryPart) + 1);

}  // namespace

// Takes part types only. The enumeration also has element types, such as the relationship, which
// have no row here.
const PartTraits& TraitsOf(ETypeNoeudDocx part_type) { return kParts[static_cast<size_t>(part_type)]; }

ETypeNoeudDocx PartTypeOfContent(std::string_view content_type) {
  if (content_type == kMacroEnabledDocument) return kDocumentPart;
  // The match is exact: "image" finds the image part, but "image/png" does not and gives a binary
  // part.
  const auto found = std::ranges::find(kParts, content_type, &PartTraits::content_type);
  // The empty string needs its own test, because it would match the row of the content types part,
  // whose content type is empty.
  return content_type.empty() || found == std::end(kParts) ? kBinaryPart : found->type;
}

// Expects the Transitional spelling; a Strict one finds no row. The view refers to a literal of
// the table, so it stays valid.
std::string_view ContentTypeOfRelationship(std::string_view relationship_type) {
  const auto found = std::ranges::find(kParts, relationship_type, &PartTraits::relationship_type);
  return found != std::end(kParts) ? found->content_type : std::string_view();
}

std::string_view ContentTypeOfImage(std::u16string_view extension) {
  // ".png" and "png" are treated alike, since the callers may take the extension from a path or
  // from a new image.
  if (extension.starts_with(u'.')) extension.remove_prefix(1);
  if (ascii::EqualIgnoringCase(extension, u"gif")) return "image/gif";
  if (ascii::EqualIgnoringCase(extension, u"png")) return "image/png";
  if (ascii::EqualIgnoringCase(extension, u"jpeg") || extension == u"jpg") return "image/jpeg";
  return {};
}

// Only the stem changes: for a Strict package, a Transitional type that ends in "/header" gets the
// Strict stem and keeps "/header". A type with another stem, such as that of the core properties,
// or one already spelled right, comes back unchanged.
std::string SpellRelationshipType(std::string_view relationship_type, bool strict) {
  const std::string_view other_stem = UriOf(XmlNamespace::kRelationships, !strict);
  if (!relationship_type.starts_with(other_stem)) return std::string(relationship_type);
  return std::string(UriOf(XmlNamespace::kRelationships, strict)).append(relationship_type.substr(other_stem.size()));
}

}  // namespace kz
