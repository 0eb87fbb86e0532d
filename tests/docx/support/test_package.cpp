/*
 * Builds packages in memory and turns them into zip bytes and back. The setters collect entries,
 * content-type overrides and relationship markup in three maps and return the package so that
 * calls chain; Entries merges the maps into the finished files, and Zip packs these. Names are
 * keys, so setting a part again replaces it, while relationships pile up.
 */
#include "tests/docx/support/test_package.h"

#include <zip.h>

#include <utility>

#include "docx/package/part_types.h"
#include "foundation/errors/error.h"
#include "foundation/streams/memory_stream.h"
#include "foundation/text/encoding.h"
#include "host/components/zip/zip_archive.h"

namespace kz {
namespace {

std::string Join(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

}  // namespace

// The leading space lets this follow a tag name directly, as in PartXml.
constexpr std::string_view kTestNamespaces =
    R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")"
    R"( xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing")"
    R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")"
    R"( xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture")"
    R"( xmlns:v="urn:schemas-microsoft-com:vml" xmlns:w10="urn:schemas-microsoft-com:office:word")"
    R"( xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" xmlns:x="urn:extension")";

CXChaineAnsi Zip(const ZipEntries& entries) {
  CXError error;
  CXFluxMemoire stream;
  host::ZipArchive archive;
  archive.bCreeFlux(error, stream);
  // The map's order puts [Content_Types].xml first, as "[" sorts before "_" and the lower-case
  // letters.
  for (const auto& [name, bytes] : entries) archive.bEcritEntree(bytes, Utf8ToUtf16(name), error);
  // A zip's directory stands at its end, so the archive is closed before the stream's bytes are
  // taken.
  archive.Ferme();
  return CXChaineAnsi(stream.vpGetDonnees(), static_cast<int>(stream.vnTaille()));
}

ZipEntries Unzip(std::string_view bytes) {
  ZipEntries entries;
  // The zero leaves the bytes with the caller: they are not freed here and must last until the
  // archive is discarded.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  if (!archive) {
    // A successful open hands the source over to the archive; after a failed one it still has to
    // be freed here.
    zip_source_free(source);
    return entries;
  }
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
    zip_stat_t facts;
    zip_stat_index(archive, index, 0, &facts);
    std::string& content = entries[facts.name] = std::string(facts.size, '\0');
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    zip_fread(file, content.data(), content.size());
    zip_fclose(file);
  }
  // Frees the archive and its source without writing.
  zip_discard(archive);
  return entries;
}

std::string RelationshipType(std::string_view name) {
  return Join({"http://schemas.openxmlformats.org/officeDocument/2006/relationships/", name});
}

std::string PartXml(ETypeNoeudDocx type, std::string_view content) {
  const KnownName root = DefaultNameOf(type);
  // For the theme part this gives "a:theme".
  const std::string tag = Join({UsualPrefixOf(root.ns), ":", root.local});
  return Join({"<", tag, kTestNamespaces, ">", content, "</", tag, ">"});
}

TestPackage::TestPackage() {
  Body({});
  Relate("", "rId1", RelationshipType("officeDocument"), kMain);
}

TestPackage& TestPackage::Body(std::string_view content) { return Root(Join({"<w:body>", content, "</w:body>"})); }

TestPackage& TestPackage::Root(std::string_view content) {
  constexpr auto kType = ETypeNoeudDocx::kDocumentPart;
  return Entry(kMain, PartXml(kType, content), TraitsOf(kType).content_type);
}

TestPackage& TestPackage::Part(ETypeNoeudDocx type, std::string_view content, std::string name) {
  if (name.empty()) name = DefaultNameOf(type).local;
  Entry("word/" + name + ".xml", PartXml(type, content), TraitsOf(type).content_type);
  // The target is relative to the folder of the main document, hence without "word/".
  return Relate(kMain, name, TraitsOf(type).relationship_type, name + ".xml");
}

TestPackage& TestPackage::Image(std::string_view id, std::string_view file, std::string bytes) {
  Entry(Join({"word/media/", file}), std::move(bytes));
  return Relate(kMain, id, RelationshipType("image"), Join({"media/", file}));
}

TestPackage& TestPackage::Entry(const std::string& name, std::string bytes, std::string_view content_type) {
  entries_[name] = std::move(bytes);
  // An override set earlier stays when the entry is set again without a type.
  if (!content_type.empty()) overrides_[name] = content_type;
  return *this;
}

TestPackage& TestPackage::Relate(const std::string& source, std::string_view id, std::string_view type,
                                 std::string_view target, bool external) {
  // Without a slash rfind gives npos, and adding one wraps to 0, so the whole source is the name:
  // "word/document.xml" leads to "word/_rels/document.xml.rels", and the empty source to
  // "_rels/.rels".
  const size_t name_start = source.rfind('/') + 1;
  relationships_[source.substr(0, name_start) + "_rels/" + source.substr(name_start) + ".rels"] +=
      Join({R"(<Relationship Id=")", id, R"(" Type=")", type, R"(" Target=")", target,
            external ? R"(" TargetMode="External"/>)" : R"("/>)"});
  return *this;
}

ZipEntries TestPackage::Entries() const {
  ZipEntries entries = entries_;
  for (const auto& [name, content] : relationships_) {
    // emplace keeps what is there, so a relationship file that a test set through Entry wins over
    // the collected one; the same holds for the content types below.
    entries.emplace(name, R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" +
                              content + "</Relationships>");
  }
  std::string types =
      R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
      R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
      R"(<Default Extension="xml" ContentType="application/xml"/>)";
  for (const auto& [name, content_type] : overrides_) {
    types += Join({R"(<Override PartName="/)", name, R"(" ContentType=")", content_type, R"("/>)"});
  }
  entries.emplace("[Content_Types].xml", types + "</Types>");
  return entries;
}

}  // namespace kz
