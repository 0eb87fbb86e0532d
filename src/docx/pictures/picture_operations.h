#pragma once

#include "docx/pictures/placement.h"
#include "docx/tree/element.h"
#include "foundation/undo/undo_record.h"

// What is done to pictures of either format alike.
namespace kz {

// The bytes of the picture's image; empty when it has none.
CXChaineAnsi ImageOf(const IPlacementImageDocx& picture);

// Take it before a change. It puts back the size, position, wrap and image reference exactly as they are stored now,
// and takes an image that was set meanwhile out of the package. The picture keeps its identity.
Ref<IAnnulation> SavePlacement(IPlacementImageDocx& picture);

// Appends a drawing, or a pict, that holds an inline picture without size or image. The run must know its parent,
// which need not hold it yet.
IPlacementImageDocx& AppendNewPicture(CElementDocx& run, bool vml);

// Gives the target the width, height, two offsets, wrap mode and image of the source, each where it differs. They may
// be in different documents.
void CopieProprietesImage(IPlacementImageDocx& target, const IPlacementImageDocx& source);

// Gives every drawing in a copied piece of tree an id that no other drawing of its new document has.
void RenumberDrawings(CElementDocx& copy);

}  // namespace kz
