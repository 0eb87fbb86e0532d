/*
 * Keeps the links between parts: a list belongs to one part or to the package, and its elements
 * hold their target parts. Loading parses the list, then finds or loads the target of each element
 * through the parts known to the input. New links go through MakeRelationship and Adopt; those
 * from another document pass AdoptForeign, which first settles a free id and free paths. The
 * Target attribute derives from the paths at both ends, so PointAtTarget must run after either has
 * changed.
 */
#include "docx/package/relationships.h"

#include <algorithm>
#include <utility>

#include "docx/package/package.h"
#include "docx/package/package_io.h"
#include "docx/package/part_names.h"
#include "docx/package/part_paths.h"
#include "foundation/errors/error.h"
#include "foundation/streams/files.h"
#include "foundation/streams/paths.h"

namespace kz {
namespace {

constexpr AttributeRule kId{Unprefixed("Id"), Utf8Codec{}};
constexpr AttributeRule kRelationshipType{Unprefixed("Type"), Utf8Codec{}};
constexpr AttributeRule kTarget{Unprefixed("Target"), Utf16Codec{}};
constexpr AttributeRule kTargetMode{Unprefixed("TargetMode"), Utf8Codec{}};

constexpr ChildRule kChildren[] = {{"Relationship", ETypeNoeudDocx::kRelationship}};

// A document may name any path, so only regular files of this machine are read: no URL, share or device.
CXChaineAnsi ReadLinkedFile(std::u16string_view target, std::u16string_view document_path) {
  // Slashes are turned first, so that "//host/a.png" is recognised as a share too.
  std::u16string relative(target);
  std::ranges::replace(relative, u'/', u'\\');
  const size_t colon = relative.rfind(u':');
  const bool has_scheme = colon != std::u16string::npos && colon != 1;
  if (has_scheme || relative.starts_with(u"\\\\")) return {};

  std::u16string path;
  CXChaineAnsi bytes;
  if (bResoutChemin(path, relative, ExtraitDossier(document_path))) bChargeFichier(path, bytes);
  return bytes;
}

}  // namespace

std::string_view CElementDocxRelationship::Id() const { return Get(kId); }
std::string_view CElementDocxRelationship::Type() const { return Get(kRelationshipType); }
CXChaine CElementDocxRelationship::Target() const { return Get(kTarget); }
// Any other mode, or none, means a part of this package.
bool CElementDocxRelationship::IsExternal() const { return Get(kTargetMode) == "External"; }

void CElementDocxRelationship::SetId(std::string_view id) { Set(kId, id); }
void CElementDocxRelationship::SetType(std::string_view type) { Set(kRelationshipType, type); }

void CElementDocxRelationship::PointAtTarget(std::u16string_view folder) {
  // Without a target part the attribute stays as it was read, which preserves external links and
  // links to missing entries.
  if (target_) Set(kTarget, TargetFor(folder, target_->Path()));
}

CXChaineAnsi CElementDocxRelationship::GetContenuCible() const {
  // A target held in the package comes first; a file is read only for an external link.
  if (target_) return target_->vGetContenuBrut();
  const PackageDocx* package = Package();
  return package && IsExternal() ? ReadLinkedFile(Target(), package->FilePath()) : CXChaineAnsi();
}

bool CElementDocxRelationship::IsComplete(CXError& error) const {
  const char16_t* absent = Type().empty()     ? u"/Relationships/Relationship[@Type]"
                           : Target().empty() ? u"/Relationships/Relationship[@Target]"
                           : Id().empty()     ? u"/Relationships/Relationship[@Id]"
                                              : nullptr;
  return !absent || RaiseError(&error, ErrorId::kBrokenRelationship, absent);
}

// Answers false only when a target that exists cannot be loaded, which stops the whole loading. An
// incomplete relationship or a missing entry is marked and passed over.
bool CElementDocxRelationship::LoadTarget(PackageInput& input, std::u16string_view folder) {
  if (!IsComplete(input.error)) {
    target_is_missing_ = !IsExternal();
    return true;
  }
  if (IsExternal()) return true;

  const std::u16string path = ResolveTarget(folder, Target());
  // The key makes different spellings of one path lead to the same part.
  const std::u16string key = PartKey(path);
  if (const auto known = input.parts.find(key); known != input.parts.end()) {
    target_ = known->second;
    return true;
  }

  PackageDocx& package = *Package();
  Ref<CPartieDocx> part = WmlCreatePartByContentType(package, package.TypeDeContenu(path, Type()));
  if (!part->bAffecteChemin(input, path)) {
    target_is_missing_ = true;
    return true;
  }
  part->relationship_id_ = Id();
  // The declared content type replaces the default of the class, so that saving does not change
  // it.
  part->content_type_ = package.ContentTypes()->ContentTypeOf(path);

  // Marks the part as being loaded. A relationship that leads back to it finds null and gets no
  // target, which ends the recursion and keeps the parts from holding each other in a circle.
  input.parts[key] = nullptr;
  if (!part->vbCharge(input)) return false;
  target_ = input.parts[key] = part;
  return true;
}

void CElementDocxRelationship::FinishCopy(const CNoeudDocx& source, CXError& error, IRappelCopieDocx* callback) {
  const auto& original = static_cast<const CElementDocxRelationship&>(source);
  PackageDocx* package = Package();
  // Outside a package there is nothing to copy the part into, so the original is shared.
  target_ = original.target_ && package ? original.target_->vpclClone(*package, error, callback) : original.target_;
  // A target that the callback refused counts as missing in the copy.
  target_is_missing_ = original.target_is_missing_ || (original.target_ && !target_);
}

// The vector is a snapshot, so a caller may add to the list while going through it.
std::vector<CElementDocxRelationship*> CPartieDocxRelationships::All() const {
  std::vector<CElementDocxRelationship*> relationships;
  for (int cursor = 0; auto* relationship = pclRelationSuivante(cursor);) relationships.push_back(relationship);
  return relationships;
}

// Start with a cursor of 0. It is left behind the relationship found, and other kinds of children
// are skipped.
CElementDocxRelationship* CPartieDocxRelationships::pclRelationSuivante(int& cursor) const {
  while (cursor >= 0 && cursor < std::ssize(Children())) {
    if (auto* relationship = Children()[cursor++]->As<CElementDocxRelationship>()) return relationship;
  }
  return nullptr;
}

CElementDocxRelationship* CPartieDocxRelationships::pclChercheRelationId(std::string_view id) const {
  // The index is rebuilt when the children have changed since the last search. Of two equal ids
  // the first one wins, as emplace keeps what is there.
  if (indexed_revision_ != ChildrenRevision()) {
    by_id_.clear();
    for (auto* relationship : All()) by_id_.emplace(relationship->Id(), relationship);
    indexed_revision_ = ChildrenRevision();
  }
  const auto found = by_id_.find(std::string(id));
  return found != by_id_.end() ? found->second : nullptr;
}

bool CPartieDocxRelationships::bCibleExiste(std::u16string_view path) const {
  // The key is computed once, and links without a target part never match.
  return std::ranges::any_of(All(), [key = PartKey(path)](const auto* relationship) {
    return relationship->TargetPart() && PartKey(relationship->TargetPart()->Path()) == key;
  });
}

CElementDocxRelationship& CPartieDocxRelationships::AjouteRelationVers(Ref<CPartieDocx> target,
                                                                       std::string_view relationship_type) {
  // The name must exist before MakeRelationship writes it into the Target attribute. A part that
  // has a path keeps it.
  if (target->Path().empty()) target->AttribueNomFichier(this);
  return Adopt(MakeRelationship(std::move(target), relationship_type));
}

void CPartieDocxRelationships::SupprimeRelation(const CElementDocxRelationship& relationship) {
  if (auto* found = pclChercheRelationId(relationship.Id())) {
    found->Detach();
    Package()->RegisterParts();
  }
}

void CPartieDocxRelationships::AdmitTargets() {
  // One set of names serves the whole list, so a path given to one target is taken for the next.
  // Targets that the package already reaches keep their paths.
  PartNames names(*Package());
  for (auto* relationship : All()) AdmitTarget(*relationship, names);
}

// Steps out of the "_rels" folder: "word\_rels\document.xml.rels" gives "word\", and "_rels\.rels"
// gives the empty folder of the package.
std::u16string_view CPartieDocxRelationships::SourceFolder() const {
  const std::u16string_view own_folder = PartFolder(Path());
  return own_folder.empty() ? own_folder : PartFolder(own_folder.substr(0, own_folder.size() - 1));
}

ChildRules CPartieDocxRelationships::ChildSchema() const { return kChildren; }

void CPartieDocxRelationships::vInitialiseDefaut() { AjouteEspaceNomsSiAbsent(XmlNamespace::kPackageRelationships); }

void CPartieDocxRelationships::vbAjouteEnfant(OwnedElement child) {
  const auto* relationship = child->As<CElementDocxRelationship>();
  CPartieDocx::vbAjouteEnfant(std::move(child));
  const CPartieDocx* target = relationship ? relationship->TargetPart() : nullptr;
  // Runs after the element is in the list, so that the package can find the new part there.
  if (target && PackageDocx::IsRegisteredType(target->vnGetType())) Package()->RegisterParts();
}

bool CPartieDocxRelationships::vbCharge(PackageInput& input) {
  // No relationships are loaded for the list itself. The targets come after the parsing, which
  // creates the elements they belong to, and the first failure ends the loop.
  return ParseEntry(input) && std::ranges::all_of(All(), [&](auto* relationship) {
           return relationship->LoadTarget(input, SourceFolder());
         });
}

// Takes the lowest free number: beside "rId1" and "rId3" it gives "rId2".
std::string CPartieDocxRelationships::FreeId() const {
  for (int number = 1;; ++number) {
    std::string id = "rId" + std::to_string(number);
    if (!pclChercheRelationId(id)) return id;
  }
}

// The result is not in the list yet, and its id is free only until another is adopted. Adopt one
// before making the next, or both get the same id.
std::unique_ptr<CElementDocxRelationship> CPartieDocxRelationships::MakeRelationship(Ref<CPartieDocx> target,
                                                                                     std::string_view type) {
  auto relationship = DowncastElement<CElementDocxRelationship>(CreateChild(ETypeNoeudDocx::kRelationship));
  relationship->SetId(FreeId());
  relationship->SetType(type);
  relationship->target_ = std::move(target);
  relationship->PointAtTarget(SourceFolder());
  return relationship;
}

CElementDocxRelationship& CPartieDocxRelationships::Adopt(std::unique_ptr<CElementDocxRelationship> relationship) {
  // Taken before the move; the element itself stays where it is when its ownership passes on.
  CElementDocxRelationship& adopted = *relationship;
  if (adopted.target_) adopted.target_->relationship_id_ = adopted.Id();
  vbAjouteEnfant(std::move(relationship));
  return adopted;
}

CElementDocxRelationship& CPartieDocxRelationships::AdoptForeign(
    std::unique_ptr<CElementDocxRelationship> relationship) {
  if (relationship->Id().empty() || pclChercheRelationId(relationship->Id())) relationship->SetId(FreeId());
  PartNames names(*Package());
  // Must come before Adopt: once the element is in the list, PartNames would reach the target from
  // the package, take it for known and leave its path unchanged.
  AdmitTarget(*relationship, names);
  return Adopt(std::move(relationship));
}

void CPartieDocxRelationships::AdmitTarget(CElementDocxRelationship& relationship, PartNames& names) {
  CPartieDocx* target = relationship.TargetPart();
  if (target && !names.Knows(*target)) {
    target->SetPath(names.Like(target->Path()));
    // Adds this part alone, because AddTree would also mark the inner targets as known and they
    // would get no free paths. Adding it before going on also ends a cycle.
    names.Add(*target);
    Package()->DeclareContentType(*target);
    if (auto* relations = target->Relations()) {
      for (auto* inner : relations->All()) relations->AdmitTarget(*inner, names);
    }
  }
  // Needed for a known target too, as it may have been renamed when another relationship reached
  // it.
  relationship.PointAtTarget(SourceFolder());
}

void CPartieDocxRelationships::MoveTo(std::u16string_view path) {
  // A copy, because the view would refer to the path that the next line replaces.
  const std::u16string former_folder(SourceFolder());
  path_ = path;
  // A new file name in the same folder, such as "header2.xml" for "header1.xml", leaves the
  // relative targets right.
  if (SourceFolder() == former_folder) return;
  for (auto* relationship : All()) relationship->PointAtTarget(SourceFolder());
}

bool CPartieDocxRelationships::StoreTargets(PackageOutput& output) const {
  return std::ranges::all_of(All(), [&](const auto* relationship) {
    // Links without a target part have nothing to store. The first target that fails ends the
    // loop.
    return !relationship->TargetPart() || relationship->TargetPart()->bEcritDansArchive(output);
  });
}

// An empty list is only worth storing over an older one.
bool CPartieDocxRelationships::MustBeStored(PackageOutput& output) const {
  return !Children().empty() || output.archive.bEntreeExiste(Path());
}

}  // namespace kz
