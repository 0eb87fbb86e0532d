#include "wordproc/setters/picture_commands.h"

#include "docx/pictures/picture_operations.h"
#include "wordproc/commands/insertion_point.h"
#include "wordproc/positions/adjustment.h"

namespace kz {

PictureCommand::PictureCommand(IContexteDocument& document, IPlacementImageDocx& picture)
    : document_(document), picture_(*document.piGetModele(), picture.Element()) {}

IPlacementImageDocx* PictureCommand::FindPicture() {
  CElementDocx* element = picture_.Find(*document_.piGetModele());
  return element ? element->vpiGetInterface()->vpiGetPlacementImage() : nullptr;
}

bool PictureCommand::Apply(CGroupeAnnulation& undo) {
  IPlacementImageDocx* picture = FindPicture();
  return picture && Change(*picture, undo);
}

bool CCommandeProprieteImage::Change(IPlacementImageDocx& picture, CGroupeAnnulation& undo) {
  undo.Ajoute(SavePlacement(picture));
  return WriteProperty(picture, property_, value_);
}

bool CCommandePlacementImage::Change(IPlacementImageDocx& picture, CGroupeAnnulation& undo) {
  undo.Ajoute(SavePlacement(picture));
  for (const auto& [property, length] : lengths_) StoreNumber(picture, property, length);
  return !lengths_.empty();
}

// The record of the first step undoes the whole drag.
bool CCommandePlacementImage::vbFusionne(CCommande& newer) {
  auto* step = dynamic_cast<CCommandePlacementImage*>(&newer);
  if (!step || step->FindPicture() != FindPicture()) return false;
  for (const auto& [property, length] : step->lengths_) lengths_[property] = length;
  return true;
}

void CCommandePlacementImage::vRefait() {
  vFinFusion();
  vbExecute();
}

bool CCommandeDeplacementImage::Change(IPlacementImageDocx& picture, CGroupeAnnulation& undo) {
  ParagraphIndex& index = document_.Paragraphs();
  const std::optional<int> from = index.PositionOf(picture.Element());
  const CTableauMorceaux target = CollectPieces(index, {position_, 0});
  if (!from || target.empty() || !target.front().item) return false;

  // On either side of the picture it would stay where it is.
  const int to = target.front().Position();
  if (to == *from || to == *from + 1) return false;
  // On a label, the picture goes after it, and takes the caret that stood on the label along as an insertion does.
  auto point = InsertionPoint::At(index, position_, undo);
  if (!point || !point->MoveItemHere(picture)) return false;

  AdjustPositionsFor(document_, *point, false, undo);
  undo.Ajoute(AdjustPositions(document_, IntervalEdit::Removal(to < *from ? *from + 1 : *from, 1)));
  return true;
}

}  // namespace kz
