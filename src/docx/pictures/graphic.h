#pragma once

#include <cstdint>
#include <string_view>

#include "docx/pictures/image_link.h"
#include "docx/pictures/placement.h"
#include "docx/tree/element.h"

// What a DrawingML picture shows.
namespace kz {

// The id and name of a drawing, and of the picture in it.
class DrawingProperties : public CElementDocx {
 public:
  using CElementDocx::CElementDocx;

  // Gives any element of those names an id that is free in its document.
  static void AssignNewId(CElementDocx& properties);

  void vInitialiseDefaut() override;
};

using CElementDocxDocPr = TypedElement<ETypeNoeudDocx::kDocPr, DrawingProperties>;
using CElementDocxCNvPr = TypedElement<ETypeNoeudDocx::kCNvPr, DrawingProperties>;
// These are only kept.
using CElementDocxCNvPicPr = TypedElement<ETypeNoeudDocx::kCNvPicPr, CElementDocxConteneur>;
using CElementDocxPrstGeom = TypedElement<ETypeNoeudDocx::kPrstGeom>;
using CElementDocxTile = TypedElement<ETypeNoeudDocx::kTile>;
using CElementDocxFillRect = TypedElement<ETypeNoeudDocx::kFillRect>;
using CElementDocxSrcRect = TypedElement<ETypeNoeudDocx::kSrcRect>;

// The reference to an image, embedded in the package or linked.
class CElementDocxBlip final : public TypedElement<ETypeNoeudDocx::kBlip> {
 public:
  std::string_view EmbedId() const;
  std::string_view LinkId() const;
  // The link, or else the embedded image.
  std::string_view pszGetIdUtilise() const { return LinkId().empty() ? EmbedId() : LinkId(); }
  void SetImage(const LinkedImage& image);

  void vInitialiseDefaut() override;
};

// The image with its cropping, and how it fills the picture.
class CElementDocxBlipFill final : public TypedElement<ETypeNoeudDocx::kBlipFill> {
 public:
  ChildRules ChildSchema() const override;
  void vInitialiseDefaut() override;
};

// The shape of a picture: its transform, geometry, outline and effects.
class CElementDocxSpPr final : public TypedElement<ETypeNoeudDocx::kSpPr> {
 public:
  // The size of the transform, or null.
  CElementDocx* Extent() const;
  // Makes it a plain rectangle of that many micrometres.
  void Reset(Size size);

  ChildRules ChildSchema() const override;
};

class CElementDocxPic final : public TypedElement<ETypeNoeudDocx::kPic>, public IRelationCibleDocx {
 public:
  // The shape takes the image's natural size.
  void SetImage(const LinkedImage& image);

  CXChaineAnsi pclGetPartieImage() const override { return RelatedImage(*this, pszGetIdRelation()); }
  // The embedded image, or else the link.
  std::string_view pszGetIdRelation() const override;

  WalkStep vnAccepteVisiteurRelations(IRelationshipVisitor& visitor) override { return visitor.OnPicture(*this); }
  ChildRules ChildSchema() const override;
  void vInitialiseDefaut() override;
};

// Holds a pic, or as an unknown element a chart, a diagram or a shape.
class CElementDocxGraphicData final : public TypedElement<ETypeNoeudDocx::kGraphicData, CElementDocxConteneur> {
 public:
  // Content that is not a pic gives way to one.
  void SetImage(const LinkedImage& image);

  ChildRules ChildSchema() const override;
  void vInitialiseDefaut() override;
};

class CElementDocxGraphic final : public TypedElement<ETypeNoeudDocx::kGraphic, CElementDocxConteneur> {
 public:
  // The size in the transform of the pic, or null.
  CElementDocx* PictureExtent() const;
  void SetImage(const LinkedImage& image);

  ChildRules ChildSchema() const override;
  void vInitialiseDefaut() override;
};

// What describes a pic without showing.
class CElementDocxNvPicPr final : public TypedElement<ETypeNoeudDocx::kNvPicPr> {
 public:
  ChildRules ChildSchema() const override;
  void vInitialiseDefaut() override;
};

// The offset, size, rotation and flips of a shape.
class CElementDocxXfrm final : public TypedElement<ETypeNoeudDocx::kXfrm> {
 public:
  ChildRules ChildSchema() const override;
};

// Makes the image fill the picture.
class CElementDocxStretch final : public TypedElement<ETypeNoeudDocx::kStretch> {
 public:
  ChildRules ChildSchema() const override;
};

}  // namespace kz
