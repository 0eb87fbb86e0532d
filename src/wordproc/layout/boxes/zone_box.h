#pragma once

#include "wordproc/layout/boxes/frame_box.h"
#include "wordproc/layout/boxes/label_box.h"

namespace kz {

// The header, the body or the footer of a page.
class CBoiteZone final : public CBoite {
 public:
  static constexpr BoxKind kKind = BoxKind::kZone;

  explicit CBoiteZone(CBoite* page) : CBoite(page) {}

  BoxKind nGetType() const override { return kKind; }
  // Offers the children, and the pictures that lie in front of the text after all others.
  VisitAnswer nAccepte(IVisiteurBoites& visitor, bool backwards) const override;

  // Null when the zone is empty.
  CBoite* First() const { return children_.pclPremiere(); }
  CBoite* Last() const { return children_.Last(); }

  // Each appends a new box.
  CBoiteParagraphe& pclAjouteParagraphe() { return Append<CBoiteParagraphe>(this); }
  CBoiteImage& pclAjouteImage(const IPlacementImageDocx* placement);
  CBoiteMarque& pclAjouteMarque() { return Append<CBoiteMarque>(this); }
  CBoitePuce& pclAjoutePuce() { return Append<CBoitePuce>(this); }
  // Null, and nothing is appended, when no border and no shading would show.
  CBoiteCadre* pclAjouteCadre(const ParagraphBorders& borders, const IOmbrageDocx* shading);
  // Null for null.
  CBoiteCadre* pclAjouteCopieCadre(const CBoiteCadre* frame);

  // Cuts a paragraph box after an item, unless that is its last. Answers the box that follows then.
  CBoite* pclCoupeParagraphe(CBoite& box, int item);
  // Moves the boxes from `first` through `last`, or through the end when that is not met, to the end of another zone.
  void DeplaceBoites(CBoiteZone& target, CBoite* first, const CBoite* last);

 private:
  template <class Box, class Argument>
  Box& Append(const Argument& argument) {
    Adopt(std::make_unique<Box>(argument));
    return static_cast<Box&>(*Last());
  }
  void Adopt(std::unique_ptr<CBoite> box);

  CListeBoites children_;
};

}  // namespace kz
