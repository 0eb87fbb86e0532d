#pragma once

#include <map>
#include <string>
#include <string_view>

#include "docx/tree/node_type.h"
#include "foundation/text/byte_string.h"

namespace kz {

// The entries of a zip file, by their names with slashes.
using ZipEntries = std::map<std::string, std::string>;

CXChaineAnsi Zip(const ZipEntries& entries);
// Empty for what is not a zip file.
ZipEntries Unzip(std::string_view bytes);

// Declares w, r, wp, a, pic, v, w10, mc, and x for an extension that the model does not know. Starts with a space.
extern const std::string_view kTestNamespaces;

// The full type of the relationships that are known by that last segment, such as "image".
std::string RelationshipType(std::string_view name);

// A package made in code. It starts with a main document, "word/document.xml", whose body is empty.
class TestPackage {
 public:
  static constexpr char kMain[] = "word/document.xml";

  TestPackage();

  // The content of the body, or of the main document's root.
  TestPackage& Body(std::string_view content);
  TestPackage& Root(std::string_view content);
  // A part of the main document, from the content of its root. It is named "word/<name>.xml", and so is the id of its
  // relationship: the name is that of the root element unless one is given.
  TestPackage& Part(ETypeNoeudDocx type, std::string_view content, std::string name = {});
  // An image of the main document: "word/media/<file>", under that id.
  TestPackage& Image(std::string_view id, std::string_view file, std::string bytes);

  // Any entry, with an Override when a content type is given.
  TestPackage& Entry(const std::string& name, std::string bytes, std::string_view content_type = {});
  // A relationship of an entry, or of the package for an empty source.
  TestPackage& Relate(const std::string& source, std::string_view id, std::string_view type, std::string_view target,
                      bool external = false);

  ZipEntries Entries() const;
  CXChaineAnsi Bytes() const { return Zip(Entries()); }

 private:
  ZipEntries entries_;
  // The content of each root, by entry name.
  ZipEntries relationships_;
  std::map<std::string, std::string> overrides_;
};

// A whole part of that type, from the content of its root.
std::string PartXml(ETypeNoeudDocx type, std::string_view content);

}  // namespace kz
