/*
 * Provides a fixture that runs a cube engine over a handful of records held in memory. Define
 * fills the definition and makes an engine whose factory creates a MemoryReader on the fixture's
 * source; Position and Cell then address the engine's result by element name. A test may replace
 * the records or adjust the elements before it calculates. Define has to run before Position or
 * Cell, since the engine reference starts out empty.
 */
#pragma once

#include <string>
#include <utility>

#include "pivot/engine/engine.h"
#include "tests/pivot/support/cube_parts.h"
#include "tests/pivot/support/memory_reader.h"

namespace kz::cube_parts {

// The keys must equal the item names used in the dimension descriptions and measures, because the
// reader looks them up with at(), which throws for a missing one.
inline Record Sale(std::u16string_view date, std::u16string_view city, std::u16string_view product, int32_t amount) {
  return {{u"D", Date(date)}, {u"CITY", Text(city)}, {u"PROD", Text(product)}, {u"AMT", CXValeur(amount)}};
}

// A definition and five sales in memory. The elements are named "year", "month", "city" and "product".
class MemoryCubeTest : public ValueTest {
 protected:
  using Coordinates = std::vector<std::pair<std::u16string, CXValeur>>;

  MemoryCubeTest() {
    definition_->SetSource(u"SALES");
    year_->SetTexte(u"year");
    month_->SetTexte(u"month");
    city_->SetTexte(u"city");
    product_->SetTexte(u"product");
  }

  // Makes engine_ anew.
  void Define(ElementList columns, ElementList rows, MeasureList measures = {Measure(u"AMT", Aggregation::kSum)}) {
    definition_->Axis(AxisRole::kColumns).SetElements(std::move(columns));
    definition_->Axis(AxisRole::kRows).SetElements(std::move(rows));
    definition_->MeasureSet().SetMeasures(std::move(measures));
    // The definition is filled before the engine takes it. The factory captures the fixture and
    // the reader refers to source_ without copying it, so records changed before a read are the
    // ones read.
    engine_ = MakeRef<CMoteurTCD>(CubeSetup{.source = definition_->pszGetSource()},
                                  [this](const CubeSetup& setup, ElementSpan) -> Ref<CLecteurTableFait> {
                                    return MakeRef<MemoryReader>(source_, setup);
                                  });
    engine_->TakeDefinition(*definition_, BindMode::kLenient);
  }

  Ref<ITcdPosition> Position(const Coordinates& coordinates) {
    const auto position = engine_->piNouvellePosition(&names_);
    for (const auto& [name, value] : coordinates) position->FixeEntree(name, &value, false);
    return position;
  }

  std::string Cell(const Coordinates& coordinates = {}, int measure = 0) {
    // The position is a temporary that lasts until the full expression ends, by which time Shown
    // has already made its own string. A cell that does not exist gives "none".
    return Shown(engine_->pclValeurCellule(*Position(coordinates), names_, measure));
  }

  // Small enough to add up by hand: 42 in all, 22 for 2024 and 20 for 2025, 30 for product A and
  // 12 for B. January 2024 has two sales, 10 + 5 = 15, and May only a zero amount.
  MemorySource source_{{Sale(u"20240115", u"Paris", u"A", 10), Sale(u"20240115", u"Lyon", u"B", 5),
                        Sale(u"20240316", u"Paris", u"B", 7), Sale(u"20240520", u"Paris", u"A", 0),
                        Sale(u"20250102", u"Lyon", u"A", 20)}};
  // Declared before year_ and month_, whose initialisers use it; members are initialised in the
  // order of declaration.
  Ref<CDimensionTCD> dates_ = Dimension(u"SALES.D:14.");
  Ref<CElementAxeTCD> year_ = Element(dates_, DatePart::kYear);
  Ref<CElementAxeTCD> month_ = Element(dates_, DatePart::kMonth);
  Ref<CElementAxeTCD> city_ = Element(Dimension(u"SALES.CITY."));
  Ref<CElementAxeTCD> product_ = Element(Dimension(u"SALES.PROD."));
  Ref<CDefinitionTCD> definition_ = MakeRef<CDefinitionTCD>();
  Ref<CMoteurTCD> engine_;
  Procedures procedures_;
  ElementTexts names_;
  CXError error_;
};

}  // namespace kz::cube_parts
