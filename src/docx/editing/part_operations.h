#pragma once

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

// For an element just copied from `source` into the tree of another part: gives that part a copy of each relationship
// that the element or its descendants name, and makes them name the copies. Undo leaves the new ids in the element.
Ref<IAnnulation> ImportRelationshipsOf(CElementDocx& copy, const CPartieDocx& source);

// A record that takes away the relationships, with their targets and content types, and the namespace declarations that
// the part gains from now on. Take one before a change such as giving a picture a new image.
Ref<IAnnulation> SaveReferences(CPartieDocx& part);

}  // namespace kz
