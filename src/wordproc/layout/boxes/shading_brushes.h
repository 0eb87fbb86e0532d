#pragma once

#include "foundation/drawing/brush.h"
#include "foundation/drawing/path.h"

namespace kz {

class IDrawingSurface;
class IOmbrageDocx;

// A shading, ready to paint: a fill, and a pattern over it. At first neither paints anything.
struct ShadingBrushes {
  void Paint(IDrawingSurface& surface, const RealRectangle& area) const;

  CXPinceau fill{kNoColor};
  CXPinceau pattern{kNoColor};
};

// The shading may be null.
ShadingBrushes FondVersPinceau(const IOmbrageDocx* shading);

// `share` of the second colour in the first.
Color MelangeCouleurs(Color a, Color b, float share);
// The same, where a reserved colour counts as white.
Color MelangeCouleursOuBlanc(Color a, Color b, float share);

constexpr Color BlackIfAutomatic(Color color) { return color == kAutomaticColor ? kBlack : color; }

}  // namespace kz
