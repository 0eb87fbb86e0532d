/*
 * Works on pictures through IPlacementImageDocx, so DrawingML and VML take the same path. The
 * image is reached by sending a visitor to the picture, which offers the holder of its
 * relationship. Undo combines a markup snapshot with a count of the part's relationships, which
 * tells images added later from those already there.
 */
#include "docx/pictures/picture_operations.h"

#include <utility>

#include "docx/package/drawing_ids.h"
#include "docx/package/relationships.h"
#include "docx/pictures/drawing.h"
#include "docx/pictures/graphic.h"
#include "docx/pictures/vml_shape.h"
#include "docx/tree/handle.h"
#include "docx/tree/snapshot.h"

namespace kz {
namespace {

// Null when the picture has no image.
const IRelationCibleDocx* HolderOf(const IPlacementImageDocx& picture) {
  // Stops at the first holder offered; when the picture offers none, as a chart does, `found`
  // stays null.
  struct Finder final : IRelationshipVisitor {
    WalkStep OnPicture(IRelationCibleDocx& holder) override {
      found = &holder;
      return WalkStep::kStop;
    }
    const IRelationCibleDocx* found = nullptr;
  } finder;
  picture.nVisiteImage(finder);
  return finder.found;
}

std::string_view ImageIdOf(const IPlacementImageDocx& picture) {
  const IRelationCibleDocx* holder = HolderOf(picture);
  return holder ? holder->pszGetIdRelation() : std::string_view();
}

size_t RelationshipCount(const CPartieDocx* part) {
  return part && part->Relations() ? part->Relations()->Children().size() : 0;
}

// Removes the relationship to the picture's image, unless it is among the `kept` oldest of its part.
void RemoveNewImage(IPlacementImageDocx& picture, size_t kept) {
  const CPartieDocx* part = picture.Element().pclGetPartie();
  if (RelationshipCount(part) <= kept) return;
  const CElementDocxRelationship* relationship = part->pclChercheRelation(ImageIdOf(picture));
  // The index tells the age of a relationship: with 5 kept, indexes 0 to 4 stay and 5 or above may
  // go. The comparison is made for mixed signs, as an index is signed and a count is not.
  if (relationship && std::cmp_greater_equal(relationship->IndexInParent(), kept)) {
    part->Relations()->SupprimeRelation(*relationship);
  }
}

struct LengthProperty {
  int32_t (IPlacementImageDocx::*get)() const;
  void (IPlacementImageDocx::*set)(int32_t);
};
constexpr LengthProperty kLengths[] = {
    {&IPlacementImageDocx::nGetLargeur, &IPlacementImageDocx::SetLargeur},
    {&IPlacementImageDocx::nGetHauteur, &IPlacementImageDocx::SetHauteur},
    {&IPlacementImageDocx::nGetPositionHorizontale, &IPlacementImageDocx::SetPositionHorizontale},
    {&IPlacementImageDocx::nGetPositionVerticale, &IPlacementImageDocx::SetPositionVerticale},
};

}  // namespace

CXChaineAnsi ImageOf(const IPlacementImageDocx& picture) {
  const IRelationCibleDocx* holder = HolderOf(picture);
  return holder ? holder->pclGetPartieImage() : CXChaineAnsi();
}

Ref<IAnnulation> SavePlacement(IPlacementImageDocx& picture) {
  CElementDocx& element = picture.Element();
  return UndoWith([handle = NodeHandle(&element), markup = SaveElement(element),
                   relationships = RelationshipCount(element.pclGetPartie())] {
    if (!handle) return;
    // Must come before the markup is restored, since it reads the id of the new image from the
    // picture as it is now.
    RemoveNewImage(*handle->vpiGetInterface()->vpiGetPlacementImage(), relationships);
    markup->Annule();
  });
}

IPlacementImageDocx& AppendNewPicture(CElementDocx& run, bool vml) {
  CElementDocx& frame = run.Enfants().Insere(CreateElement(vml ? CElementDocxPict::kType : CElementDocxDrawing::kType),
                                             CTableauEnfantsDocx::kNoIndex);
  // Needs no defaults: a shape without a wrap or a z-index already reads as inline.
  if (vml) return frame.AppendChild<CElementDocxVmlShape>();
  auto& picture = frame.AppendChild<CElementDocxAnchor>();
  picture.vInitialiseDefaut();
  return picture;
}

void CopieProprietesImage(IPlacementImageDocx& target, const IPlacementImageDocx& source) {
  for (const auto& [get, set] : kLengths) {
    // Equal lengths are not written, as even an unchanged one would make a VML shape rewrite its
    // style text.
    if (const int32_t length = (source.*get)(); length != (target.*get)()) (target.*set)(length);
  }
  if (const WrapMode mode = source.nGetHabillage(); mode != target.nGetHabillage()) target.SetHabillage(mode);
  // Compares the bytes, because relationship ids mean something only within their own part. Equal
  // images add no second part to the package.
  if (const CXChaineAnsi image = ImageOf(source); image.view() != ImageOf(target).view()) target.SetImage(image);
}

void RenumberDrawings(CElementDocx& copy) {
  // Goes by name and not by node type, so drawings inside unknown elements are numbered too. The
  // copy must already be in its new package, or each drawing would get 1.
  if (copy.LocalName() == DrawingIds::kElementName) DrawingProperties::AssignNewId(copy);
  for (const OwnedElement& child : copy.Children()) RenumberDrawings(*child);
}

}  // namespace kz
