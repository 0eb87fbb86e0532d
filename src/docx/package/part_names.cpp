/*
 * Finds paths that neither a part nor an entry of the held archive uses. The constructor walks the
 * parts from the content types part, and the callers count in what that walk cannot reach. Finding
 * a path does not reserve it: the caller names its part and then calls Add.
 */
#include "docx/package/part_names.h"

#include "docx/package/package.h"
#include "docx/package/part_paths.h"
#include "docx/package/relationships.h"
#include "foundation/text/ascii.h"
#include "foundation/text/numbers.h"

namespace kz {

PartNames::PartNames(const PackageDocx& package) : package_(package) {
  if (const auto* root = package.ContentTypes()) AddTree(*root);
}

void PartNames::AddTree(const CPartieDocx& part) {
  // Ends the walk at shared parts and in cycles.
  if (Knows(part)) return;
  Add(part);
  // A relationships part is itself the list to follow; other parts own one or none.
  const auto* relations =
      part.vnGetType() == ETypeNoeudDocx::kRelationshipsPart ? part.As<CPartieDocxRelationships>() : part.Relations();
  if (!relations) return;
  for (const auto* relationship : relations->All()) {
    if (const auto* target = relationship->TargetPart()) AddTree(*target);
  }
}

void PartNames::Add(const CPartieDocx& part) {
  parts_.insert(&part);
  keys_.insert(PartKey(part.Path()));
}

std::u16string PartNames::Numbered(std::u16string_view stem, std::u16string_view extension) const {
  for (int number = 1;; ++number) {
    std::u16string path = std::u16string(stem).append(EntierVersTexte(number)).append(extension);
    if (IsFree(path)) return path;
  }
}

std::u16string PartNames::Like(std::u16string_view path) const {
  if (IsFree(path)) return std::u16string(path);
  const std::u16string_view extension = PartExtension(path);
  std::u16string_view stem = path.substr(0, extension.empty() ? path.size() : path.size() - extension.size() - 1);
  const std::u16string_view ending = path.substr(stem.size());
  while (!stem.empty() && ascii::IsDigit(stem.back())) stem.remove_suffix(1);
  // When "media\image12.png" is taken, the stem loses its digits and the search starts at
  // "media\image1.png".
  return Numbered(stem, ending);
}

bool PartNames::IsFree(std::u16string_view path) const {
  IArchiveZipHote* archive = package_.HeldArchive();
  return !keys_.contains(PartKey(path)) && !(archive && archive->bEntreeExiste(path));
}

}  // namespace kz
