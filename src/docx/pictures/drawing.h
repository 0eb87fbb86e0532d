#pragma once

#include <cstdint>
#include <string_view>

#include "docx/pictures/placement.h"
#include "docx/tree/element.h"

namespace kz {

class CElementDocxPosition;
class CElementDocxWrap;
struct CoordinateCodec;
struct ExtentCodec;

// A DrawingML picture: an "inline" in the line of text, or an "anchor" that floats. One that is put back in the line
// remembers how it floated, for the next time, and leaves that out of the file.
class CElementDocxAnchor final : public TypedElement<ETypeNoeudDocx::kAnchor>, public IPlacementImageDocx {
 public:
  CElementDocx& Element() override { return *this; }

  int32_t nGetLargeur() const override;
  int32_t nGetHauteur() const override;
  int32_t nGetEffetHaut() const override;
  int32_t nGetEffetBas() const override;
  int32_t nGetEffetDroite() const override;
  int32_t nGetEffetGauche() const override;
  WrapMode nGetHabillage() const override;
  WrapSide nGetCoteHabillage() const override;
  int32_t nGetDistanceHaut() const override;
  int32_t nGetDistanceBas() const override;
  int32_t nGetDistanceGauche() const override;
  int32_t nGetDistanceDroite() const override;
  HorizontalOrigin nGetOrigineHorizontale() const override;
  PictureAlignment nGetAlignementHorizontal() const override;
  int32_t nGetPositionHorizontale() const override;
  VerticalOrigin nGetOrigineVerticale() const override;
  PictureAlignment nGetAlignementVertical() const override;
  int32_t nGetPositionVerticale() const override;
  WalkStep nVisiteImage(IRelationshipVisitor& visitor) const override;

  void SetLargeur(int32_t width) override;
  void SetHauteur(int32_t height) override;
  // An offset takes the place of an alignment.
  void SetPositionHorizontale(int32_t offset) override;
  void SetPositionVerticale(int32_t offset) override;
  // A mode that has no name puts the picture in the line.
  void SetHabillage(WrapMode mode) override;
  bool SetImage(const CXChaineAnsi& bytes) override;
  bool bEstVml() const override { return false; }

  IParagraphItem* vpiGetInterface() override { return this; }
  WalkStep vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) override { return visitor.OnPicture(*this); }
  ChildRules ChildSchema() const override;
  void vInitialiseDefaut() override;
  bool vbEcritContenu(CContexteEcritureXml& context) const override;

 private:
  // Adds whatever an anchor must have and this one lacks, but for the wrap.
  void CompleteFloatingState();
  CElementDocxWrap* Wrap() const;
  void RemoveWrap();
  CElementDocxPosition& EnsurePosition(std::string_view name);
  CElementDocx& EnsureExtent();
  void SetSide(const AttributeRule<ExtentCodec>& side, int32_t length);
  int32_t Effect(const AttributeRule<CoordinateCodec>& side) const;
};

// Kept as it came.
using CElementDocxCNvGraphicFramePr = TypedElement<ETypeNoeudDocx::kCNvGraphicFramePr, CElementDocxConteneur>;

// What a run holds a DrawingML picture in.
class CElementDocxDrawing final : public TypedElement<ETypeNoeudDocx::kDrawing> {
 public:
  // Null when there is none.
  CElementDocxAnchor* Picture() const { return LastChild<CElementDocxAnchor>(); }

  WalkStep vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) override;
  ChildRules ChildSchema() const override;
};

}  // namespace kz
