/*
 * Saves a calculated cube to bytes and loads it back, checking that grid, cells, line attributes
 * and filter bytes survive and that unfit or damaged images are refused. The tests calculate
 * through the fixture, take an image with Save, alter the definition, the source or the bytes,
 * then call Load, which leaves its outcome in the fixture's engine, flags, loaded definition and
 * error. An image is written from the engine's current result, so a calculation has to come before
 * Save. Load judges the image against the definition as it stands at that moment.
 */
#include <gmock/gmock.h>

#include "tests/pivot/support/shown_grid.h"

namespace kz::cube_parts {
namespace {

class SavedCube : public GridTest {
 protected:
  CXTamponOctets Save(uint32_t flags) {
    CXTamponOctets image;
    engine_->Sauve(image, flags, *definition_);
    return image;
  }

  bool Load(std::span<const uint8_t> bytes) {
    // One test may load many times; clearing the shared error keeps an earlier failure from being
    // taken for this one's.
    error_.Efface();
    return engine_->bCharge(CXTamponOctets(bytes), nullptr, *definition_, loaded_definition_, flags_, &error_);
  }

  Ref<IDefinitionTCD> loaded_definition_;
  uint32_t flags_ = 0;
};

TEST_F(SavedCube, GivesTheSameGridWithoutTheSource) {
  const auto average = Measure(u"AMT", Aggregation::kAverage);
  const auto sum = Measure(u"AMT", Aggregation::kSum);
  Calculate({city_}, {year_, month_}, {sum, average});
  Grid()->piGetEnteteLignes()->Reduit(0, 0);
  Grid()->piGetEnteteLignes()->SetAttributLigne(1, 70);
  const CXTamponOctets image = Save(kCubeHasDefinition | kCubeHasCellStore);
  EXPECT_THAT(image.Bytes().first(16),
              testing::ElementsAre(0xCD, 0x24, 0x98, 0x33, 3, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0));
  // The measures swap places after the image is taken, so each loaded cell must land under its own
  // measure although the calculation had them in the other order.
  definition_->MeasureSet().SetMeasures({average, sum});
  const Lines expected = Table(Grid(kBothTotals));

  // The records, the month's state and the definition's cells go before the engine is made anew,
  // so that the expected table can come only from the image.
  source_ = {};
  month_->SupprimeEtat();
  definition_->VideCellules();
  Define({city_}, {year_, month_}, {average, sum});
  ASSERT_TRUE(Load(image.Bytes()));
  EXPECT_EQ(Table(Grid(kBothTotals)), expected);
  EXPECT_EQ(Grid()->piGetEnteteLignes()->nGetAttributLigne(1), 70);
  EXPECT_EQ(flags_, 3U);
  EXPECT_EQ(Save(3).Size(), image.Size());
  EXPECT_EQ(loaded_definition_->piGetAxe2()->nGetNbElements(), 2);
}

TEST_F(SavedCube, CellsAreFoundAfterALevelChangesDirection) {
  Calculate({}, {city_});
  // The direction changes after the calculation but before the save, and lookups must still reach
  // the right cells: Lyon is 5 + 20 = 25, Paris 10 + 7 + 0 = 17.
  city_->SetCroissant(false);
  ASSERT_TRUE(Load(Save(0).Bytes()));
  EXPECT_EQ(Cell({{u"city", Text(u"Lyon")}}), "25");
  EXPECT_EQ(Cell({{u"city", Text(u"Paris")}}), "17");
}

TEST_F(SavedCube, AnEmptyResultAndTheFirstVersionLoad) {
  Define({}, {city_});
  // Define makes an engine but calculates nothing, so there is no result to write and the image
  // has no bytes.
  EXPECT_EQ(Save(0).Size(), 0U);
  Calculate({}, {city_});
  const CXTamponOctets image = Save(0);
  std::vector<uint8_t> old(image.Bytes().begin(), image.Bytes().end());
  // Rebuilds the first version's form: byte 4 becomes 1 and bytes 8 to 11 go, which makes the
  // image four bytes shorter. Saving after the load must give the current form again.
  old[4] = 1;
  old.erase(old.begin() + 8, old.begin() + 12);
  ASSERT_TRUE(Load(old));
  EXPECT_EQ(Save(0), image);

  source_ = {};
  Calculate({}, {city_});
  ASSERT_TRUE(Load(Save(0).Bytes()));
  EXPECT_TRUE(engine_->Result()->bArbreVide());
}

TEST_F(SavedCube, KeepsTheBytesOfTheElementFilter) {
  struct Filter final : IFiltreElements {
    bool Accepts(const CXDateHeure&) override { return true; }
    void WriteState(CXTamponOctets& bytes) override { bytes.Affecte(std::array<uint8_t, 3>{7, 8, 9}); }
  } filter;
  Calculate({}, {city_});
  CXTamponOctets bytes;
  // An image saved before a filter is set holds no filter state, which the read reports as false.
  EXPECT_FALSE(engine_->bLitFiltreElements(Save(0), bytes));
  engine_->SetFiltreElements(&filter);
  const CXTamponOctets image = Save(kCubeHasDefinition);
  EXPECT_TRUE(engine_->bLitFiltreElements(image, bytes));
  EXPECT_THAT(bytes.Bytes(), testing::ElementsAre(7, 8, 9));
  EXPECT_TRUE(Load(image.Bytes()));
}

TEST_F(SavedCube, ACubeOfAnotherShapeDoesNotFit) {
  const auto sum = Measure(u"AMT", Aggregation::kSum);
  const struct {
    const char* name;
    uint32_t flags;
    ElementList columns, rows;
    MeasureList measures;
  } cases[] = {
      {"another element", 0, {product_}, {year_}, {sum}},
      {"fewer elements", 0, {}, {year_}, {sum}},
      {"another aggregation", 0, {city_}, {year_}, {Measure(u"AMT", Aggregation::kMinimum)}},
      {"exchanged axes", kCubeHasDefinition, {year_}, {city_}, {sum}},
  };
  for (const auto& c : cases) {
    // Each pass calculates anew, because the refused load of the pass before leaves the engine
    // without a result.
    Calculate({city_}, {year_});
    const CXTamponOctets image = Save(c.flags);
    Calculate(c.columns, c.rows, c.measures);
    EXPECT_FALSE(Load(image.Bytes())) << c.name;
    EXPECT_EQ(error_.Id(), ErrorId::kCubeDoesNotFit) << c.name;
    EXPECT_FALSE(engine_->Result()) << c.name;
  }
}

TEST_F(SavedCube, DamageIsRefusedOrLeavesAUsableResult) {
  Calculate({city_}, {year_});
  const CXTamponOctets image = Save(kCubeHasDefinition);
  // Covers each proper prefix, the empty one included; the full size is left out because nothing
  // is cut from it.
  for (size_t size = 0; size < image.Size(); ++size) {
    ASSERT_FALSE(Load(image.Bytes().first(size))) << size;
    ASSERT_EQ(error_.Id(), ErrorId::kBadCubeImage) << size;
  }

  Calculate({city_}, {year_});
  const CXTamponOctets whole = Save(kCubeHasCellStore);
  for (size_t at = 0; at < whole.Size(); ++at) {
    // 0x01 changes the lowest bit and 0x82 changes bits 7 and 1, so a byte 0x03 becomes 0x02 or
    // 0x81.
    for (const uint8_t flipped : {0x01, 0x82}) {
      CXTamponOctets damaged = whole;
      damaged.Bytes()[at] ^= flipped;
      // A changed byte may go unnoticed, so acceptance is allowed as long as a grid can still be
      // shown.
      if (Load(damaged.Bytes())) {
        EXPECT_NE(Table(Grid(kBothTotals)).front(), "no grid") << at;
      } else {
        EXPECT_THAT(error_.Id(), testing::AnyOf(ErrorId::kBadCubeImage, ErrorId::kCubeDoesNotFit)) << at;
      }
    }
  }
}

}  // namespace
}  // namespace kz::cube_parts
