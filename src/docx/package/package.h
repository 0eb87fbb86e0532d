#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "docx/api/zip_archive.h"
#include "docx/package/content_types.h"
#include "docx/package/definitions.h"
#include "docx/package/drawing_ids.h"
#include "docx/package/part.h"
#include "docx/tree/handle.h"

namespace kz {

// A document as its parts see it: the tree of parts, the archive it came from, and the parts that are asked for most.
class PackageDocx {
 public:
  PackageDocx(const PackageDocx&) = delete;
  PackageDocx& operator=(const PackageDocx&) = delete;

  virtual CDocumentDocx& Document() = 0;

  // Null while the document is empty.
  CPartieDocxContentTypes* ContentTypes() const { return content_types_.get(); }
  // The main document, or the core properties, styles, settings, theme or numbering that go with it; null when absent.
  CPartieDocx* RegisteredPart(ETypeNoeudDocx type) const { return registered_[static_cast<size_t>(type)].get(); }
  template <class T>
  T* RegisteredPart() const {
    return static_cast<T*>(RegisteredPart(T::kType));
  }
  CPartieDocx* MainPart() const { return RegisteredPart(ETypeNoeudDocx::kDocumentPart); }
  IStyleDefinitions* Styles() const { return RegisteredPart(ETypeNoeudDocx::kStylesPart) ? styles_ : nullptr; }
  INumberingDefinitions* Numbering() const {
    return RegisteredPart(ETypeNoeudDocx::kNumberingPart) ? numbering_ : nullptr;
  }
  // Looks anew for those parts among the targets of the package and of the main document. The later of a type wins.
  void RegisterParts();
  static bool IsRegisteredType(ETypeNoeudDocx type);

  // The content type that chooses a part's class: its Override, or else the usual one for the relationship.
  std::string_view TypeDeContenu(std::u16string_view path, std::string_view relationship_type) const;
  // Declares the content type of the images with that extension.
  void AjouteTypeImage(std::u16string_view extension);
  // Declares the content type of one part.
  void DeclareContentType(const CPartieDocx& part);

  // An id for a new drawing. The document must not be empty.
  uint32_t NewDrawingId() { return drawing_ids_.Take(*content_types_); }

  // The file that the document holds open; empty, and null, when there is none.
  const std::u16string& FilePath() const { return path_; }
  IArchiveZipHote* HeldArchive() const { return archive_.get(); }

 protected:
  PackageDocx() = default;
  ~PackageDocx() = default;

  Ref<IArchiveZipHote> archive_;
  std::u16string path_;
  Ref<CPartieDocxContentTypes> content_types_;

 private:
  friend class CPartieDocx;

  // Lasts while a part is copied into the package. The outermost one forgets `copies_`.
  class CopyScope {
   public:
    explicit CopyScope(PackageDocx& package) : package_(package) { ++package_.copy_depth_; }
    ~CopyScope() {
      if (--package_.copy_depth_ == 0) package_.copies_.clear();
    }

   private:
    PackageDocx& package_;
  };

  void RegisterTargetsOf(const CPartieDocx* source);
  void EnregistrePartie(CPartieDocx& part);

  std::array<NodeHandle<CPartieDocx>, static_cast<size_t>(ETypeNoeudDocx::kBinaryPart) + 1> registered_;
  DrawingIds drawing_ids_;
  IStyleDefinitions* styles_ = nullptr;
  INumberingDefinitions* numbering_ = nullptr;
  // The copy of each part met so far, so that what was shared stays shared.
  std::unordered_map<const CPartieDocx*, Ref<CPartieDocx>> copies_;
  int copy_depth_ = 0;
};

}  // namespace kz
