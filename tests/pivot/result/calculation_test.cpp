/*
 * Calculates cubes over sales held in memory and compares their figures with numbers worked out by
 * hand or straight from the records. A test sets up source_, lets Define build the definition and
 * the engine, runs bCalcule or bRecalculeDepuis and reads figures through Cell. Records changed
 * between two runs show only after the next successful run, and for a refresh only from its start
 * on. Procedures must be bound with bLieProcedures before the calculation that calls them. The
 * fixture also supplies random sales from a fixed seed and a log of the progress reports.
 */
#include <algorithm>
#include <random>
#include <string>
#include <tuple>

#include "tests/pivot/support/memory_cube.h"
#include "tests/support/fake_clock.h"

namespace kz::cube_parts {
namespace {

using enum Aggregation;

class ProgressLog final : public IRecepteurProgression {
 public:
  // Returning false cancels the calculation; the percentage is logged even then.
  bool Report(double percentage) override {
    reports.push_back(percentage);
    return !cancels;
  }
  std::vector<double> reports;
  bool cancels = false;
};

class PivotCalculation : public MemoryCubeTest {
 protected:
  // Expected gives its six figures in this order, and ExpectEveryCellAndTotal numbers the measures
  // by it, so the three must change together.
  static MeasureList AllMeasures() {
    return {Measure(u"AMT", kSum),     Measure(u"", kCount),      Measure(u"AMT", kAverageOfValues),
            Measure(u"AMT", kMinimum), Measure(u"AMT", kMaximum), Measure(u"AMT", kCountValues)};
  }

  // Over two years; some cities and some amounts are null.
  void AddRandomSales(int count, int first_year) {
    const auto pick = [&](int choices) { return static_cast<int>(random_() % choices); };
    while (count-- > 0) {
      Record sale = Sale(Format(u"%d%02d%02d", first_year + pick(2), 1 + pick(3), 1 + pick(4)),
                         Format(u"city%d", pick(3)), u"A", pick(9) - 4);
      if (pick(6) == 0) sale[u"CITY"] = CXValeur::Null(ValueType::kText);
      if (pick(3) == 0) sale[u"AMT"] = NullInteger();
      source_.records.push_back(sale);
    }
  }

  // The figures of AllMeasures, straight from the records.
  std::vector<std::string> Expected(const Coordinates& cell) const {
    const auto is_in_cell = [&](const Record& record) {
      return std::ranges::all_of(cell, [&](const auto& coordinate) {
        const std::string value = Shown(&record.at(coordinate.first == u"city" ? u"CITY" : u"D"));
        // A year or month key is a prefix of the day's text: 20240115 lies in 2024 and in 202401.
        // Without coordinates there is nothing to fail, so the grand total takes in every record.
        return value.starts_with(Shown(&coordinate.second));
      });
    };
    int rows = 0, sum = 0;
    std::vector<int> amounts;
    for (const Record& record : source_.records) {
      if (!is_in_cell(record)) continue;
      ++rows;
      if (!record.at(u"AMT").IsNull()) sum += amounts.emplace_back(record.at(u"AMT").nEnEntier());
    }
    // No row at all shows as none. Rows with only null amounts still count as rows, but their sum,
    // average and extremes are null and their count of values is 0.
    if (rows == 0) return std::vector<std::string>(6, "none");
    if (amounts.empty()) return {"null", std::to_string(rows), "null", "null", "null", "0"};
    const CXValeur average(static_cast<double>(sum) / amounts.size());
    return {std::to_string(sum),
            std::to_string(rows),
            Shown(&average),
            std::to_string(std::ranges::min(amounts)),
            std::to_string(std::ranges::max(amounts)),
            std::to_string(amounts.size())};
  }

  // An empty choice leaves the coordinate out and so asks for a total. Some combinations
  // contradict themselves, such as year 2023 with month 202402, and there all six figures must be
  // none.
  void ExpectEveryCellAndTotal() {
    using Choices = std::vector<std::optional<CXValeur>>;
    for (const auto& year : Choices{{}, Text(u"2023"), Text(u"2024"), Text(u"2025")}) {
      for (const auto& month : Choices{{}, Text(u"202301"), Text(u"202402"), Text(u"202403"), Text(u"202503")}) {
        for (const auto& city : Choices{{}, Text(u"city0"), Text(u"city2"), CXValeur::Null(ValueType::kText)}) {
          Coordinates cell;
          if (year) cell.emplace_back(u"year", *year);
          if (month) cell.emplace_back(u"month", *month);
          if (city) cell.emplace_back(u"city", *city);
          std::vector<std::string> figures;
          for (int measure = 0; measure < 6; ++measure) figures.push_back(Cell(cell, measure));
          ASSERT_EQ(figures, Expected(cell))
              << Shown(year ? &*year : nullptr) << " " << Shown(month ? &*month : nullptr) << " "
              << Shown(city ? &*city : nullptr);
        }
      }
    }
  }

  std::mt19937 random_{5};
  ProgressLog progress_;
};

TEST_F(PivotCalculation, EveryCellAndTotalIsRightWhateverTheOrderOfTheRowsAndAfterARefresh) {
  for (const int variant : {0, 1, 2, 3}) {
    SCOPED_TRACE(variant);
    // The assignment also empties the records, so each variant starts with 60 new sales. Variants
    // 1 and 3 are unsorted, and 2 and 3 have D as their key.
    source_ = {.unsorted = variant % 2 == 1, .key = variant >= 2 ? u"D" : u""};
    city_->SetCroissant(variant != 1 && variant != 2);
    AddRandomSales(60, 2023);
    Define({city_}, {year_, month_}, AllMeasures());
    ASSERT_TRUE(engine_->bCalcule(&error_));
    ExpectEveryCellAndTotal();

    // The comparison is one of texts: 20240301 comes after 202403, 20240204 before it. Only
    // records from the refresh's start on are replaced, so the kept part and the part read again
    // must together match all the records.
    std::erase_if(source_.records, [](const Record& record) { return Shown(&record.at(u"D")) >= "202403"; });
    AddRandomSales(20, 2025);
    const CXValeur start = Text(u"202403");
    ASSERT_TRUE(engine_->bRecalculeDepuis(&start, &error_));
    ExpectEveryCellAndTotal();
  }
}

// Reals add up to figures that depend on their order: a total adds its cells in the order of the keys that it totals,
// whichever axis the keys lie on and in whatever order the rows come.
TEST_F(PivotCalculation, ATotalAddsItsCellsInTheOrderOfTheKeys) {
  for (const bool years_on_rows : {true, false}) {
    for (const bool unsorted : {false, true}) {
      SCOPED_TRACE(std::to_string(years_on_rows) + std::to_string(unsorted));
      source_ = {.unsorted = unsorted, .key = unsorted ? u"D" : u""};
      // In the order of these records Lyon would give -1e16 + 1e16 + 1 = 1, so the expected 0
      // tells the two orders apart. Doubles just above 1e16 lie 2 apart, which is why a 1 can get
      // lost.
      for (const auto& [date, city, amount] : {std::tuple{u"20250115", u"Lyon", -1e16},
                                               {u"20240115", u"Lyon", 1e16},
                                               {u"20240115", u"Paris", 5.0},
                                               {u"20230115", u"Lyon", 1.0},
                                               {u"20250220", u"Paris", 2.0}}) {
        source_.records.push_back({{u"D", Date(date)}, {u"CITY", Text(city)}, {u"AMT", CXValeur(amount)}});
      }
      if (years_on_rows) {
        Define({city_}, {year_, month_});
      } else {
        Define({year_, month_}, {city_});
      }
      ASSERT_TRUE(engine_->bCalcule(&error_));
      // From 2023 on, 1 + 1e16 loses the 1; the other way, -1e16 + 1e16 would lose nothing.
      EXPECT_EQ(Cell({{u"city", Text(u"Lyon")}}), "0");
      EXPECT_EQ(Cell({{u"city", Text(u"Paris")}}), "7");
    }
  }
}

TEST_F(PivotCalculation, ARefreshReadsAgainFromTheLastPeriodOnly) {
  Define({city_}, {year_});
  ASSERT_TRUE(engine_->bCalcule(&error_));
  // This change lies before the start of the refresh, so 2024 stays at 22. The last year gains 3
  // and 4 on its 20, and 22 + 27 makes 49.
  source_.records[0][u"AMT"] = CXValeur(99);
  source_.records.push_back(Sale(u"20250102", u"Paris", u"A", 3));
  source_.records.push_back(Sale(u"20250201", u"Lyon", u"B", 4));
  ASSERT_TRUE(engine_->bRecalculeDepuis(nullptr, &error_));
  EXPECT_EQ(Cell({{u"year", Text(u"2024")}}), "22");
  EXPECT_EQ(Cell({{u"year", Text(u"2025")}, {u"city", Text(u"Lyon")}}), "24");
  EXPECT_EQ(Cell(), "49");

  // Nothing can be kept for a measure that is now aggregated in another way.
  definition_->piGetListeMesures()->piGetMesure(0)->pclAgregation()->SetCode(kAverage);
  EXPECT_EQ(Cell(), "none");
  // With no figures kept, even a refresh without a start reads from the first record: the two that
  // are left hold 99 and 5, and their average is 52.
  source_.records.resize(2);
  ASSERT_TRUE(engine_->bRecalculeDepuis(nullptr, &error_));
  EXPECT_EQ(Cell(), "52");
}

TEST_F(PivotCalculation, AFailureKeepsThePreviousResult) {
  Define({city_}, {year_});
  ASSERT_TRUE(engine_->bCalcule(&error_));
  // The sale of 100 is in the source from here on, yet the total stays 42 through the failed and
  // cancelled runs. It becomes 142 only when a run succeeds.
  source_.records.push_back(Sale(u"20260101", u"Nice", u"A", 100));
  source_.unsorted = true;

  source_.failing_record = 5;
  EXPECT_FALSE(engine_->bCalcule(nullptr));
  EXPECT_FALSE(engine_->bRecalculeDepuis(nullptr, &error_));
  EXPECT_EQ(error_.Id(), ErrorId::kUnknownSource);
  source_.failing_record = SIZE_MAX;

  progress_.cancels = true;
  engine_->SetProgression(&progress_);
  EXPECT_FALSE(engine_->bCalcule(&error_));
  EXPECT_EQ(error_.Id(), ErrorId::kCalculationCancelled);
  EXPECT_EQ(Cell(), "42");

  // The error that the caller still holds is not taken for a new one.
  progress_.cancels = false;
  EXPECT_TRUE(engine_->bCalcule(&error_));
  EXPECT_EQ(Cell(), "142");
}

TEST_F(PivotCalculation, WhatCannotBeCalculatedOrRefreshed) {
  // The engine's call has returned before this body runs, so the id read here is the one that the
  // call left.
  const auto failure = [&](bool succeeded) { return succeeded ? ErrorId::kNone : error_.Id(); };
  Define({}, {});
  EXPECT_EQ(failure(engine_->bResultatSurBase(&error_)), ErrorId::kNotCalculated);
  EXPECT_EQ(failure(engine_->bCalcule(&error_)), ErrorId::kNoAxisElement);

  Define({city_}, {});
  ASSERT_TRUE(engine_->bCalcule(&error_) && engine_->bResultatSurBase(&error_));
  EXPECT_EQ(Cell({}, 1), "none");
  EXPECT_EQ(failure(engine_->bRecalculeDepuis(nullptr, &error_)), ErrorId::kNotADateDimension);
  EXPECT_EQ(error_.Detail(), u"city");

  source_.records.clear();
  ASSERT_TRUE(engine_->bCalcule(&error_));
  EXPECT_EQ(Cell(), "none");
  // A calculation without records succeeds but leaves no result to build on, so a refresh fails as
  // if none had been made.
  EXPECT_FALSE(engine_->bResultatSurBase(nullptr));
  EXPECT_EQ(failure(engine_->bRecalculeDepuis(nullptr, &error_)), ErrorId::kNotCalculated);
}

TEST_F(PivotCalculation, RowsAreLeftOutByTheLimitAndByEachFilter) {
  struct Filters final : IFiltreLignes, IFiltreElements {
    IAppelProcedure* CallObject() override { return call.get(); }
    // A rejection and a failed call both answer false, but only the failed call makes the whole
    // calculation fail.
    bool Accepts(int argument_count, CXError* error) override {
      CXValeur verdict;
      return call->Call(argument_count, verdict, error) && verdict.nEnEntier();
    }
    bool Accepts(const CXDateHeure& date) override { return date.Month() == 1; }
    void WriteState(CXTamponOctets&) override {}
    Ref<IAppelProcedure> call;
  } filters;
  const auto total = [&] { return engine_->bCalcule(&error_) ? Cell() : "failed"; };
  source_.key = u"D";
  Define({city_}, {year_});

  // Each limit or filter is taken away before the next is tried, so each total compares with the
  // full 42. January sales alone make 35, and leaving out Lyon takes off 25.
  engine_->SetLimiteLignes(2);
  EXPECT_EQ(total(), "15");
  engine_->SetLimiteLignes(kNoRowLimit);

  engine_->SetFiltreElements(&filters);
  EXPECT_EQ(total(), "35");
  engine_->SetFiltreElements(nullptr);

  city_->AjouteFiltre(Path({{}, {}, Text(u"Lyon")}), engine_->Result()->Elements());
  EXPECT_EQ(total(), "17");
  city_->VideFiltre();

  // With no procedure to call, the row filter lets every row through. The items are passed in the
  // order of their lines, so SALES.PROD is argument 1.
  engine_->SetFiltreLignes(&filters);
  engine_->SetRubriquesFiltre(u"SALES.CITY\r\nSALES.PROD\r\n\r\nSALES.NOPE");
  EXPECT_EQ(total(), "42");
  procedures_.bodies[u"IsA"] = [](const auto& arguments) { return CXValeur(Shown(&arguments.at(1)) == "A"); };
  filters.call = procedures_.Find(u"IsA", nullptr);
  EXPECT_EQ(total(), "30");
  procedures_.bodies[u"Fails"] = [](const auto&) { return std::nullopt; };
  filters.call = procedures_.Find(u"Fails", nullptr);
  EXPECT_EQ(total(), "failed");
}

TEST_F(PivotCalculation, ProceduresGiveKeysValuesAndAggregates) {
  procedures_.bodies[u"Parity"] = [](const auto& arguments) { return CXValeur(arguments[0].nEnEntier() % 2); };
  // Each call adds 1000, so the thousands count the calls. Product 0 folds three amounts that add
  // up to 30 and gives 3030; product 1 folds two that add up to 12 and gives 2012. The total folds
  // these two cells and not the amounts again: 3030 + 2012 + 2000 = 7042.
  procedures_.bodies[u"Fold"] = [](const auto& arguments) {
    return CXValeur(arguments[0].nEnEntier() + arguments[1].nEnEntier() + 1000);
  };
  const auto odd_count = Measure(u"", kSum), folded = Measure(u"AMT", kProcedure);
  for (CParamProcTCD* procedure : {product_->pclGetProcedureValeur(), odd_count->pclBlocSource()}) {
    procedure->SetNom(u"Parity");
    procedure->piAjouteParametre()->bSetTexte(u"SALES.AMT");
  }
  folded->pclAgregation()->pclProcedure()->SetNom(u"Fold");
  source_.unsorted = true;
  Define({product_}, {}, {odd_count, folded});
  ASSERT_TRUE(engine_->bLieProcedures(&procedures_, &error_) && engine_->bCalcule(&error_));
  EXPECT_EQ(Cell(), "2");
  EXPECT_EQ(Cell({{u"product", CXValeur(0)}}, 1), "3030");
  EXPECT_EQ(Cell({}, 1), "7042");

  // This one gives 1000 for a small second argument and fails from 1000 on, so it can succeed at
  // first and fail once its own result comes back to it.
  procedures_.bodies[u"Fold"] = [](const auto& arguments) {
    return arguments[1].nEnEntier() < 1000 ? std::optional(CXValeur(1000)) : std::nullopt;
  };
  EXPECT_FALSE(engine_->bLieProcedures(&procedures_, &error_) && engine_->bCalcule(&error_));
  EXPECT_EQ(error_.Id(), ErrorId::kInvalidValue);
}

// The value procedure gives the item's value, from which a date part cuts its own key.
TEST_F(PivotCalculation, AValueProcedureOnADateGivesTheDayThatItsPartsAreCutFrom) {
  // Only the sale of 20240520 moves, to 2026. Its amount is 0, so 2024 still shows 22, and 2026
  // shows 0 where a year without rows would show none.
  procedures_.bodies[u"Later"] = [](const auto& arguments) {
    return Date(Shown(&arguments.at(0)) == "20240520" ? u"20260101" : TextOf(arguments.at(0)));
  };
  year_->pclGetProcedureValeur()->SetNom(u"Later");
  year_->pclGetProcedureValeur()->piAjouteParametre()->bSetTexte(u"SALES.D");
  Define({}, {year_});
  ASSERT_TRUE(engine_->bLieProcedures(&procedures_, &error_) && engine_->bCalcule(&error_));
  EXPECT_EQ(Cell({{u"year", Text(u"2024")}}), "22");
  EXPECT_EQ(Cell({{u"year", Text(u"2026")}}), "0");
  EXPECT_EQ(Cell({{u"year", Text(u"2025")}}), "20");
}

TEST_F(PivotCalculation, ProgressFollowsTheDrivingValueAndNeverGoesBack) {
  FakeClock clock({2024, 1, 1});
  source_ = {.unsorted = true, .key = u"D"};
  for (const auto date : {u"20240101", u"20240103", u"20240106", u"20240104", u"20240111"}) {
    source_.records.push_back(Sale(date, u"Paris", u"A", 1));
  }
  Define({}, {year_});
  engine_->SetProgression(&progress_);
  const auto reports = [&](uint64_t milliseconds_per_row) {
    clock.AdvanceOnEachTickCount(milliseconds_per_row);
    EXPECT_TRUE(engine_->bCalcule(&error_));
    return std::exchange(progress_.reports, {});
  };
  // The dates span ten days: the 3rd is at 20 percent and the 6th at 50. The 4th would be at 30
  // but stays at 50, and the 11th is held at 99.
  EXPECT_EQ(reports(100), (std::vector<double>{20, 50, 50, 99}));
  // With less time passing per row, only the second and the fifth row report.
  EXPECT_EQ(reports(40), (std::vector<double>{20, 99}));
  source_.unsorted = false;
  // Over a sorted source the reports do not follow the dates.
  EXPECT_EQ(reports(40), (std::vector<double>{1, 1}));
}

}  // namespace
}  // namespace kz::cube_parts
