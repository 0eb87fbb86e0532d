#pragma once

#include "docx/pictures/placement.h"
#include "wordproc/api/editor.h"
#include "wordproc/positions/range.h"
#include "wordproc/setters/picture_property.h"

namespace kz {

// Reads and changes one picture. A change of a picture in a document is a step of its history; any other picture
// changes at once. Without a picture it does nothing.
class CInterfaceEdition final : public IInterfaceEdition {
 public:
  // For the picture, if any, that the range starts with at the time of each call. It follows a picture that it moves.
  explicit CInterfaceEdition(Ref<CPlageTexte> range) : range_(std::move(range)) {}
  // For the length of one call, during which the caller holds the document's lock. Either may be null.
  CInterfaceEdition(IContexteDocument* document, IPlacementImageDocx* picture)
      : document_(document), picture_(picture) {}

  PictureKind vnGetGenreImage() override;
  void vDeplaceImage(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  void vDeplaceImageVers(int position) override;
  void vFinDeplacement() override;

  // The empty value without a picture.
  CXValeur LitPropriete(PictureProperty property) const;
  // Ignores what WriteProperty refuses.
  void EcritPropriete(PictureProperty property, const CXValeur& value);

 private:
  IContexteDocument* Document() const { return range_ ? range_->Context() : document_; }
  IPlacementImageDocx* Picture() const;
  // The document, when the picture is in it.
  IContexteDocument* DocumentOf(IPlacementImageDocx& picture) const;

  const Ref<CPlageTexte> range_;
  IContexteDocument* const document_ = nullptr;
  IPlacementImageDocx* const picture_ = nullptr;
};

}  // namespace kz
