/*
 * Lets a caller inspect, drag, move and set properties of one picture, found afresh on each call
 * from a range or given directly. Each change asks DocumentOf where it belongs: a picture in the
 * tree is changed by a command through the history, another one directly. Successive drag steps
 * can merge in the history until vFinDeplacement ends the drag.
 */
#include "wordproc/setters/picture_editor.h"

#include <algorithm>
#include <utility>

#include "wordproc/history/history.h"
#include "wordproc/setters/picture_commands.h"

namespace kz {
namespace {

// An inline picture has no offsets, so each of its edges changes its size.
PictureLengths Dragged(const IPlacementImageDocx& picture, int64_t left, int64_t top, int64_t right, int64_t bottom) {
  using enum PictureProperty;
  PictureLengths lengths;
  // The sum is made in 64 bits and then clamped, so a huge drag stops at the limit instead of
  // overflowing. Lengths that stay the same are left out, so an empty map means there is nothing
  // to do.
  const auto add = [&](PictureProperty property, int64_t change, int32_t lowest) {
    const int32_t current = ReadNumber(picture, property);
    const auto length = static_cast<int32_t>(std::clamp<int64_t>(current + change, lowest, INT32_MAX));
    if (change != 0 && length != current) lengths[property] = length;
  };
  if (picture.nGetHabillage() == WrapMode::kInline) {
    // Moving the left edge by -10 and the right by 0 widens an inline picture by 10. The exchange
    // also zeroes left, so no offset is noted below.
    right -= std::exchange(left, 0);
    bottom -= std::exchange(top, 0);
  }
  // For other pictures, right and bottom are the changes of size: left 50 with right 0 shifts the
  // picture and keeps its width.
  add(kHorizontalOffset, left, INT32_MIN);
  add(kVerticalOffset, top, INT32_MIN);
  add(kWidth, right, 0);
  add(kHeight, bottom, 0);
  return lengths;
}

}  // namespace

PictureKind CInterfaceEdition::vnGetGenreImage() {
  const CVerrouDocument lock(Document());
  const IPlacementImageDocx* picture = Picture();
  if (!picture) return PictureKind::kFixed;
  if (picture->nGetHabillage() == WrapMode::kInline) return PictureKind::kInline;
  // An offset on one axis is enough to count as floating. A picture aligned on both axes is fixed.
  const bool has_offset = picture->nGetAlignementHorizontal() == PictureAlignment::kOffset ||
                          picture->nGetAlignementVertical() == PictureAlignment::kOffset;
  return has_offset ? PictureKind::kFloating : PictureKind::kFixed;
}

void CInterfaceEdition::vDeplaceImage(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  const CVerrouDocument lock(Document());
  IPlacementImageDocx* picture = Picture();
  PictureLengths lengths = picture ? Dragged(*picture, left, top, right, bottom) : PictureLengths();
  if (lengths.empty()) return;
  if (IContexteDocument* document = DocumentOf(*picture)) {
    document->History().Run<CCommandePlacementImage>(*document, *picture, std::move(lengths));
  } else {
    for (const auto& [property, length] : lengths) StoreNumber(*picture, property, length);
  }
}

void CInterfaceEdition::vDeplaceImageVers(int position) {
  const CVerrouDocument lock(Document());
  IPlacementImageDocx* picture = Picture();
  IContexteDocument* document = picture ? DocumentOf(*picture) : nullptr;
  if (!document || !document->History().Run<CCommandeDeplacementImage>(*document, *picture, position)) return;
  // The position is looked up again because the move itself shifts it: a picture taken from 3 to 8
  // in plain text ends at 7.
  if (const auto moved = document->Paragraphs().PositionOf(picture->Element()); moved && range_) {
    range_->SetSpan({*moved, 1});
  }
}

void CInterfaceEdition::vFinDeplacement() {
  // Without this, the next drag of the same picture could merge into the step just finished.
  if (IContexteDocument* document = Document()) document->History().FinFusion();
}

CXValeur CInterfaceEdition::LitPropriete(PictureProperty property) const {
  const CVerrouDocument lock(Document());
  const IPlacementImageDocx* picture = Picture();
  return picture ? ReadProperty(*picture, property) : CXValeur();
}

void CInterfaceEdition::EcritPropriete(PictureProperty property, const CXValeur& value) {
  // Converting first gives both branches below the same value to write.
  const CXValeur converted = AsPropertyValue(property, value);
  const CVerrouDocument lock(Document());
  IPlacementImageDocx* picture = Picture();
  if (!picture) return;
  if (IContexteDocument* document = DocumentOf(*picture)) {
    document->History().Run<CCommandeProprieteImage>(*document, *picture, property, converted);
  } else {
    WriteProperty(*picture, property, converted);
  }
}

IPlacementImageDocx* CInterfaceEdition::Picture() const {
  if (!range_) return picture_;
  // A range that has become empty has lost its picture, and must not take the next one.
  if (range_->Span().length == 0) return nullptr;
  // The pieces are brought up to date first. A range that starts with text, not an item, has no
  // picture.
  const CTableauMorceaux& pieces = range_->ActualisePlage();
  return !pieces.empty() && pieces.front().item ? pieces.front().item->vpiGetPlacementImage() : nullptr;
}

IContexteDocument* CInterfaceEdition::DocumentOf(IPlacementImageDocx& picture) const {
  return picture.Element().IsInTree() ? Document() : nullptr;
}

}  // namespace kz
