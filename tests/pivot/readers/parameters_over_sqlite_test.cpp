#include <gmock/gmock.h>

#include <map>

#include "pivot/engine/engine.h"
#include "tests/pivot/support/cube_parts.h"
#include "tests/pivot/support/sales_database.h"
#include "tests/pivot/support/statements.h"

namespace kz::cube_parts {
namespace {

using enum Aggregation;

// Sales, each to a customer and paid by a customer, and customers, each in a country. Customers and countries both
// have a NAME, and two customers share one. One sale has no customer, one customer no country, one no sale.
class ParametersOverSqlite : public ValueTest {
 protected:
  struct Figures {
    std::map<std::string, std::string> cells;  // By row key, and "*" for the total.
    int calls = 0;                             // Of the procedure.
  };

  // The rows of one level, with a measure for each parameter that sums what its procedure answers; or, without
  // any, the rows' value procedure takes `rows_parameter` and the measure sums the amounts. It starts with a clear
  // error, so that what a failed build leaves there is its own.
  Ref<IMoteurTCD> Engine(TextView description, int level, std::initializer_list<TextView> parameters,
                         TextView rows_parameter = {}, bool with_amounts = false) {
    error_.Efface();
    const auto definition = MakeRef<CDefinitionTCD>();
    definition->SetSource(u"SALES");
    const auto dimension = MakeRef<CDimensionTCD>();
    if (!dimension->bAnalyseDescription(description, database_.get(), &error_)) return nullptr;
    const auto element = dimension->piCreeElementAxe(level);
    element->SetTexte(u"rows");
    definition->piGetAxe2()->InsereElement(*element, 0);
    if (rows_parameter.empty()) {
      MeasureList measures;
      if (with_amounts) measures.push_back(Measure(u"AMT", kSum));
      for (const TextView parameter : parameters) {
        measures.push_back(Measure(u"", kSum));
        measures.back()->pclBlocSource()->SetNom(u"Figure");
        measures.back()->pclBlocSource()->piAjouteParametre()->bSetTexte(parameter);
      }
      definition->MeasureSet().SetMeasures(std::move(measures));
    } else {
      CParamProcTCD& procedure = *element->pclGetElement()->pclGetProcedureValeur();
      procedure.SetNom(u"Same");
      procedure.piAjouteParametre()->bSetTexte(rows_parameter);
      definition->MeasureSet().SetMeasures({Measure(u"AMT", kSum)});
    }
    auto engine = definition->piCreeMoteur(database_.get(), nullptr, nullptr, BindMode::kLenient, &error_);
    if (!engine || !engine->bLieProcedures(&procedures_, &error_)) return nullptr;
    return engine;
  }

  // The engine's cells at the keys that SQLite gives.
  Figures Calculated(IMoteurTCD& engine, const Figures& expected) {
    Figures figures;
    calls_ = 0;
    if (!engine.bCalcule(&error_)) return figures;
    figures.calls = calls_;
    for (const auto& [key, cell] : expected.cells) figures.cells[key] = CellAt(engine, key);
    return figures;
  }

  // A measure's cell in the row of `key`, or in the total for "*", as shown.
  static std::string CellAt(IMoteurTCD& engine, const std::string& key, int measure = 0) {
    ElementTexts names;
    const auto position = engine.piNouvellePosition(&names);
    if (key != "*") {
      const CXValeur value = Text(Utf8ToUtf16(key));
      position->FixeEntree(u"rows", &value, false);
    }
    return Shown(engine.pclValeurCellule(*position, names, measure));
  }

  // The engine calculates without an error, calls the procedure as often as SQLite counts sales, and gives SQLite's
  // figures.
  void ExpectFigures(IMoteurTCD& engine, const Figures& expected) {
    const Figures figures = Calculated(engine, expected);
    EXPECT_FALSE(error_.IsRaised()) << Utf16ToUtf8(error_.Message());
    EXPECT_EQ(figures.calls, expected.calls);
    EXPECT_EQ(figures.cells, expected.cells);
  }

  // SQLite's own: the sum of `value` over the sales joined by `joins`, by `key`, and the number of those sales.
  Figures Grouped(const std::string& key, const std::string& value, const std::string& joins) {
    Figures figures;
    const auto each_row = [&](const std::string& sql, auto take) {
      sqlite3_stmt* statement = nullptr;
      EXPECT_EQ(sqlite3_prepare_v2(file_.writer(), sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
      while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        take(first ? first : "null", sqlite3_column_int(statement, 1));
      }
      sqlite3_finalize(statement);
    };
    const std::string from = " FROM SALES " + joins;
    each_row("SELECT " + key + ", SUM(" + value + ")" + from + " GROUP BY " + key,
             [&](const char* row, int sum) { figures.cells[row] = std::to_string(sum); });
    each_row("SELECT COUNT(*), SUM(" + value + ")" + from, [&](const char* count, int sum) {
      figures.calls = std::stoi(count);
      figures.cells["*"] = std::to_string(sum);
    });
    return figures;
  }

  SalesDatabase file_{
      "CREATE TABLE COUNTRY (ID TEXT PRIMARY KEY, NAME TEXT);"
      "CREATE INDEX COUNTRY_NAMES ON COUNTRY (NAME);"
      "CREATE TABLE CUSTOMER (ID TEXT PRIMARY KEY, NAME TEXT, CAT INTEGER, LAND TEXT REFERENCES COUNTRY (ID));"
      "CREATE INDEX CUSTOMER_NAMES ON CUSTOMER (NAME);"
      "CREATE TABLE SALES (N INTEGER PRIMARY KEY, CITY TEXT, AMT INTEGER, CUST TEXT REFERENCES CUSTOMER (ID),"
      " PAYER TEXT REFERENCES CUSTOMER (ID));"
      "CREATE INDEX CITIES ON SALES (CITY);"
      "INSERT INTO COUNTRY VALUES ('FR', 'France'), ('DE', 'Germany'), ('IT', 'Italy');"
      "INSERT INTO CUSTOMER VALUES ('C1', 'Ann', 1, 'FR'), ('C2', 'Bob', 2, 'DE'), ('C3', 'Cid', 4, 'FR'),"
      " ('C4', 'Ann', 8, 'DE'), ('C5', 'Dan', 16, NULL), ('C6', 'Eve', 32, 'IT');"
      "INSERT INTO SALES VALUES (1, 'Paris', 10, 'C1', 'C2'), (2, 'Lyon', 5, 'C2', 'C2'),"
      " (3, 'Paris', 7, 'C1', 'C3'), (4, 'Lyon', 1, 'C3', 'C1'), (5, 'Nice', 2, 'C4', 'C5'),"
      " (6, 'Nice', 3, 'C5', 'C1'), (7, 'Lyon', 4, NULL, 'C4'), (8, 'Paris', 6, 'C6', NULL);"};
  std::unique_ptr<host::SqliteDatabase> database_ = file_.Open(false);
  Procedures procedures_;
  int calls_ = 0;
  CXError error_;

  void SetUp() override {
    // A number is summed as it is; a name counts when it is France's or Ann's.
    procedures_.bodies[u"Figure"] = [this](const Procedures::Arguments& arguments) {
      ++calls_;
      const CXValeur& value = arguments.at(0);
      if (value.type() == ValueType::kInt32 || value.type() == ValueType::kInt64) return CXValeur(value.nEnEntier());
      return CXValeur(Shown(&value) == "France" || Shown(&value) == "Ann" ? 1 : 0);
    };
    procedures_.bodies[u"Same"] = [this](const Procedures::Arguments& arguments) {
      ++calls_;
      return arguments.at(0);
    };
  }
};

constexpr const char16_t* kByCustomer = u"SALES.CUST.CUST\tCUSTOMER.NAME..ID";
constexpr const char16_t* kByCountry = u"SALES.CUST.CUST\tCUSTOMER.LAND.LAND.ID\tCOUNTRY.NAME..ID";
constexpr const char16_t* kCategory = u"SALES.CUST\tCUSTOMER.ID.CAT";
constexpr const char16_t* kCountryName = u"SALES.CUST\tCUSTOMER.LAND.ID\tCOUNTRY.ID.NAME";
constexpr const char* kCustomers = "JOIN CUSTOMER K ON K.ID = SALES.CUST";
constexpr const char* kCountries = "JOIN CUSTOMER K ON K.ID = SALES.CUST JOIN COUNTRY L ON L.ID = K.LAND";
// Where only a parameter follows the links, a sale that they lead nowhere still counts.
constexpr const char* kAnyCustomer = "LEFT JOIN CUSTOMER K ON K.ID = SALES.CUST";
constexpr const char* kAnyCountry = "LEFT JOIN CUSTOMER K ON K.ID = SALES.CUST LEFT JOIN COUNTRY L ON L.ID = K.LAND";
constexpr const char* kAnyPayer = "LEFT JOIN CUSTOMER P ON P.ID = SALES.PAYER";
constexpr const char* kCustomersInAnyCountry =
    "JOIN CUSTOMER K ON K.ID = SALES.CUST LEFT JOIN COUNTRY L ON L.ID = K.LAND";

// A parameter reaches its item through the links of its path, and the procedure runs once for each sale, as SQLite's
// own grouping over the same joins has it.
TEST_F(ParametersOverSqlite, AParameterIsReadThroughTheLinksOfItsPathOnceForEachSale) {
  struct Case {
    const char* name;
    const char16_t* rows;
    int level;
    const char16_t* parameter;
    std::u16string_view statement;
    const char* key;
    const char* value;
    std::string joins;
  };
  const std::u16string_view countries_of_customers =
      u"SELECT CUSTOMER.NAME,COUNTRY.NAME AS ALIAS_NAME_1 FROM SALES, CUSTOMER LEFT OUTER JOIN COUNTRY ON "
      u"(COUNTRY.ID=CUSTOMER.LAND) WHERE CUSTOMER.ID=SALES.CUST AND CUSTOMER.ID<>'' AND NAME=0";
  const Case cases[] = {
      {"the link of the rows", kByCustomer, 1, kCategory,
       u"SELECT CUSTOMER.NAME,CUSTOMER.CAT FROM CUSTOMER, SALES WHERE CUSTOMER.ID=SALES.CUST AND CUSTOMER.ID<>'' AND "
       u"NAME=0",
       "K.NAME", "K.CAT", kCustomers},
      {"the first of three levels", kByCountry, 2, kCategory,
       u"SELECT COUNTRY.NAME,CUSTOMER.CAT FROM COUNTRY, SALES, CUSTOMER WHERE CUSTOMER.ID=SALES.CUST AND "
       u"CUSTOMER.ID<>'' AND COUNTRY.ID=CUSTOMER.LAND AND COUNTRY.ID<>'' AND NAME=0",
       "L.NAME", "K.CAT", kCountries},
      {"a level of the fact file before the link", u"SALES.CITY.\tSALES.CUST.CUST\tCUSTOMER.NAME..ID", 2, kCategory,
       u"SELECT CUSTOMER.NAME,CUSTOMER.CAT FROM CUSTOMER, SALES WHERE CUSTOMER.ID=SALES.CUST AND CUSTOMER.ID<>'' AND "
       u"NAME=0",
       "K.NAME", "K.CAT", kCustomers},
      {"another link to the same file", kByCustomer, 1, u"SALES.PAYER\tCUSTOMER.ID.CAT",
       u"SELECT CUSTOMER.NAME,ALIAS_CUSTOMER_1.CAT FROM CUSTOMER, SALES LEFT OUTER JOIN CUSTOMER AS ALIAS_CUSTOMER_1 "
       u"ON (ALIAS_CUSTOMER_1.ID=SALES.PAYER) WHERE CUSTOMER.ID=SALES.CUST AND CUSTOMER.ID<>'' AND NAME=0",
       "K.NAME", "P.CAT", std::string(kCustomers) + " " + kAnyPayer},
      {"a file that no level reaches", u"SALES.CITY.", 0, kCategory,
       u"SELECT SALES.CITY,CUSTOMER.CAT FROM SALES LEFT OUTER JOIN CUSTOMER ON (CUSTOMER.ID=SALES.CUST) WHERE CITY=0",
       "SALES.CITY", "K.CAT", kAnyCustomer},
      {"file names in another case", u"SALES.CITY.", 0, u"sales.CUST\tcustomer.ID.CAT",
       u"SELECT SALES.CITY,customer.CAT FROM SALES LEFT OUTER JOIN customer ON (customer.ID=SALES.CUST) WHERE CITY=0",
       "SALES.CITY", "K.CAT", kAnyCustomer},
      {"two links away", u"SALES.CITY.", 0, kCountryName,
       u"SELECT SALES.CITY,COUNTRY.NAME FROM SALES LEFT OUTER JOIN CUSTOMER ON (CUSTOMER.ID=SALES.CUST), CUSTOMER "
       u"LEFT OUTER JOIN COUNTRY ON (COUNTRY.ID=CUSTOMER.LAND) WHERE CITY=0",
       "SALES.CITY", "L.NAME = 'France'", kAnyCountry},
      {"an item named as the rows' item", kByCustomer, 1, kCountryName, countries_of_customers, "K.NAME",
       "L.NAME = 'France'", kCustomersInAnyCountry},
      {"one file, its item named as the rows' item", kByCountry, 2, u"CUSTOMER.NAME",
       u"SELECT COUNTRY.NAME,CUSTOMER.NAME AS ALIAS_NAME_1 FROM COUNTRY, SALES, CUSTOMER WHERE "
       u"CUSTOMER.ID=SALES.CUST AND CUSTOMER.ID<>'' AND COUNTRY.ID=CUSTOMER.LAND AND COUNTRY.ID<>'' AND NAME=0",
       "L.NAME", "K.NAME = 'Ann'", kCountries},
      {"a path from the rows' file", kByCustomer, 1, u"CUSTOMER.LAND\tCOUNTRY.ID.NAME", countries_of_customers,
       "K.NAME", "L.NAME = 'France'", kCustomersInAnyCountry},
      {"the rows' file in another case", kByCustomer, 1, u"customer.LAND\tCOUNTRY.ID.NAME", countries_of_customers,
       "K.NAME", "L.NAME = 'France'", kCustomersInAnyCountry},
      {"the rows' own item", kByCountry, 2, kCountryName,
       u"SELECT COUNTRY.NAME,COUNTRY.NAME AS ALIAS_NAME_1 FROM COUNTRY, SALES, CUSTOMER WHERE "
       u"CUSTOMER.ID=SALES.CUST AND CUSTOMER.ID<>'' AND COUNTRY.ID=CUSTOMER.LAND AND COUNTRY.ID<>'' AND NAME=0",
       "L.NAME", "L.NAME = 'France'", kCountries},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto engine = Engine(c.rows, c.level, {c.parameter});
    ASSERT_TRUE(engine) << Utf16ToUtf8(error_.Message());
    EXPECT_THAT(Statements(*engine), testing::ElementsAre(c.statement));
    const Figures expected = Grouped(c.key, c.value, c.joins);
    ExpectFigures(*engine, expected);
  }
}

// The rows' own value procedure takes a country's name, which the driving record, a customer, also has an item for.
// The path may begin at the fact file or at the rows' file, and the rows may lie in the fact file.
TEST_F(ParametersOverSqlite, AnElementsProcedureReadsItsParameterThroughTheLinksOfItsPath) {
  struct Case {
    const char16_t* rows;
    int level;
    const char16_t* parameter;
    std::u16string_view statement;
    const char* joins = kCustomersInAnyCountry;
  };
  const std::u16string_view by_customer =
      u"SELECT CUSTOMER.NAME,SALES.AMT,COUNTRY.NAME AS ALIAS_NAME_1 FROM SALES, CUSTOMER LEFT OUTER JOIN COUNTRY ON "
      u"(COUNTRY.ID=CUSTOMER.LAND) WHERE CUSTOMER.ID=SALES.CUST AND CUSTOMER.ID<>'' AND NAME=0";
  const Case cases[] = {
      {kByCustomer, 1, kCountryName, by_customer},
      {kByCustomer, 1, u"CUSTOMER.LAND\tCOUNTRY.ID.NAME", by_customer},
      // Rows in the fact file itself still take a statement to reach the countries.
      {u"SALES.CITY.", 0, kCountryName,
       u"SELECT SALES.CITY,SALES.AMT,COUNTRY.NAME FROM SALES LEFT OUTER JOIN CUSTOMER ON (CUSTOMER.ID=SALES.CUST), "
       u"CUSTOMER LEFT OUTER JOIN COUNTRY ON (COUNTRY.ID=CUSTOMER.LAND) WHERE CITY=0",
       kAnyCountry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.rows) + " " + Utf16ToUtf8(c.parameter));
    const auto engine = Engine(c.rows, c.level, {}, c.parameter);
    ASSERT_TRUE(engine) << Utf16ToUtf8(error_.Message());
    EXPECT_THAT(Statements(*engine), testing::ElementsAre(c.statement));
    Figures expected = Grouped("L.NAME", "AMT", c.joins);
    // A sale that reaches no country has a row without value, which only the total shows.
    expected.cells.erase("null");
    ExpectFigures(*engine, expected);
  }
}

// A sale whose link finds no record still counts in every measure; the parameter that follows the link is null for
// it, as SQLite's own outer join has it. Only a level of the rows that follows the link leaves the sale out.
TEST_F(ParametersOverSqlite, ASaleWhoseLinkFindsNoRecordKeepsItsFigures) {
  struct Case {
    const char16_t* rows;
    int level;
    const char16_t* parameter;
    const char* key;
    const char* value;
    std::string joins;
  };
  const std::string payers = "LEFT JOIN CUSTOMER P ON P.ID = SALES.PAYER";
  const Case cases[] = {
      {u"SALES.CITY.", 0, kCategory, "SALES.CITY", "K.CAT", "LEFT JOIN CUSTOMER K ON K.ID = SALES.CUST"},
      {u"SALES.CITY.", 0, u"SALES.PAYER\tCUSTOMER.ID.CAT", "SALES.CITY", "P.CAT", payers},
      {u"SALES.CITY.", 0, kCountryName, "SALES.CITY", "L.NAME = 'France'",
       "LEFT JOIN CUSTOMER K ON K.ID = SALES.CUST LEFT JOIN COUNTRY L ON L.ID = K.LAND"},
      {kByCustomer, 1, u"SALES.PAYER\tCUSTOMER.ID.CAT", "K.NAME", "P.CAT", std::string(kCustomers) + " " + payers},
      {kByCustomer, 1, kCountryName, "K.NAME", "L.NAME = 'France'",
       std::string(kCustomers) + " LEFT JOIN COUNTRY L ON L.ID = K.LAND"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.rows) + " " + Utf16ToUtf8(c.parameter));
    const auto engine = Engine(c.rows, c.level, {c.parameter}, {}, true);
    ASSERT_TRUE(engine) << Utf16ToUtf8(error_.Message());
    const Figures amounts = Grouped(c.key, "AMT", c.joins);
    const Figures values = Grouped(c.key, c.value, c.joins);
    calls_ = 0;
    ASSERT_TRUE(engine->bCalcule(&error_)) << Utf16ToUtf8(error_.Message());
    EXPECT_EQ(calls_, values.calls);
    for (const auto& [key, amount] : amounts.cells) {
      SCOPED_TRACE(key);
      EXPECT_EQ(CellAt(*engine, key, 0), amount);
      EXPECT_EQ(CellAt(*engine, key, 1), values.cells.at(key));
    }
  }
}

// A parameter may spell the fact file in another case, whichever reader reads it.
TEST_F(ParametersOverSqlite, AParameterNamesTheFactFileWithoutRegardToCase) {
  struct Case {
    const char16_t* rows;
    int level;
    const char16_t* parameter;
    const char* key;
    const char* value;
    const char* joins;
  };
  const Case cases[] = {
      {u"SALES.CITY.", 0, u"sales.AMT", "SALES.CITY", "AMT", ""},
      {kByCustomer, 1, u"sales.N", "K.NAME", "N", kCustomers},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.rows));
    const auto engine = Engine(c.rows, c.level, {c.parameter});
    ASSERT_TRUE(engine) << Utf16ToUtf8(error_.Message());
    const Figures expected = Grouped(c.key, c.value, c.joins);
    ExpectFigures(*engine, expected);
  }
}

// A path that names no link from one file to the next would be read from every pair of their records: the
// calculation is refused rather than counting each sale once for every customer.
TEST_F(ParametersOverSqlite, APathThatNamesNoLinkIsRefused) {
  struct Case {
    const char16_t* parameter;
    std::u16string_view message;
  };
  const Case cases[] = {
      {u"SALES.CUST\tCUSTOMER\tCOUNTRY.ID.NAME", u"The item <\"\"> does not exist in the file <CUSTOMER>."},
      {u"SALES\tCUSTOMER.ID.CAT", u"The item <\"\"> does not exist in the file <SALES>."},
      {u"SALES.CUST\tCUSTOMER..CAT", u"The item <\"\"> does not exist in the file <CUSTOMER>."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.parameter));
    const auto engine = Engine(u"SALES.CITY.", 0, {c.parameter}, {}, true);
    ASSERT_TRUE(engine) << Utf16ToUtf8(error_.Message());
    EXPECT_FALSE(engine->bCalcule(&error_));
    EXPECT_EQ(error_.Id(), ErrorId::kItemNotInFile);
    EXPECT_EQ(error_.Message(), c.message);
  }
}

// A path that starts at a file other than the sales says how that file leads on, not which of its records a sale
// has: unless a level reaches the file, the calculation is refused rather than counting each sale once for every
// customer. Where a level reaches it, the path goes on from the level's table, for a measure as for the level's own
// procedures.
TEST_F(ParametersOverSqlite, APathFromAFileThatNoLevelReachesIsRefused) {
  enum class Place { kMeasure, kRowsValue, kRowsSelection, kColumnsSelection };
  struct Case {
    const char* name;
    Place place;
    const char16_t* columns;  // A dimension and its level, or none.
    int level;
    std::u16string_view message;  // Of the refusal; empty where the figures are SQLite's.
    const char* value = "AMT";    // Summed by the cell that is compared, over `joins`.
    std::string joins;
  };
  constexpr const char16_t* kFromCustomers = u"CUSTOMER.LAND\tCOUNTRY.ID.NAME";
  constexpr std::u16string_view kNoLink = u"The item <\"\"> does not exist in the file <CUSTOMER>.";
  const Case cases[] = {
      {"a measure", Place::kMeasure, nullptr, 0, kNoLink},
      {"the rows' value", Place::kRowsValue, nullptr, 0, kNoLink},
      {"the rows' selection", Place::kRowsSelection, nullptr, 0, kNoLink},
      {"the columns' selection", Place::kColumnsSelection, u"SALES.PAYER.", 0, kNoLink},
      {"the rows' value, the columns reaching the file", Place::kRowsValue, kByCustomer, 1, kNoLink},
      {"a measure, the columns reaching the file",
       Place::kMeasure,
       kByCustomer,
       1,
       {},
       "L.NAME = 'France'",
       kCustomersInAnyCountry},
      {"the columns' selection, the columns reaching the file",
       Place::kColumnsSelection,
       kByCustomer,
       1,
       {},
       "AMT",
       std::string(kCountries) + " WHERE L.NAME = 'France'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    error_.Efface();
    const auto definition = MakeRef<CDefinitionTCD>();
    definition->SetSource(u"SALES");
    const auto rows = Dimension(u"SALES.CITY.", database_.get())->piCreeElementAxe(0);
    rows->SetTexte(u"rows");
    definition->piGetAxe2()->InsereElement(*rows, 0);
    Ref<IElementAxeTCD> columns;
    if (c.columns) {
      columns = Dimension(c.columns, database_.get())->piCreeElementAxe(c.level);
      columns->SetTexte(u"columns");
      definition->piGetAxe1()->InsereElement(*columns, 0);
    }
    MeasureList measures;
    measures.push_back(Measure(u"AMT", kSum));
    CParamProcTCD* procedure = nullptr;
    switch (c.place) {
      case Place::kMeasure:
        measures.push_back(Measure(u"", kSum));
        procedure = measures.back()->pclBlocSource();
        procedure->SetNom(u"Figure");
        break;
      case Place::kRowsValue:
        procedure = rows->pclGetElement()->pclGetProcedureValeur();
        procedure->SetNom(u"Same");
        break;
      case Place::kRowsSelection:
      case Place::kColumnsSelection:
        procedure = (c.place == Place::kRowsSelection ? rows : columns)->pclGetElement()->pclGetProcedureSelection();
        procedure->SetNom(u"Figure");
        break;
    }
    procedure->piAjouteParametre()->bSetTexte(kFromCustomers);
    definition->MeasureSet().SetMeasures(std::move(measures));
    const auto engine = definition->piCreeMoteur(database_.get(), nullptr, nullptr, BindMode::kLenient, &error_);
    ASSERT_TRUE(engine && engine->bLieProcedures(&procedures_, &error_)) << Utf16ToUtf8(error_.Message());
    if (!c.message.empty()) {
      calls_ = 0;
      EXPECT_FALSE(engine->bCalcule(&error_));
      EXPECT_EQ(error_.Id(), ErrorId::kItemNotInFile);
      EXPECT_EQ(error_.Message(), c.message);
      EXPECT_EQ(calls_, 0);
      continue;
    }
    const Figures expected = Grouped("SALES.CITY", c.value, c.joins);
    calls_ = 0;
    ASSERT_TRUE(engine->bCalcule(&error_)) << Utf16ToUtf8(error_.Message());
    EXPECT_LE(calls_, 8);
    if (c.place == Place::kMeasure) {
      EXPECT_EQ(calls_, expected.calls);
    }
    const int cell = c.place == Place::kMeasure ? 1 : 0;
    for (const auto& [key, figure] : expected.cells) {
      SCOPED_TRACE(key);
      EXPECT_EQ(CellAt(*engine, key, cell), figure);
    }
  }
}

// The payer's level has the second table of the customers; the rows' value procedure goes on from it to the payer's
// country, whatever the case in which its path spells the file, and the statement lists that table once.
TEST_F(ParametersOverSqlite, APathGoesOnFromALevelsNumberedTable) {
  for (const char16_t* parameter : {u"CUSTOMER.LAND\tCOUNTRY.ID.NAME", u"customer.LAND\tCOUNTRY.ID.NAME"}) {
    SCOPED_TRACE(Utf16ToUtf8(parameter));
    error_.Efface();
    const auto definition = MakeRef<CDefinitionTCD>();
    definition->SetSource(u"SALES");
    const auto buyers = Dimension(kByCustomer, database_.get())->piCreeElementAxe(1);
    buyers->SetTexte(u"buyers");
    definition->piGetAxe1()->InsereElement(*buyers, 0);
    const auto payers = Dimension(u"SALES.PAYER.PAYER\tCUSTOMER.NAME..ID", database_.get())->piCreeElementAxe(1);
    payers->SetTexte(u"rows");
    definition->piGetAxe2()->InsereElement(*payers, 0);
    CParamProcTCD& procedure = *payers->pclGetElement()->pclGetProcedureValeur();
    procedure.SetNom(u"Same");
    procedure.piAjouteParametre()->bSetTexte(parameter);
    definition->MeasureSet().SetMeasures({Measure(u"AMT", kSum)});
    const auto engine = definition->piCreeMoteur(database_.get(), nullptr, nullptr, BindMode::kLenient, &error_);
    ASSERT_TRUE(engine && engine->bLieProcedures(&procedures_, &error_)) << Utf16ToUtf8(error_.Message());
    const std::vector<std::u16string> statements = Statements(*engine);
    ASSERT_EQ(statements.size(), 1u);
    const std::u16string_view from = std::u16string_view(statements[0]).substr(0, statements[0].find(u" WHERE "));
    EXPECT_EQ(from.find(u"AS ALIAS_CUSTOMER_1"), from.rfind(u"AS ALIAS_CUSTOMER_1")) << Utf16ToUtf8(statements[0]);
    Figures expected = Grouped("L.NAME", "AMT",
                               "JOIN CUSTOMER K ON K.ID = SALES.CUST JOIN CUSTOMER P ON P.ID = SALES.PAYER "
                               "LEFT JOIN COUNTRY L ON L.ID = P.LAND");
    expected.cells.erase("null");
    ExpectFigures(*engine, expected);
  }
}

// Rows by country reach the customers through a level that the statement joins after the paths. A path that starts
// at the customers reads the level's table, whether or not another measure takes the payer's way to the same file.
TEST_F(ParametersOverSqlite, APathFromALevelsFileReadsTheLevelsTableBesideOtherPaths) {
  constexpr const char16_t* kPayersCategory = u"SALES.PAYER\tCUSTOMER.ID.CAT";
  constexpr const char16_t* kFromCustomers = u"CUSTOMER.LAND\tCOUNTRY.ID.NAME";
  const std::string payers = std::string(kCountries) + " " + kAnyPayer;
  for (const bool payers_first : {false, true}) {
    SCOPED_TRACE(payers_first ? "the payer's path first" : "the customers' path first");
    const auto engine = payers_first ? Engine(kByCountry, 2, {kPayersCategory, kFromCustomers})
                                     : Engine(kByCountry, 2, {kFromCustomers, kPayersCategory});
    ASSERT_TRUE(engine) << Utf16ToUtf8(error_.Message());
    const Figures categories = Grouped("L.NAME", "P.CAT", payers);
    const Figures french = Grouped("L.NAME", "L.NAME = 'France'", payers);
    calls_ = 0;
    ASSERT_TRUE(engine->bCalcule(&error_)) << Utf16ToUtf8(error_.Message());
    EXPECT_EQ(calls_, 2 * categories.calls);
    for (const auto& [key, category] : categories.cells) {
      SCOPED_TRACE(key);
      EXPECT_EQ(CellAt(*engine, key, payers_first ? 0 : 1), category);
      EXPECT_EQ(CellAt(*engine, key, payers_first ? 1 : 0), french.cells.at(key));
    }
  }
}

// The buyer and the payer are two tables of one file, and so are their countries; each parameter reads its own.
TEST_F(ParametersOverSqlite, TwoWaysToOneFileAreTwoTables) {
  const auto engine = Engine(
      u"SALES.CITY.", 0,
      {kCategory, u"SALES.PAYER\tCUSTOMER.ID.CAT", kCountryName, u"SALES.PAYER\tCUSTOMER.LAND.ID\tCOUNTRY.ID.NAME"});
  ASSERT_TRUE(engine) << Utf16ToUtf8(error_.Message());
  const char* values[] = {"K.CAT", "P.CAT", "L.NAME = 'France'", "M.NAME = 'France'"};
  const std::string joins = std::string(kAnyCountry) + " " + kAnyPayer + " LEFT JOIN COUNTRY M ON M.ID = P.LAND";
  EXPECT_THAT(
      Statements(*engine),
      testing::ElementsAre(
          u"SELECT SALES.CITY,CUSTOMER.CAT,ALIAS_CUSTOMER_1.CAT AS ALIAS_CAT_1,COUNTRY.NAME,"
          u"ALIAS_COUNTRY_1.NAME AS ALIAS_NAME_1 FROM SALES LEFT OUTER JOIN CUSTOMER ON (CUSTOMER.ID=SALES.CUST), "
          u"SALES LEFT OUTER JOIN CUSTOMER AS ALIAS_CUSTOMER_1 ON (ALIAS_CUSTOMER_1.ID=SALES.PAYER), CUSTOMER "
          u"LEFT OUTER JOIN COUNTRY ON (COUNTRY.ID=CUSTOMER.LAND), CUSTOMER AS ALIAS_CUSTOMER_1 LEFT OUTER JOIN "
          u"COUNTRY AS ALIAS_COUNTRY_1 ON (ALIAS_COUNTRY_1.ID=ALIAS_CUSTOMER_1.LAND) WHERE CITY=0"));
  ASSERT_TRUE(engine->bCalcule(&error_)) << Utf16ToUtf8(error_.Message());
  for (int index = 0; index < 4; ++index) {
    SCOPED_TRACE(values[index]);
    EXPECT_EQ(CellAt(*engine, "*", index), Grouped("SALES.CITY", values[index], joins).cells.at("*"));
  }
}

// Only sales to French customers count, whether the rows or the columns select them. The rows drive the reading,
// and their records hold no country: the statement's rows do.
TEST_F(ParametersOverSqlite, ASelectionThroughLinksJudgesTheRowsOfTheStatement) {
  for (const bool by_rows : {false, true}) {
    SCOPED_TRACE(by_rows ? "the rows select" : "the columns select");
    error_.Efface();
    const auto definition = MakeRef<CDefinitionTCD>();
    definition->SetSource(u"SALES");
    const auto customer = Dimension(kByCustomer, database_.get())->piCreeElementAxe(1);
    customer->SetTexte(u"rows");
    const auto city = Dimension(u"SALES.CITY.", database_.get())->piCreeElementAxe(0);
    city->SetTexte(u"city");
    CParamProcTCD& selection = *(by_rows ? customer : city)->pclGetElement()->pclGetProcedureSelection();
    selection.SetNom(u"Figure");
    selection.piAjouteParametre()->bSetTexte(kCountryName);
    definition->piGetAxe2()->InsereElement(*customer, 0);
    definition->piGetAxe1()->InsereElement(*city, 0);
    definition->MeasureSet().SetMeasures({Measure(u"AMT", kSum)});
    const auto engine = definition->piCreeMoteur(database_.get(), nullptr, nullptr, BindMode::kLenient, &error_);
    ASSERT_TRUE(engine && engine->bLieProcedures(&procedures_, &error_)) << Utf16ToUtf8(error_.Message());
    const Figures expected = Grouped("K.NAME", "AMT", std::string(kCountries) + " WHERE L.NAME = 'France'");
    EXPECT_EQ(Calculated(*engine, expected).cells, expected.cells);
    EXPECT_FALSE(error_.IsRaised()) << Utf16ToUtf8(error_.Message());
  }
}

}  // namespace
}  // namespace kz::cube_parts
