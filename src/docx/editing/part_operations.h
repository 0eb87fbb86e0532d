#pragma once

#include <cstddef>

#include "docx/package/part.h"
#include "docx/package/relationships.h"
#include "foundation/undo/undo_record.h"

// Gives a part what content copied from another document relies on. Each edit answers its undo record, or null when it
// changed nothing.
namespace kz {

// A copy for a document, or for a parent, that does not hold it yet.
Ref<CPartieDocx> pclClonePartie(PackageDocx& document, const CPartieDocx& part);
inline OwnedElement pclClonePartie(CNoeudDocx& parent, const CElementDocx& element) { return element.Clone(&parent); }

// Declares those of the namespaces that the part lacks. Its record is never null.
Ref<IAnnulation> pclAjouteDeclarationsEspaceNoms(CPartieDocx& part, const NamespaceDeclarations& declarations);

// Gives a part that refers to nothing a copy of another's relationships, with their targets.
Ref<IAnnulation> pclCopieRelations(CPartieDocx& part, const CPartieDocxRelationships& relationships);

// Whether an attribute of that name holds the id of a relationship.
bool NamesRelationship(const QualifiedName& name);

// For an element just copied from `source` into the tree of another part: gives that part a copy of each relationship
// that the element or its descendants name, and makes them name the copies. Section properties are left alone. Undo
// leaves the new ids in the element.
Ref<IAnnulation> ImportRelationshipsOf(CElementDocx& copy, const CPartieDocx& source);

// Notes what a part refers to before a change, such as giving a picture a new image, so that the change can be undone.
class AddedReferences {
 public:
  // Of a part, or of its relationships.
  explicit AddedReferences(CPartieDocx& part);

  // Takes away what has been added since: relationships, with their targets and content types, and namespace
  // declarations. Null when there is nothing.
  Ref<IAnnulation> Record() const;

 private:
  CPartieDocx& part_;
  size_t relationship_count_;
  size_t default_type_count_;
  size_t declaration_count_;
};

}  // namespace kz
