/*
 * Gives a part the relationships and namespace declarations that copied content relies on, and
 * builds the records that take them back. Undo rests on counts: additions go to the end of their
 * lists, so a count taken before a change tells where the new entries start. An AddedReferences
 * therefore has to be constructed before the change, and its Record called after it. Both import
 * functions follow that order, one by cloning a whole list of relationships, the other by walking
 * a copied element and rewriting the ids in it.
 */
#include "docx/editing/part_operations.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "docx/package/package.h"
#include "docx/tree/handle.h"
#include "foundation/errors/error.h"

namespace kz {
namespace {

// A part that is itself a list of relationships answers itself, so callers may pass either kind.
// The result may be null for a part without relationships.
CPartieDocxRelationships* RelationshipsOf(const CPartieDocx& part) {
  auto* itself = part.As<CPartieDocxRelationships>();
  return itself ? itself : part.Relations();
}

// New relationships are appended.
ElementSpan ListedRelationships(const CPartieDocx& part) {
  const CPartieDocxRelationships* relationships = RelationshipsOf(part);
  return relationships ? relationships->Children() : ElementSpan();
}

// A new one comes after the others.
std::vector<CElementDocx*> DefaultTypesOf(const CPartieDocx& part) {
  std::vector<CElementDocx*> defaults;
  for (const OwnedElement& child : part.Package()->ContentTypes()->Children()) {
    auto* entry = child->As<CElementDocxTypeContenu>();
    // Other entries are left out, so adding an Override does not shift the positions that the
    // counts refer to.
    if (entry && entry->IsDefault()) defaults.push_back(entry);
  }
  return defaults;
}

Ref<IAnnulation> KeepDeclarations(CPartieDocx& part, size_t count) {
  return UndoWith([handle = NodeHandle(&part), count] {
    if (handle) handle->Declarations().Truncate(count);
  });
}

// The Override of a part that goes needs no undoing: it is saved only while the archive holds that part.
class CAnnulationRelations final : public IAnnulation {
 public:
  // Has to be built after the change, with the counts from before it. With 3 relationships before
  // and 5 now, the handles cover those at index 3 and 4.
  CAnnulationRelations(CPartieDocx& part, size_t relationship_count, size_t default_type_count)
      : part_(&part), first_(relationship_count) {
    for (const OwnedElement& added : ListedRelationships(part).subspan(first_)) {
      relationships_.emplace_back(added->As<CElementDocxRelationship>());
    }
    const std::vector<CElementDocx*> defaults = DefaultTypesOf(part);
    default_types_.assign(defaults.begin() + default_type_count, defaults.end());
  }

  void Annule() override {
    // Emptying the handle first makes a second call return at once.
    CPartieDocx* part = std::exchange(part_, {}).get();
    if (!part) return;
    PackageDocx& package = *part->Package();
    bool saved_meanwhile = false;
    for (const auto& relationship : relationships_) {
      if (!relationship) continue;
      const CPartieDocx* target = relationship->TargetPart();
      // One flag serves the whole edit: a single target found in the held archive is enough to
      // keep all the default types below.
      saved_meanwhile |= target && package.HeldArchive() && package.HeldArchive()->bEntreeExiste(target->Path());
      relationship->Detach();
    }
    package.RegisterParts();

    // An entry that stays in the file needs its type, and so may the target of a later edit that was not recorded.
    if (saved_meanwhile || ListedRelationships(*part).size() > first_) return;
    // Reached only when the part is back to its former number of relationships or fewer. If it had
    // 3, this edit added 2 and another change added 1, then 4 remain and the types stay.
    for (const auto& entry : default_types_) {
      if (entry) entry->Detach();
    }
  }

 private:
  NodeHandle<CPartieDocx> part_;
  size_t first_;
  std::vector<NodeHandle<CElementDocxRelationship>> relationships_;
  std::vector<NodeHandle<CElementDocx>> default_types_;
};

// Imports each relationship once, as the elements name it.
class RelationshipImporter {
 public:
  RelationshipImporter(const CPartieDocx& source, CPartieDocx& target) : source_(source), target_(target) {}

  void Renumber(CElementDocx& element) {
    // A copied paragraph brings no section break: one that it holds was in the target already.
    if (element.vnGetType() == ETypeNoeudDocx::kSectPr) return;
    // The list is built aside and put in place after the loop, which still reads names and values
    // from the old one.
    ListeAttributsBrutsDocx attributes;
    for (const auto& [name, value] : element.Attributes()) {
      attributes.AjouteAttributBrut(name, NamesRelationship(name) ? NewId(value) : value);
    }
    element.Attributes() = std::move(attributes);
    for (const OwnedElement& child : element.Children()) Renumber(*child);
  }

 private:
  // Empty for an id that the source lacks, which could otherwise come to name something else.
  std::string_view NewId(std::string_view id) {
    // The first sight of an id adds an empty entry, which the import then fills. Two attributes
    // that both name "rId4" thus share one new relationship, and an id that was not found is not
    // searched for again.
    const auto [entry, is_new] = new_ids_.try_emplace(std::string(id));
    if (const CElementDocxRelationship* relationship = is_new ? source_.pclChercheRelation(id) : nullptr) {
      entry->second = target_.ImportRelationship(*relationship).Id();
    }
    // The view points into the map, whose entries do not move when later ids are added.
    return entry->second;
  }

  const CPartieDocx& source_;
  CPartieDocx& target_;
  std::map<std::string, std::string> new_ids_;
};

}  // namespace

Ref<CPartieDocx> pclClonePartie(PackageDocx& document, const CPartieDocx& part) {
  CXError ignored;
  return part.vpclClone(document, ignored, nullptr);
}

Ref<IAnnulation> pclAjouteDeclarationsEspaceNoms(CPartieDocx& part, const NamespaceDeclarations& declarations) {
  // The count is captured before the declarations are added; taken afterwards, it would make the
  // undo keep them.
  Ref<IAnnulation> record = KeepDeclarations(part, part.Declarations().size());
  part.AjouteDeclarationsEspaceNoms(declarations);
  return record;
}

Ref<IAnnulation> pclCopieRelations(CPartieDocx& part, const CPartieDocxRelationships& relationships) {
  // SetRelations puts the copy in place of the whole list, so a part that already has
  // relationships is refused rather than made to lose them.
  if (!ListedRelationships(part).empty() || relationships.Children().empty()) return nullptr;
  const AddedReferences references(part);
  auto copy = RefCast<CPartieDocxRelationships>(pclClonePartie(*part.Package(), relationships));
  copy->AdmitTargets();
  part.SetRelations(std::move(copy));
  return references.Record();
}

// VML also has an attribute of its own for that.
bool NamesRelationship(const QualifiedName& name) {
  return name.ns() == XmlNamespace::kRelationships || (name.ns() == XmlNamespace::kOther && name.local() == "relid");
}

Ref<IAnnulation> ImportRelationshipsOf(CElementDocx& copy, const CPartieDocx& source) {
  // The part is found through the tree, so the copy has to be inserted before this call. Within
  // the same part the ids are already right.
  CPartieDocx* part = copy.pclGetPartie();
  if (!part || part == &source) return nullptr;
  const AddedReferences references(*part);
  RelationshipImporter(source, *part).Renumber(copy);
  return references.Record();
}

AddedReferences::AddedReferences(CPartieDocx& part)
    : part_(part),
      relationship_count_(ListedRelationships(part).size()),
      default_type_count_(DefaultTypesOf(part).size()),
      declaration_count_(part.Declarations().size()) {}

Ref<IAnnulation> AddedReferences::Record() const {
  auto records = MakeRef<CGroupeAnnulation>();
  if (part_.Declarations().size() > declaration_count_) records->Ajoute(KeepDeclarations(part_, declaration_count_));
  if (ListedRelationships(part_).size() > relationship_count_) {
    // New default types are looked for only when relationships were added too.
    records->Ajoute(MakeRef<CAnnulationRelations>(part_, relationship_count_, default_type_count_));
  }
  return records->OrNull();
}

}  // namespace kz
