#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/drawing/geometry.h"

namespace kz {

enum class PathCommand : uint32_t {
  kSegment = 2,  // takes x1, y1, x2, y2
  kPolygon = 6,  // takes the number of points, then x and y of each
};

// A drawing path: commands, and the numbers that they consume in order.
class CXChemin {
 public:
  void AjouteCommande(PathCommand command) { commands_.push_back(command); }
  void AjouteReel(double number) { numbers_.push_back(number); }

  // Appends a segment.
  void AjouteCommande2(double x1, double y1, double x2, double y2);
  // Each appends a closed polygon of four points.
  void AjoutePolygone4(const std::array<RealPoint, 4>& points);
  void AjouteRectangle(const CXRectangle& rectangle);
  void AjouteRectangleReel(const RealRectangle& rectangle);

  void Copie(const CXChemin& other) { *this = other; }
  // Takes the other's content and leaves it empty.
  void Transfere(CXChemin& other);
  void Vide();

  bool empty() const { return commands_.empty(); }
  std::span<const PathCommand> commands() const { return commands_; }
  std::span<const double> numbers() const { return numbers_; }

  // Goes with the content; the host gives it its meaning.
  uint32_t flag = 0;

 private:
  std::vector<PathCommand> commands_;
  std::vector<double> numbers_;
};

}  // namespace kz
