#pragma once

#include "docx/pictures/placement.h"
#include "docx/tree/element.h"
#include "foundation/core/ref.h"

namespace kz {

// A picture that is in no document: it describes one that is to be inserted. It stores whatever it is given.
class CAttributsElement final : public Counted, public IPlacementImageDocx, private IRelationCibleDocx {
 public:
  int32_t nGetLargeur() const override { return width_; }
  int32_t nGetHauteur() const override { return height_; }
  int32_t nGetEffetHaut() const override { return 0; }
  int32_t nGetEffetBas() const override { return 0; }
  int32_t nGetEffetDroite() const override { return 0; }
  int32_t nGetEffetGauche() const override { return 0; }
  WrapMode nGetHabillage() const override { return wrap_mode_; }
  WrapSide nGetCoteHabillage() const override { return WrapSide::kBoth; }
  int32_t nGetDistanceHaut() const override { return 0; }
  int32_t nGetDistanceBas() const override { return 0; }
  int32_t nGetDistanceGauche() const override { return 0; }
  int32_t nGetDistanceDroite() const override { return 0; }
  HorizontalOrigin nGetOrigineHorizontale() const override { return HorizontalOrigin::kMargin; }
  PictureAlignment nGetAlignementHorizontal() const override { return PictureAlignment::kOffset; }
  int32_t nGetPositionHorizontale() const override { return x_; }
  VerticalOrigin nGetOrigineVerticale() const override { return VerticalOrigin::kMargin; }
  PictureAlignment nGetAlignementVertical() const override { return PictureAlignment::kOffset; }
  int32_t nGetPositionVerticale() const override { return y_; }
  WalkStep nVisiteImage(IRelationshipVisitor& visitor) const override {
    return visitor.OnPicture(const_cast<CAttributsElement&>(*this));
  }

  void SetLargeur(int32_t width) override { width_ = width; }
  void SetHauteur(int32_t height) override { height_ = height; }
  void SetPositionHorizontale(int32_t offset) override { x_ = offset; }
  void SetPositionVerticale(int32_t offset) override { y_ = offset; }
  void SetHabillage(WrapMode mode) override { wrap_mode_ = mode; }
  bool SetImage(const CXChaineAnsi& bytes) override {
    image_ = bytes;
    return true;
  }

  bool bEstVml() const override { return false; }
  // A blank one, which is in no tree.
  CElementDocx& Element() override { return element_; }

 private:
  CXChaineAnsi pclGetPartieImage() const override { return image_; }
  std::string_view pszGetIdRelation() const override { return {}; }

  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t x_ = 0;
  int32_t y_ = 0;
  WrapMode wrap_mode_ = WrapMode::kInline;
  CXChaineAnsi image_;
  CElementDocx element_{ETypeNoeudDocx::kUnknown};
};

}  // namespace kz
