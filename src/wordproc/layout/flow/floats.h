#pragma once

#include <vector>

#include "docx/pictures/placement.h"
#include "foundation/drawing/path.h"
#include "wordproc/layout/boxes/pixels.h"

namespace kz {

class CBoiteImage;
struct CEtatMiseEnPage;

// The wrap areas of the floating pictures of the current page, sorted by y and then x. Text keeps out of them.
class CObjetsFlottants {
 public:
  explicit CObjetsFlottants(CEtatMiseEnPage& state) : state_(state) {}

  // Where a picture goes at the pen, or by its base, alignment and offset when it floats, and the area that text keeps
  // out of. An inline picture's area is its rectangle.
  void PlaceImage(const IPlacementImageDocx& placement, SRectangleReel& rectangle, SRectangleReel& wrap) const;
  // Places a floating picture box and records its area.
  void AjouteImage(CBoiteImage& box);

  // Whether the rectangle ends within the right limit and overlaps no area.
  bool bTient(const SRectangleReel& area) const;
  bool bPremierEnCollision(const SRectangleReel& area, int& index) const;
  // A place on the same line, right of the areas or below them, where a rectangle of that size fits. `edge` gets the
  // right edge of the segment that it was tried in.
  bool bChercheEspace(const SRectangleReel& area, RealPoint& edge, RealPoint& position) const;
  // The right edge of the line segment at the pen.
  double dBordSegment(RealPoint pen) const;
  // Adds the areas that overlap the rectangle to the path.
  void ContourFlottants(const SRectangleReel& area, CXChemin& path) const;

  // An area equal in x and y to one already there is not added.
  void Ajoute(const SRectangleReel& area);
  const SRectangleReel* pRectangle(int index) const;
  int nCompte() const { return static_cast<int>(areas_.size()); }
  void Vide() { areas_.clear(); }

 private:
  CEtatMiseEnPage& state_;
  std::vector<SRectangleReel> areas_;
};

}  // namespace kz
