#pragma once

#include <string>
#include <string_view>

#include "docx/package/part_types.h"
#include "docx/tree/xml_root.h"
#include "foundation/core/ref.h"
#include "foundation/text/byte_string.h"

namespace kz {

class CElementDocxRelationship;
class CPartieDocxRelationships;
struct PackageInput;
struct PackageOutput;

// One entry of a package. The relationships that reach it hold it, and share it when there are several. A part must not
// be used once its document is gone.
class CPartieDocx : public XmlRoot, public Counted {
 public:
  CPartieDocx(PackageDocx& package, ETypeNoeudDocx type);
  ~CPartieDocx() override;

  CPartieDocx* pclGetPartie() const final { return const_cast<CPartieDocx*>(this); }
  PackageDocx* Package() const final { return &package_; }
  CDocumentDocx* pclGetDocument() const final;

  // The name of the entry, with backslashes; empty until a relationship reaches the part.
  const std::u16string& Path() const { return path_; }
  // The id of the first relationship that reached the part.
  const std::string& RelationshipId() const { return relationship_id_; }
  // The content type that the part has, or would have, in a package.
  const std::string& ContentType() const { return content_type_; }
  // The bytes of an image or another part that is not read as XML; else empty.
  virtual CXChaineAnsi vGetContenuBrut() const { return {}; }

  // Null when the part refers to nothing.
  CPartieDocxRelationships* Relations() const { return relations_.get(); }
  CPartieDocxRelationships& EnsureRelations();
  // Replaces the relationships, by none or by some that were made for this document.
  void SetRelations(Ref<CPartieDocxRelationships> relations);
  CElementDocxRelationship* pclChercheRelation(std::string_view id) const;

  // Refers to a new part of this document, which gets a name. Its content type is the caller's to declare.
  CElementDocxRelationship& AjouteRelation(Ref<CPartieDocx> target, std::string_view relationship_type);
  // A new part of that type with its default content, its relationship from this part and its content type.
  CPartieDocx& AddNewPart(ETypeNoeudDocx type);
  // These two copy from any document, with all that the target refers to. The copied parts get free names and their
  // content types. Removing the relationship undoes them.
  // The relationship keeps its id when that is free here.
  CElementDocxRelationship& ImportRelationship(const CElementDocxRelationship& source);
  CElementDocxRelationship& ImportPart(const CPartieDocx& source, std::string_view relationship_type);

  // A copy for a document, under the same path, with all that it refers to. Null when the callback refuses it.
  Ref<CPartieDocx> vpclClone(PackageDocx& package, CXError& error, IRappelCopieDocx* callback) const;

  // Gives the part the name of an entry, which must exist.
  bool bAffecteChemin(PackageInput& input, std::u16string_view path);
  // Loads the part's relationships with their targets, then the part.
  virtual bool vbCharge(PackageInput& input);
  // Stores the part's relationships with their targets, then the part.
  bool bEcritDansArchive(PackageOutput& output);
  // Gives a new part its path, from the folder that these relationships start in.
  void AttribueNomFichier(const CPartieDocxRelationships* relations);

 protected:
  bool LoadRelations(PackageInput& input);
  bool ReadEntry(PackageInput& input, CXChaineAnsi& bytes) const;
  bool ParseEntry(PackageInput& input);
  // Whether the archive needs the entry.
  virtual bool MustBeStored(PackageOutput&) const { return true; }
  // Stores the entry: the XML of the part, written into the archive as it is produced.
  virtual bool vbSauve(PackageOutput& output);
  // The extension of a new part's name, with its dot.
  virtual std::u16string_view FileExtension() const { return u".xml"; }
  void SetContentType(std::string_view content_type) { content_type_ = content_type; }

 private:
  friend class CElementDocxRelationship;
  friend class CPartieDocxRelationships;

  void CopieDePartie(const CPartieDocx& source, CXError& error, IRappelCopieDocx* callback);
  // Gives up the package because of this part. Answers false.
  bool Refuse(PackageInput& input, std::string_view reason) const;
  // Changes the path, and that of the relationships with it.
  void SetPath(std::u16string_view path);
  std::u16string RelationsPath() const;

  PackageDocx& package_;
  std::u16string path_;
  std::string relationship_id_;
  std::string content_type_;
  Ref<CPartieDocxRelationships> relations_;
  // How many relationships could be followed from here when the part was loaded.
  int chain_length_ = 0;
  // Of the XML, in bytes.
  int size_as_read_ = 0;
};

// The base of the class of exactly one type of part, or that class itself when `Base` has all the behaviour.
template <ETypeNoeudDocx kPartType, class Base = CPartieDocx>
class TypedPart : public Base {
 public:
  static constexpr ETypeNoeudDocx kType = kPartType;

  explicit TypedPart(PackageDocx& package) : Base(package, kPartType) {}
};

// A new, empty part of the class of that type. It is defined with the table of classes, above all of them.
Ref<CPartieDocx> CreatePart(PackageDocx& package, ETypeNoeudDocx type);
inline Ref<CPartieDocx> WmlCreatePartByContentType(PackageDocx& package, std::string_view content_type) {
  return CreatePart(package, PartTypeOfContent(content_type));
}

}  // namespace kz
