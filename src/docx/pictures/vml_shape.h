#pragma once

#include <cstdint>
#include <string_view>

#include "docx/pictures/image_link.h"
#include "docx/pictures/placement.h"
#include "docx/pictures/vml_style.h"
#include "docx/tree/element.h"

// Pictures in VML, the form of older documents, of picture bullets and of embedded objects.
namespace kz {

// How text flows around a VML picture.
using CElementDocxW10Wrap = TypedElement<ETypeNoeudDocx::kW10Wrap>;

// The reference to the image of a shape.
class CElementDocxImagedata final : public TypedElement<ETypeNoeudDocx::kImagedata>, public IRelationCibleDocx {
 public:
  void SetImage(const LinkedImage& image);

  CXChaineAnsi pclGetPartieImage() const override { return RelatedImage(*this, pszGetIdRelation()); }
  std::string_view pszGetIdRelation() const override;

  WalkStep vnAccepteVisiteurRelations(IRelationshipVisitor& visitor) override { return visitor.OnPicture(*this); }
};

// Its style is saved as it was read until a setter changes it.
class CElementDocxVmlShape final : public TypedElement<ETypeNoeudDocx::kVmlShape, CElementDocxConteneur>,
                                   public IPlacementImageDocx {
 public:
  CElementDocx& Element() override { return *this; }

  int32_t nGetLargeur() const override;
  int32_t nGetHauteur() const override;
  int32_t nGetEffetHaut() const override { return 0; }
  int32_t nGetEffetBas() const override { return 0; }
  int32_t nGetEffetDroite() const override { return 0; }
  int32_t nGetEffetGauche() const override { return 0; }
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
  WalkStep nVisiteImage(IRelationshipVisitor& visitor) const override { return VisitChildRelationships(visitor); }

  // Lengths are stored in hundredths of a point, so they read back slightly changed. An alignment stays.
  void SetLargeur(int32_t width) override;
  void SetHauteur(int32_t height) override;
  void SetPositionHorizontale(int32_t offset) override;
  void SetPositionVerticale(int32_t offset) override;
  void SetHabillage(WrapMode mode) override;
  bool SetImage(const CXChaineAnsi& bytes) override;
  bool bEstVml() const override { return true; }

  IParagraphItem* vpiGetInterface() override { return this; }
  WalkStep vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) override { return visitor.OnPicture(*this); }
  ChildRules ChildSchema() const override;

 private:
  CStyleVml Style() const;
  void SetStyle(const CStyleVml& style);
  // In micrometres.
  int32_t Length(std::string_view property) const;
  void SetLength(std::string_view property, int32_t length);
};

// What a run, or a picture bullet, holds shapes in.
class CElementDocxPict final : public TypedElement<ETypeNoeudDocx::kPict> {
 public:
  // The first, or null.
  CElementDocxVmlShape* pclGetShape() const { return FirstChild<CElementDocxVmlShape>(); }

  WalkStep vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) override { return VisitChildren(visitor); }
  ChildRules ChildSchema() const override;
};

// An embedded object, with the shape that shows it.
class CElementDocxObject final : public TypedElement<ETypeNoeudDocx::kObject, CElementDocxConteneur> {
 public:
  ChildRules ChildSchema() const override;
};

}  // namespace kz
