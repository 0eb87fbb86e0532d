#pragma once

#include "docx/pictures/placement.h"
#include "wordproc/layout/boxes/box.h"

namespace kz {

// The base of the boxes that paint themselves.
class CBoiteEnLigne : public CBoite {
 public:
  static constexpr BoxKind kKind = BoxKind::kInline;

  BoxKind nGetType() const override { return kKind; }
  VisitAnswer nAccepte(IVisiteurBoites& visitor, bool) const final { return visitor.nVisiteBoite(*this); }
  std::optional<TextSpan> Positions() const final;

  virtual void Peint(IDrawingSurface& surface) const = 0;
  // The copy has no position.
  virtual std::unique_ptr<CBoiteEnLigne> pclClone() const = 0;

  // Negative for a box that stands for no character.
  int Index() const { return AddPositions(paragraph_start, offset); }

  WrapMode wrap = WrapMode::kBehindText;
  // The position of the paragraph, and that of the box within it.
  int32_t paragraph_start = -1;
  int32_t offset = -1;

 protected:
  using CBoite::CBoite;
  CBoiteEnLigne(const CBoiteEnLigne& other) : CBoite(other), wrap(other.wrap) {}
};

// A picture. One whose image does not load shows as a crossed frame.
class CBoiteImage final : public CBoiteEnLigne {
 public:
  explicit CBoiteImage(CBoite* parent) : CBoiteEnLigne(parent) {}
  CBoiteImage(const CBoiteImage&) = default;

  // Takes the wrap mode and a share of the image's bytes.
  void DefinitSource(const IPlacementImageDocx* placement);
  void VideSource() { DefinitSource(nullptr); }
  const IPlacementImageDocx* Placement() const { return placement_; }

  void Peint(IDrawingSurface& surface) const override;
  std::unique_ptr<CBoiteEnLigne> pclClone() const override { return std::make_unique<CBoiteImage>(*this); }

 private:
  const IPlacementImageDocx* placement_ = nullptr;
  CXChaineAnsi bytes_;
};

// The black rule of a bar tab.
class CBoiteMarque final : public CBoiteEnLigne {
 public:
  explicit CBoiteMarque(CBoite* parent) : CBoiteEnLigne(parent) {}
  CBoiteMarque(const CBoiteMarque&) = default;

  void Peint(IDrawingSurface& surface) const override;
  std::unique_ptr<CBoiteEnLigne> pclClone() const override { return std::make_unique<CBoiteMarque>(*this); }
};

// A picture or a rule; a frame is of another kind.
inline CBoiteEnLigne* pclEnLigne(CBoite* box) { return BoxAs<CBoiteEnLigne>(box); }
inline const CBoiteEnLigne* pclEnLigne(const CBoite* box) { return BoxAs<CBoiteEnLigne>(box); }

}  // namespace kz
