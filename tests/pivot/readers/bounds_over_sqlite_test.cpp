#include <functional>
#include <limits>

#include "pivot/engine/engine.h"
#include "pivot/readers/query_reader.h"
#include "tests/pivot/support/cube_parts.h"
#include "tests/pivot/support/other_kinds_database.h"
#include "tests/pivot/support/sales_database.h"

namespace kz::cube_parts {
namespace {

using enum Aggregation;

// Sales whose items are of every kind that a bound compares: a date, a date-time, a text in either order and a number.
// Each column is a key, so that any of them can drive the file reader.
class ReaderBounds : public ValueTest {
 protected:
  struct Bounds {
    std::optional<CXValeur> lower;
    std::optional<CXValeur> upper;
  };

  Ref<CElementAxeTCD> Level(TextView item, const Bounds& bounds = {}) {
    const auto dimension = MakeRef<CDimensionTCD>();
    EXPECT_TRUE(dimension->bAnalyseDescription(Format(u"SALES.%s.", item), host(), &error_));
    const Ref<CElementAxeTCD> element = dimension->piCreeElementAxe(0)->pclGetElement();
    element->SetTexte(item);
    if (bounds.lower) element->Level()->lower_bound = *bounds.lower;
    if (bounds.upper) element->Level()->upper_bound = *bounds.upper;
    return element;
  }

  // The years of D.
  Ref<CElementAxeTCD> Year() {
    const auto dimension = MakeRef<CDimensionTCD>();
    EXPECT_TRUE(dimension->bAnalyseDescription(u"SALES.D.", host(), &error_));
    return dimension->piCreeElementAxeDate(DatePart::kYear)->pclGetElement();
  }

  Ref<CDefinitionTCD> Definition(ElementList rows) {
    const auto definition = MakeRef<CDefinitionTCD>();
    definition->SetSource(u"SALES");
    definition->Axis(AxisRole::kRows).SetElements(std::move(rows));
    definition->MeasureSet().SetMeasures({Measure(u"AMT", kSum)});
    return definition;
  }

  // The engine that a host gets; with `by_query`, one that reads through a statement whatever the levels.
  Ref<CMoteurTCD> Engine(const CDefinitionTCD& definition, bool by_query) {
    ReaderChoice choice = ChooseReader;
    if (by_query) {
      choice = [](const CubeSetup& setup, ElementSpan) -> Ref<CLecteurTableFait> {
        return MakeRef<CLecteurTableFaitRequete>(*setup.database, setup);
      };
    }
    const auto engine = MakeRef<CMoteurTCD>(CubeSetup{host(), nullptr, nullptr, CXTexte(u"SALES")}, choice);
    engine->TakeDefinition(definition, BindMode::kLenient);
    return engine;
  }

  std::string Total(IMoteurTCD& engine) {
    if (!engine.bCalcule(&error_)) return "failed: " + Utf16ToUtf8(error_.Message());
    ElementTexts names;
    return Shown(engine.pclValeurCellule(*engine.piNouvellePosition(&names), names, 0));
  }

  std::string SqliteTotal(const std::string& condition) {
    sqlite3_stmt* statement = nullptr;
    const std::string sql = "SELECT SUM(AMT) FROM SALES WHERE " + condition;
    EXPECT_EQ(sqlite3_prepare_v2(file_.writer(), sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
    const auto* text = sqlite3_column_text(statement, 0);
    std::string total = text ? reinterpret_cast<const char*>(text) : "none";
    sqlite3_finalize(statement);
    return total;
  }

  IContexteNXDB* host() { return other_kinds_ ? static_cast<IContexteNXDB*>(other_kinds_.get()) : database_.get(); }

  SalesDatabase file_{
      "CREATE TABLE SALES (D DATE, E DATE, T DATETIME, CITY TEXT, TAG TEXT COLLATE NOCASE, AMT INTEGER);"
      "INSERT INTO SALES VALUES ('2024-03-01', '2024-02-10', '2024-12-30 08:00:00', 'Lyon', 'a', 1),"
      " ('2024-12-31', '2024-12-31', '2024-12-31 00:00:00', 'Marseille', 'B', 10),"
      " ('2025-01-01', '2024-06-30', '2024-12-31 10:00:00', 'Paris', 'c', 100),"
      " ('2023-12-31', '2025-01-01', '2025-01-01 00:00:00', 'Nice', 'D', 1000),"
      " ('2024-07-14', '2023-05-05', '2024-01-01 00:00:00', 'metz', 'e', 10000),"
      " ('2024-06-01', '2024-06-01', '2024-06-01T10:00+02:00', 'Lyon', 'F', 100000),"
      " ('2024-05-05', NULL, NULL, NULL, NULL, 1000000),"
      " ('2024-08-08', '2024-08-08', '2024-08-08 08:00:00', '', '', 10000000);"};
  std::unique_ptr<host::SqliteDatabase> database_ = file_.Open(true);
  std::unique_ptr<OtherKindsDatabase> other_kinds_;
  CXError error_;
};

// A bound of the driving level narrows the browse of the file, in both readers; a bound of another level becomes a
// condition of the query reader's statement, and leaves out the records of the file outside it.
TEST_F(ReaderBounds, EachReaderKeepsTheRowsWithinTheBoundsAsSqliteDoes) {
  struct Case {
    const char16_t* item;
    Bounds bounds;
    const char* condition;
  };
  const Case cases[] = {
      {u"E", {Date(u"20240301"), Date(u"20241231")}, "E BETWEEN '2024-03-01' AND '2024-12-31'"},
      {u"E", {std::nullopt, Text(u"2024")}, "E <= '2024-12-31'"},
      {u"E", {Text(u"2024-06-30"), std::nullopt}, "E >= '2024-06-30'"},
      {u"T", {std::nullopt, Text(u"20241231")}, "T < '2025-01-01'"},
      {u"T", {Text(u"20241231"), Text(u"20241231")}, "T >= '2024-12-31' AND T < '2025-01-01'"},
      {u"T",
       {CXValeur::DateTime(CXDateHeure(2024, 12, 31, 5, 0, 0, 0)), Text(u"202412311000")},
       "T BETWEEN '2024-12-31 05:00' AND '2024-12-31 10:00:59.999'"},
      // The time is the one written; its zone adds nothing to it.
      {u"T", {Text(u"20240601100000"), Text(u"20240601100000")}, "T LIKE '2024-06-01T10:00%'"},
      {u"CITY", {Text(u"M"), Text(u"P")}, "CITY BETWEEN 'M' AND 'P'"},
      {u"CITY", {std::nullopt, Text(u"Paris")}, "CITY <= 'Paris'"},
      // An item that orders its texts without regard to case compares its bounds the same way.
      {u"TAG", {Text(u"b"), Text(u"D")}, "TAG BETWEEN 'b' AND 'D'"},
      {u"AMT", {CXValeur(10), CXValeur(1000)}, "AMT BETWEEN 10 AND 1000"},
      {u"AMT", {Text(u"100"), std::nullopt}, "AMT >= 100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.item) + " where " + c.condition);
    const std::string expected = SqliteTotal(c.condition);
    EXPECT_EQ(Total(*Engine(*Definition({Level(c.item, c.bounds)}), false)), expected) << "one file";
    EXPECT_EQ(Total(*Engine(*Definition({Level(c.item, c.bounds)}), true)), expected) << "query, driven by the level";
    // Driven by the days or the years of D, the bounded level is read from each record.
    for (const bool by_year : {false, true}) {
      for (const bool by_query : {false, true}) {
        SCOPED_TRACE(std::string(by_query ? "query" : "one file") + ", driven by D" + (by_year ? "'s years" : ""));
        const auto elements = [&] { return ElementList{Level(c.item, c.bounds), by_year ? Year() : Level(u"D")}; };
        CubeSetup setup{host(), nullptr, nullptr, CXTexte(u"SALES")};
        setup.elements = elements();
        const Ref<CElementAxeTCD> driving = PlanReading(setup, BindMode::kLenient, ChooseReader).driving;
        ASSERT_TRUE(driving);
        ASSERT_EQ(std::u16string(driving->pszGetRubriqueNiveau()), u"D");
        EXPECT_EQ(Total(*Engine(*Definition(elements()), by_query)), expected);
      }
    }
  }
}

TEST_F(ReaderBounds, ARealThatIsNotFiniteHasNoPlaceInAStatement) {
  for (const double real : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
    error_.Efface();
    const auto engine = Engine(*Definition({Level(u"AMT", {CXValeur(real), std::nullopt}), Level(u"D")}), true);
    EXPECT_FALSE(engine->bCalcule(&error_));
    EXPECT_EQ(error_.Id(), ErrorId::kInvalidValue) << Utf16ToUtf8(error_.Message());
  }
}

// The first element that can drive is taken; a later one replaces it by the first rule that tells them apart.
TEST_F(ReaderBounds, TheDrivingElementIsChosenByRestrictionOrderItemLevelAndDimension) {
  const Bounds restricted{Text(u"M"), std::nullopt};
  struct Case {
    const char* rule;
    std::function<ElementList()> elements;
    const char16_t* order_item;  // Of a source of a kind that is read without a key.
    const char16_t* driving;
  };
  const Case cases[] = {
      {"a later restricted element wins",
       [&] {
         return ElementList{Level(u"AMT"), Level(u"CITY", restricted)};
       },
       nullptr, u"CITY"},
      {"an earlier restricted one leaves it to the dimensions",
       [&] {
         return ElementList{Level(u"CITY", restricted), Level(u"D")};
       },
       nullptr, u"D"},
      {"both restricted: the dimensions",
       [&] {
         return ElementList{Level(u"CITY", restricted), Level(u"AMT", restricted)};
       },
       nullptr, u"AMT"},
      {"the source's order item",
       [&] {
         return ElementList{Level(u"AMT"), Level(u"CITY")};
       },
       u"CITY", u"CITY"},
      {"the order item counts for the later element only",
       [&] {
         return ElementList{Level(u"CITY"), Level(u"AMT")};
       },
       u"CITY", u"AMT"},
      {"a date dimension first",
       [&] {
         return ElementList{Level(u"CITY"), Level(u"T")};
       },
       nullptr, u"T"},
      {"then by description",
       [&] {
         return ElementList{Level(u"E"), Level(u"CITY"), Level(u"D")};
       },
       nullptr, u"D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    other_kinds_.reset();
    if (c.order_item) {
      other_kinds_ = std::make_unique<OtherKindsDatabase>(*database_);
      other_kinds_->kinds[u"SALES"] = 57;
      other_kinds_->order_items[u"SALES"] = c.order_item;
    }
    CubeSetup setup{host(), nullptr, nullptr, CXTexte(u"SALES")};
    setup.elements = c.elements();
    const Ref<CElementAxeTCD> driving = PlanReading(setup, BindMode::kLenient, ChooseReader).driving;
    ASSERT_TRUE(driving);
    EXPECT_EQ(std::u16string(driving->pszGetRubrique()), c.driving);
  }

  // The same dimension: the lower level, a day before its year.
  const auto dates = MakeRef<CDimensionTCD>();
  ASSERT_TRUE(dates->bAnalyseDescription(u"SALES.D.", host(), &error_));
  CubeSetup setup{host(), nullptr, nullptr, CXTexte(u"SALES")};
  setup.elements = {dates->piCreeElementAxeDate(DatePart::kYear)->pclGetElement(),
                    dates->piCreeElementAxe(0)->pclGetElement()};
  EXPECT_EQ(PlanReading(setup, BindMode::kLenient, ChooseReader).driving->LevelIndex(), 0);

  // A restriction that does not drive still restricts the rows.
  EXPECT_EQ(Total(*Engine(*Definition({Level(u"CITY", restricted), Level(u"D")}), false)), SqliteTotal("CITY >= 'M'"));
}

}  // namespace
}  // namespace kz::cube_parts
