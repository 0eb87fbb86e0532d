#pragma once

#include <cstdint>
#include <string_view>

#include "docx/tree/walk.h"
#include "foundation/text/byte_string.h"

namespace kz {

// How text flows around a picture.
enum class WrapMode : int32_t { kInline = 0, kSquare, kTight, kThrough, kTopAndBottom, kBehindText, kInFrontOfText };

// The sides of a picture that text flows on.
enum class WrapSide : uint32_t { kBoth = 0, kLeft, kRight, kLargest };

// What a floating picture is placed against.
enum class HorizontalOrigin : uint32_t {
  kMargin = 0,
  kPage,
  kColumn,
  kCharacter,
  kLeftMargin,
  kRightMargin,
  kInsideMargin,
  kOutsideMargin,
};
enum class VerticalOrigin : uint32_t {
  kMargin = 0,
  kPage,
  kParagraph,
  kLine,
  kTopMargin,
  kBottomMargin,
  kInsideMargin,
  kOutsideMargin,
};

// Where it lies there, along one axis.
enum class PictureAlignment : uint32_t {
  kStart = 0,  // Left or top.
  kEnd,        // Right or bottom.
  kCenter,
  kInside,
  kOutside,
  kOffset,  // At its position from the origin.
};

// What refers to an image through a relationship of its part.
class IRelationCibleDocx {
 public:
  static constexpr int kImageHolderType = 2;

  int nGetType() const { return kImageHolderType; }
  // The bytes of the image file; empty when the relationship is missing or leads to none.
  virtual CXChaineAnsi pclGetPartieImage() const = 0;
  // Empty when there is none. Valid until the picture changes.
  virtual std::string_view pszGetIdRelation() const = 0;

 protected:
  ~IRelationCibleDocx() = default;
};

// A picture of a paragraph or of a list bullet, in DrawingML or in VML. Lengths are micrometres. The parent of its
// element is the drawing, pict or object that a run holds. The setters record nothing: see SavePlacement.
class IPlacementImageDocx : public IParagraphItem {
 public:
  IPlacementImageDocx* vpiGetPlacementImage() final { return this; }

  virtual int32_t nGetLargeur() const = 0;
  virtual int32_t nGetHauteur() const = 0;
  // The room that effects such as a shadow take beyond each side.
  virtual int32_t nGetEffetHaut() const = 0;
  virtual int32_t nGetEffetBas() const = 0;
  virtual int32_t nGetEffetDroite() const = 0;
  virtual int32_t nGetEffetGauche() const = 0;

  virtual WrapMode nGetHabillage() const = 0;
  virtual WrapSide nGetCoteHabillage() const = 0;
  // How far the text keeps from each side.
  virtual int32_t nGetDistanceHaut() const = 0;
  virtual int32_t nGetDistanceBas() const = 0;
  virtual int32_t nGetDistanceGauche() const = 0;
  virtual int32_t nGetDistanceDroite() const = 0;

  virtual HorizontalOrigin nGetOrigineHorizontale() const = 0;
  virtual PictureAlignment nGetAlignementHorizontal() const = 0;
  virtual int32_t nGetPositionHorizontale() const = 0;
  virtual VerticalOrigin nGetOrigineVerticale() const = 0;
  virtual PictureAlignment nGetAlignementVertical() const = 0;
  virtual int32_t nGetPositionVerticale() const = 0;

  // Offers the holder of the image, if the picture has one: a chart or a text box has none.
  virtual WalkStep nVisiteImage(IRelationshipVisitor& visitor) const = 0;

  virtual void SetLargeur(int32_t width) = 0;
  virtual void SetHauteur(int32_t height) = 0;
  virtual void SetPositionHorizontale(int32_t offset) = 0;
  virtual void SetPositionVerticale(int32_t offset) = 0;
  virtual void SetHabillage(WrapMode mode) = 0;
  // Shows a GIF, PNG or JPEG file at the present size. For any other bytes, and for a picture outside a document, it
  // answers false and changes nothing. The former image stays in the package.
  virtual bool SetImage(const CXChaineAnsi& bytes) = 0;

  virtual bool bEstVml() const = 0;

 protected:
  ~IPlacementImageDocx() = default;
};

}  // namespace kz
