/*
 * Turns a document's shading into two brushes and paints them, the fill first and the pattern over
 * it. Percentage patterns become one even colour mixed in advance, stripes and crosses stay
 * hatched brushes, and a solid pattern keeps its own colour. Painting then depends on the brush
 * types and colours alone, so the shading is not needed any more.
 */
#include "wordproc/layout/boxes/shading_brushes.h"

#include <iterator>

#include "docx/properties/shading.h"
#include "wordproc/api/drawing_surface.h"
#include "wordproc/layout/boxes/pixels.h"

namespace kz {
namespace {

// From kHorzStripe on, and again from kThinHorzStripe on.
constexpr BrushPattern kHatches[] = {BrushPattern::kHorizontal, BrushPattern::kVertical, BrushPattern::kReverseDiagonal,
                                     BrushPattern::kDiagonal,   BrushPattern::kCross,    BrushPattern::kDiagonalCross};

// From kPct5 on.
constexpr float kShares[] = {0.05F, 0.10F, 0.12F, 0.15F, 0.20F, 0.25F, 0.30F, 0.35F, 0.37F, 0.40F, 0.45F, 0.50F,
                             0.55F, 0.60F, 0.62F, 0.65F, 0.70F, 0.75F, 0.80F, 0.85F, 0.87F, 0.90F, 0.95F};

constexpr size_t StepsFrom(ShadingPattern first, ShadingPattern pattern) {
  return static_cast<size_t>(pattern) - static_cast<size_t>(first);
}
// Keeps the table as long as the run of percentage patterns, since FondVersPinceau indexes it by
// the distance from kPct5 without another check.
static_assert(StepsFrom(ShadingPattern::kPct5, ShadingPattern::kPct95) + 1 == std::size(kShares));

}  // namespace

void ShadingBrushes::Paint(IDrawingSurface& surface, const RealRectangle& area) const {
  // An automatic fill colour paints nothing, but a pattern may still be painted without it.
  const bool fills = fill.nGetType() != BrushType::kNone && fill.color != kAutomaticColor;
  const bool has_pattern = pattern.nGetType() != BrushType::kNone;
  if (!fills && !has_pattern) return;

  CXChemin path;
  path.AjouteRectangleReel(area);
  if (fills) surface.FillPath({fill.color, kOpaque}, path);
  // A fill description has no hatches: stripes and crosses go to the surface as the brush that they are.
  if (pattern.nGetType() == BrushType::kPatterned) {
    // The area is rounded outwards to whole pixels here, so hatches may reach slightly beyond the
    // fill.
    surface.FillRectangle(pattern, RectangleEntier(area));
  } else if (has_pattern) {
    surface.FillPath({pattern.color, pattern.alpha}, path);
  }
}

ShadingBrushes FondVersPinceau(const IOmbrageDocx* shading) {
  using enum ShadingPattern;
  if (!shading) return {};

  // The fill keeps an automatic colour, which Paint leaves out, while an automatic pattern colour
  // turns black at once.
  ShadingBrushes brushes{CXPinceau(shading->vnGetFond()), CXPinceau(BlackIfAutomatic(shading->vnGetCouleur()))};
  CXPinceau& pattern = brushes.pattern;
  const ShadingPattern code = shading->vnGetMotif();
  if (code >= kHorzStripe && code <= kThinDiagCross) {
    // The thick and thin hatches share six entries: step 7 from kHorzStripe wraps to entry 1,
    // kVertical.
    pattern.type = BrushType::kPatterned;
    pattern.pattern = kHatches[StepsFrom(kHorzStripe, code) % std::size(kHatches)];
  } else if (code >= kPct5 && code <= kPct95) {
    pattern.color = MelangeCouleursOuBlanc(brushes.fill.color, pattern.color, kShares[StepsFrom(kPct5, code)]);
  } else if (code != kSolid) {
    // What is left has no pattern to show, so only the fill remains.
    pattern.type = BrushType::kNone;
  }
  return brushes;
}

Color MelangeCouleurs(Color a, Color b, float share) {
  constexpr int kWhole = 256;
  // The share becomes a whole number of 256ths and must lie from 0 to 1 for the result to fit a
  // byte. With 0.25 the weight is 64, and channels 255 and 0 give 255 * 192 / 256 = 191, rounded
  // down.
  const int weight = static_cast<int>(share * kWhole);
  const auto mix = [&](auto channel) {
    return static_cast<uint8_t>((channel(a) * (kWhole - weight) + channel(b) * weight) / kWhole);
  };
  return Rgb(mix(RedOf), mix(GreenOf), mix(BlueOf));
}

Color MelangeCouleursOuBlanc(Color a, Color b, float share) {
  return MelangeCouleurs(nCouleurOuBlanc(a), nCouleurOuBlanc(b), share);
}

}  // namespace kz
