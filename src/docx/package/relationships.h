#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "docx/package/part.h"
#include "foundation/text/string.h"

namespace kz {

class PartNames;

// One reference from a part to another part, or to something outside the package.
class CElementDocxRelationship final : public TypedElement<ETypeNoeudDocx::kRelationship> {
 public:
  std::string_view Id() const;
  std::string_view Type() const;
  // As the file spells it.
  CXChaine Target() const;
  bool IsExternal() const;
  // Null for an external target, for one that is missing, and for one that leads back to this relationship.
  CPartieDocx* TargetPart() const { return target_.get(); }
  // The bytes of a target that is not read as XML, or of the local file that an external target names; else empty.
  CXChaineAnsi GetContenuCible() const;

  // A relationship whose part is missing is left out.
  bool vbDoitEcrire() const override { return !target_is_missing_; }

 private:
  friend class CPartieDocx;
  friend class CPartieDocxRelationships;

  // Answers false when the whole package must be given up.
  bool LoadTarget(PackageInput& input, std::u16string_view folder);
  bool IsComplete(CXError& error) const;
  void SetId(std::string_view id);
  void SetType(std::string_view type);
  // Spells the target part's path from a folder.
  void PointAtTarget(std::u16string_view folder);
  // The target is copied too, for the document of the new parent; without one it is shared.
  void FinishCopy(const CNoeudDocx& source, CXError& error, IRappelCopieDocx* callback) override;

  Ref<CPartieDocx> target_;
  bool target_is_missing_ = false;
};

// All that one part refers to.
class CPartieDocxRelationships final : public TypedPart<ETypeNoeudDocx::kRelationshipsPart> {
 public:
  using TypedPart::TypedPart;

  std::vector<CElementDocxRelationship*> All() const;
  // The next relationship from the cursor, which starts at 0; null at the end.
  CElementDocxRelationship* pclRelationSuivante(int& cursor) const;
  // The first of that id, or null.
  CElementDocxRelationship* pclChercheRelationId(std::string_view id) const;
  bool bCibleExiste(std::u16string_view path) const;

  // Refers to a part under the first free id. A part without a path gets one.
  CElementDocxRelationship& AjouteRelationVers(Ref<CPartieDocx> target, std::string_view relationship_type);
  // Takes a relationship that was copied for this list. It gets a free id, and its targets free names, as needed.
  CElementDocxRelationship& AdoptForeign(std::unique_ptr<CElementDocxRelationship> relationship);
  // Destroys the first relationship with the id of this one, and with it a target that nothing else reaches.
  void SupprimeRelation(const CElementDocxRelationship& relationship);
  // Makes the targets of relationships that were copied from another document parts of this one: they get free names
  // and their content types. Call it before the copy is attached.
  void AdmitTargets();

  // The folder that targets are spelled from: empty, or ending with a backslash.
  std::u16string_view SourceFolder() const;

  ChildRules ChildSchema() const override;
  void vInitialiseDefaut() override;
  // Registers the target with the document.
  void vbAjouteEnfant(OwnedElement child) override;
  bool vbCharge(PackageInput& input) override;

 private:
  friend class CPartieDocx;

  std::string FreeId() const;
  std::unique_ptr<CElementDocxRelationship> MakeRelationship(Ref<CPartieDocx> target, std::string_view type);
  CElementDocxRelationship& Adopt(std::unique_ptr<CElementDocxRelationship> relationship);
  void AdmitTarget(CElementDocxRelationship& relationship, PartNames& names);
  // Takes another path, and keeps pointing at the same parts.
  void MoveTo(std::u16string_view path);
  bool StoreTargets(PackageOutput& output) const;
  bool MustBeStored(PackageOutput& output) const override;

  mutable std::unordered_map<std::string, CElementDocxRelationship*> by_id_;
  mutable uint64_t indexed_revision_ = 0;
};

}  // namespace kz
