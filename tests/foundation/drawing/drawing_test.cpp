#include <gmock/gmock.h>

#include "foundation/drawing/brush.h"
#include "foundation/drawing/fill.h"
#include "foundation/drawing/path.h"
#include "foundation/drawing/pen.h"

namespace kz {
namespace {

using testing::ElementsAre;

TEST(Rectangle, UnionHoldsBoth) {
  const struct {
    const char* name;
    CXRectangle a, b, expected;
  } cases[] = {
      {"overlapping", {0, 0, 10, 10}, {5, -5, 15, 5}, CXRectangle::At({0, -5}, {15, 15})},
      {"an empty one is the origin", {}, {20, 20, 25, 25}, {0, 0, 25, 25}},
      {"too wide", {INT32_MIN, 0, -1, 1}, {0, 0, INT32_MAX, 1}, CXRectangle::At({INT32_MIN, 0}, {INT32_MAX, 1})},
  };
  for (const auto& c : cases) EXPECT_EQ(CXRectangle::Union(c.a, c.b), c.expected) << c.name;
  EXPECT_FALSE(CXRectangle(3, 3, 3, 3).bEstVide());
}

TEST(Drawing, ReservedColorsAndWidths) {
  EXPECT_EQ(CXPinceau(kTransparentColor).nGetType(), BrushType::kNone);
  EXPECT_EQ(CXPinceau(kAutomaticColor).nGetType(), BrushType::kSolid);
  EXPECT_EQ(nCouleurOuBlanc(kAutomaticColor), kWhite);

  CXStylo pen(1, kBlack);
  pen.FixeEpaisseur(1.2);
  EXPECT_EQ(pen.width, 2);
  EXPECT_EQ(pen.exact_width, 1.2);

  const CXDescriptionRemplissage fill(kBlack, kOpaque);
  EXPECT_THAT(std::span(fill.transform.pLigne(0), 9), ElementsAre(1, 0, 0, 0, 1, 0, 0, 0, 1));
}

TEST(Path, CommandsCarryTheirNumbersThroughATransfer) {
  CXChemin source;
  source.AjouteRectangle(CXRectangle::At({10, 20}, {30, 40}));
  source.AjouteCommande2(1, 2, 3, 4);
  CXChemin path;
  path.AjouteCommande2(9, 9, 9, 9);
  path.Transfere(source);
  EXPECT_TRUE(source.empty());
  EXPECT_THAT(path.commands(), ElementsAre(PathCommand::kPolygon, PathCommand::kSegment));
  EXPECT_THAT(path.numbers(), ElementsAre(4, 10, 20, 40, 20, 40, 60, 10, 60, 1, 2, 3, 4));
}

}  // namespace
}  // namespace kz
