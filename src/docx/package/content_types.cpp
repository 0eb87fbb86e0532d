/*
 * Keeps the table that gives each part of a package its content type, by path (Override) or by
 * extension (Default). Two maps index the entries and are rebuilt on the first lookup after the
 * children change. Reading fails unless some entry stands for a main document. While parts are
 * added, Declare writes an Override only where the Defaults do not already give the right type.
 * Saving has to come after the other parts, because it checks which of them the archive holds.
 */
#include "docx/package/content_types.h"

#include <algorithm>

#include "docx/package/package.h"
#include "docx/package/package_io.h"
#include "docx/package/part_paths.h"
#include "foundation/errors/error.h"
#include "foundation/text/encoding.h"

namespace kz {
namespace {

constexpr AttributeRule kContentType{Unprefixed("ContentType"), Utf8Codec{}};
constexpr AttributeRule kPartName{Unprefixed("PartName"), Utf16Codec{}};
constexpr AttributeRule kExtension{Unprefixed("Extension"), Utf8Codec{}};

constexpr std::string_view kDefault = "Default";
constexpr std::string_view kOverride = "Override";
constexpr ChildRule kChildren[] = {{kDefault, ETypeNoeudDocx::kContentTypeEntry},
                                   {kOverride, ETypeNoeudDocx::kContentTypeEntry}};

}  // namespace

bool CElementDocxTypeContenu::IsDefault() const { return LocalName() == kDefault; }
std::string_view CElementDocxTypeContenu::ContentType() const { return Get(kContentType); }

std::u16string CElementDocxTypeContenu::Subject() const {
  // The result is the key of the index, so an Override gives its resolved path and not the raw
  // attribute.
  return IsDefault() ? Utf8ToUtf16(Get(kExtension)) : ResolveTarget({}, Get(kPartName));
}

std::string_view CPartieDocxContentTypes::pszChercheOverride(std::u16string_view path) const {
  const auto* entry = Lookup(overrides_, path);
  return entry ? entry->ContentType() : std::string_view();
}

std::string_view CPartieDocxContentTypes::FindDefault(std::u16string_view extension) const {
  const auto* entry = Lookup(defaults_, extension);
  return entry ? entry->ContentType() : std::string_view();
}

std::string_view CPartieDocxContentTypes::ContentTypeOf(std::u16string_view path) const {
  const std::string_view own = pszChercheOverride(path);
  // A path with an Override never reaches the Defaults, even if its extension has one.
  return own.empty() ? FindDefault(PartExtension(path)) : own;
}

void CPartieDocxContentTypes::AjouteOverride(std::u16string_view path, std::string_view content_type) {
  if (path.empty() || content_type.empty()) return;
  CElementDocx* entry = Lookup(overrides_, path);
  if (!entry) {
    entry = &AppendChild(kOverride);
    // Part names are written from the root of the package, with a leading slash.
    entry->Set(kPartName, u"/" + TargetFor({}, ResolveTarget({}, path)));
  }
  entry->Set(kContentType, content_type);
}

void CPartieDocxContentTypes::AjouteDefautImage(std::u16string_view extension) {
  const std::string_view content_type = ContentTypeOfImage(extension);
  // Defaults are stored without the dot, so ".png" has to become "png" before the lookup.
  if (extension.starts_with(u'.')) extension.remove_prefix(1);
  // An extension that is not a known image has an empty content type and adds nothing.
  if (!content_type.empty() && !Lookup(defaults_, extension)) AddDefault(Utf16ToUtf8(PartKey(extension)), content_type);
}

void CPartieDocxContentTypes::Declare(const CPartieDocx& part) {
  // The Default has to come first: once "png" has one, a PNG part matches it and needs no
  // Override. A main document with the extension "xml" would get only "application/xml", so it
  // gets an Override.
  AjouteDefautImage(PartExtension(part.Path()));
  if (ContentTypeOf(part.Path()) != part.ContentType()) AjouteOverride(part.Path(), part.ContentType());
}

ChildRules CPartieDocxContentTypes::ChildSchema() const { return kChildren; }

void CPartieDocxContentTypes::vInitialiseDefaut() {
  AjouteEspaceNomsSiAbsent(XmlNamespace::kContentTypes);
  AddDefault("rels", "application/vnd.openxmlformats-package.relationships+xml");
  AddDefault("xml", "application/xml");
}

void CPartieDocxContentTypes::vFinLecture(CLecteurXmlDocx& reader) {
  const bool names_a_document = std::ranges::any_of(Children(), [](const OwnedElement& child) {
    const auto* entry = child->As<CElementDocxTypeContenu>();
    return entry && PartTypeOfContent(entry->ContentType()) == ETypeNoeudDocx::kDocumentPart;
  });
  // Without such an entry no part could be opened as the main document, so the reading ends in an
  // error.
  if (!names_a_document) reader.Error().SetErreur(ErrorId::kInvalidDocument, Package()->FilePath());
}

// The entries come first, since they choose the class of every other part.
bool CPartieDocxContentTypes::vbCharge(PackageInput& input) { return ParseEntry(input) && LoadRelations(input); }

void CPartieDocxContentTypes::AddDefault(std::string_view extension, std::string_view content_type) {
  // PlaceChild follows the order of the schema, where Defaults stand before Overrides, even when
  // Overrides are already there.
  CElementDocx& entry = PlaceChild(MakeChild(kDefault));
  entry.Set(kExtension, extension);
  entry.Set(kContentType, content_type);
}

// `index` is a reference to one of the two maps that are refilled here, so the search below sees
// the new entries. Both are refilled together because they share one revision.
CElementDocxTypeContenu* CPartieDocxContentTypes::Lookup(const Index& index, std::u16string_view subject) const {
  if (indexed_revision_ != ChildrenRevision()) {
    overrides_.clear();
    defaults_.clear();
    for (const OwnedElement& child : Children()) {
      // When two entries have the same key, emplace keeps the first.
      if (auto* entry = child->As<CElementDocxTypeContenu>()) {
        (entry->IsDefault() ? defaults_ : overrides_).emplace(PartKey(entry->Subject()), entry);
      }
    }
    indexed_revision_ = ChildrenRevision();
  }
  const auto found = index.find(PartKey(subject));
  return found != index.end() ? found->second : nullptr;
}

bool CPartieDocxContentTypes::vbSauve(PackageOutput& output) {
  // Every other part is in the archive by now.
  for (const OwnedElement& child : Children()) {
    auto* entry = child->As<CElementDocxTypeContenu>();
    if (!entry || entry->IsDefault()) continue;
    const std::u16string path = entry->Subject();
    // The mark is set afresh at each save and the entry stays in the tree, so an Override left out
    // once is written again when its part is back.
    entry->names_absent_part_ = !output.stored_keys.contains(PartKey(path)) && !output.archive.bEntreeExiste(path);
  }
  return CPartieDocx::vbSauve(output);
}

}  // namespace kz
