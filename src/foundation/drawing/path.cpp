#include "foundation/drawing/path.h"

#include <utility>

namespace kz {

void CXChemin::AjouteCommande2(double x1, double y1, double x2, double y2) {
  AjouteCommande(PathCommand::kSegment);
  numbers_.insert(numbers_.end(), {x1, y1, x2, y2});
}

void CXChemin::AjoutePolygone4(const std::array<RealPoint, 4>& points) {
  AjouteCommande(PathCommand::kPolygon);
  AjouteReel(static_cast<double>(points.size()));
  for (const RealPoint& point : points) numbers_.insert(numbers_.end(), {point.x, point.y});
}

void CXChemin::AjouteRectangle(const CXRectangle& rectangle) {
  AjouteRectangleReel({static_cast<double>(rectangle.x), static_cast<double>(rectangle.y),
                       static_cast<double>(rectangle.width), static_cast<double>(rectangle.height)});
}

void CXChemin::AjouteRectangleReel(const RealRectangle& rectangle) {
  const double right = rectangle.right();
  const double bottom = rectangle.bottom();
  AjoutePolygone4({{{rectangle.x, rectangle.y}, {right, rectangle.y}, {right, bottom}, {rectangle.x, bottom}}});
}

void CXChemin::Transfere(CXChemin& other) {
  flag = other.flag;
  commands_ = std::exchange(other.commands_, {});
  numbers_ = std::exchange(other.numbers_, {});
}

void CXChemin::Vide() {
  commands_.clear();
  numbers_.clear();
}

}  // namespace kz
