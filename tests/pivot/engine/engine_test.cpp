/*
 * Checks the calculation engine on a source held in memory: which levels a result has, how filters
 * and collapses survive a change of axes, and what a failed run leaves behind. Define sets
 * columns, rows and measures, bCalcule builds the result, and Cell reads a figure from it. Result
 * levels come in the order rows, columns, pages, unless the source has a key to browse by. Filter
 * and collapse paths follow that order of levels, so ReordonneValeurs has to run between a change
 * of axes and the next calculation.
 */
#include "tests/pivot/support/memory_cube.h"
#include "tests/pivot/support/scripted_database.h"

namespace kz::cube_parts {
namespace {

class PivotEngine : public MemoryCubeTest {
 protected:
  // The item and the level index of each level of the result tree.
  std::u16string Levels() {
    // A failed run gives this word in place of the list, so one comparison covers both outcomes.
    if (!engine_->bCalcule(&error_)) return u"failed";
    std::u16string levels;
    for (const auto& element : engine_->Result()->Elements()) {
      levels += Format(u"%s%d ", element->pszGetRubrique(), element->LevelIndex());
    }
    return levels;
  }
};

TEST_F(PivotEngine, ItAddsTheLevelsThatItsReaderBrowsesBy) {
  definition_->Axis(AxisRole::kPages).SetElements({Element(dates_, DatePart::kYear), product_});
  Define({city_}, {year_, month_});
  // The year is on the pages and on the rows, but forms a single level.
  EXPECT_EQ(Levels(), u"D6 D3 CITY0 PROD0 ");
  source_.key = u"D";
  Define({city_}, {year_, month_});
  // Browsing by D needs the day, level 0, which is on no axis. The engine puts it in front, with
  // the month and the year after it.
  EXPECT_EQ(Levels(), u"D0 D3 D6 CITY0 PROD0 ");

  definition_->piGetAxe3()->Vide();
  const auto places = Dimension(u"SALES.CITY.\tOTHER.PROD.");
  source_.key = u"CITY";
  // CITY is on no axis here, yet it heads the tree because the source is browsed by it.
  Define({Element(places, 1)}, {year_});
  EXPECT_EQ(Levels(), u"CITY0 PROD1 D6 ");
  source_.key = u"PROD";
  // Both levels are on the columns, and the key puts PROD first against the order given.
  Define({Element(places, 0), Element(places, 1)}, {});
  EXPECT_EQ(Levels(), u"PROD1 CITY0 ");

  // The source is still browsed by PROD, which a definition with city_ alone cannot supply, so the
  // calculation fails although the setup keeps its one element.
  Define({city_}, {});
  EXPECT_EQ(engine_->Setup().elements.size(), 1u);
  EXPECT_EQ(Levels(), u"failed");
}

TEST_F(PivotEngine, FiltersAndCollapsesFollowAChangeOfAxes) {
  Define({product_}, {city_});
  ASSERT_EQ(Levels(), u"CITY0 PROD0 ");
  // The tree is CITY and then PROD, so the values in these paths come in that order.
  product_->AjouteFiltre(Path({Text(u"Lyon"), Text(u"B")}), engine_->Result()->Elements());
  product_->AjouteFiltre(Path({Text(u"Paris"), Text(u"A")}), engine_->Result()->Elements());
  bool state_empty = false;
  product_->bReduit(Path({Text(u"Paris"), {}}), engine_->Result()->Elements(), state_empty);

  definition_->piGetAxe2()->InsereElement(*year_, 0);
  // The year now stands before the city, so the stored paths have to gain an open first place.
  // Without this step Lyon would stand where a year is expected.
  engine_->ReordonneValeurs(*definition_);
  Define({product_}, {year_, city_});
  ASSERT_EQ(Levels(), u"D6 CITY0 PROD0 ");
  // The whole sum is 42. The filters take out 5 for Lyon and B and 10 for Paris and A, which
  // leaves 27.
  EXPECT_EQ(Cell(), "27");
  EXPECT_TRUE(product_->bEstReduit(Path({Text(u"2024"), Text(u"Paris"), Text(u"A")}), engine_->Result()->Elements()));
}

// A reader is chosen by the levels and the measures, but the values kept are keyed by the levels alone.
TEST_F(PivotEngine, ValuesFollowTheLevelsOfTheNextDefinitionWhateverItsMeasures) {
  // The copy is made before source_ gets its own key, so the two sources differ in what they are
  // browsed by. The lambda below chooses between them by whether the setup has measures.
  MemorySource by_product = source_;
  by_product.key = u"PROD";
  source_.key = u"CITY";
  const auto by_product_with_measures = [&](const CubeSetup& setup, ElementSpan) -> Ref<CLecteurTableFait> {
    return MakeRef<MemoryReader>(setup.measures.empty() ? source_ : by_product, setup);
  };
  Define({product_}, {city_}, {});
  engine_ = MakeRef<CMoteurTCD>(CubeSetup{.source = definition_->pszGetSource()}, by_product_with_measures);
  engine_->TakeDefinition(*definition_, BindMode::kLenient);
  ASSERT_EQ(Levels(), u"CITY0 PROD0 ");
  product_->AjouteFiltre(Path({Text(u"Lyon"), Text(u"B")}), engine_->Result()->Elements());

  definition_->MeasureSet().SetMeasures({Measure(u"AMT", Aggregation::kSum)});
  engine_->ReordonneValeurs(*definition_);
  Define({product_}, {city_});
  ASSERT_EQ(Levels(), u"CITY0 PROD0 ");
  // Lyon has 20 for A and 5 for B, so 20 shows that the filter still meets B in Lyon after the
  // measures came in.
  EXPECT_EQ(Cell({{u"city", Text(u"Lyon")}}), "20");
}

TEST_F(PivotEngine, ItsElementsAreInCalculationOnlyWhileItRuns) {
  std::vector<bool> seen;
  const auto watching = [&](const CubeSetup& setup, ElementSpan) -> Ref<CLecteurTableFait> {
    // The engine asks for its reader in the middle of a run, which is the moment to look at the
    // flags.
    seen.push_back(city_->InCalculation() && year_->InCalculation());
    return MakeRef<MemoryReader>(source_, setup);
  };
  source_.key = u"D";
  Define({city_}, {year_});
  engine_ = MakeRef<CMoteurTCD>(CubeSetup{.source = definition_->pszGetSource()}, watching);
  engine_->TakeDefinition(*definition_, BindMode::kLenient);
  // Anything recorded during the setup is dropped, so the three entries checked below belong to
  // the calculation, the recalculation and the failing run.
  seen.clear();
  ASSERT_TRUE(engine_->bCalcule(&error_));
  ASSERT_TRUE(engine_->bRecalculeDepuis(nullptr, &error_));
  source_.failing_record = 1;
  EXPECT_FALSE(engine_->bCalcule(&error_));
  EXPECT_EQ(seen, (std::vector<bool>{true, true, true}));
  // The run that failed must have cleared the flags as well.
  EXPECT_FALSE(city_->InCalculation() || year_->InCalculation());
}

TEST_F(PivotEngine, TheHostsFileCheckStopsItsCreation) {
  ScriptedDatabase database;
  // The error is already waiting in the database. An ordinary file is accepted in spite of it,
  // while a query file makes the creation fail with it.
  database.last_error.SetErreur(ErrorId::kCalculationCancelled);
  EXPECT_TRUE(definition_->piCreeMoteur(&database, nullptr, nullptr, BindMode::kLenient, &error_));
  database.file_kind = kFileKindQuery;
  EXPECT_FALSE(definition_->piCreeMoteur(&database, nullptr, nullptr, BindMode::kLenient, &error_));
  EXPECT_EQ(error_.Id(), ErrorId::kCalculationCancelled);
  EXPECT_EQ(error_.Level(), ErrorLevel::kError);
}

TEST_F(PivotEngine, AResultOutlivesALevelOfIts) {
  Define({city_}, {year_, month_});
  ASSERT_TRUE(engine_->bCalcule(&error_));
  engine_->SupprimeNiveauProcedure(month_.get());
  city_->SetCroissant(false);
  // The result was calculated before the month was removed and the city's order reversed, and the
  // figure is still found by the names of the levels.
  EXPECT_EQ(Cell({{u"year", Text(u"2024")}, {u"city", Text(u"Lyon")}}), "5");
  EXPECT_FALSE(engine_->piAjouteNiveauProcedure(*month_, nullptr));
}

TEST_F(PivotEngine, ASourceThatIsNoQueryIsItsOwnRequest) {
  struct Texts final : IRecepteurTextes {
    bool Receive(TextView text) override {
      received.emplace_back(text);
      return true;
    }
    std::vector<std::u16string> received;
  } texts;
  Define({}, {});
  engine_->EnumereRequetes(texts);
  Define({city_}, {});
  engine_->EnumereRequetes(texts);
  // Two enumerations give one text: the definition without elements adds none, and the one with
  // the city gives the name of its source.
  EXPECT_EQ(texts.received, std::vector<std::u16string>{u"SALES"});
}

}  // namespace
}  // namespace kz::cube_parts
