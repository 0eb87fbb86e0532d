#include <map>
#include <random>

#include "pivot/engine/engine.h"
#include "tests/pivot/support/cube_parts.h"
#include "tests/pivot/support/program_source.h"
#include "tests/pivot/support/sales_database.h"

namespace kz::cube_parts {
namespace {

using enum Aggregation;

// The figures of the six measures of a cell, or "none" six times when no row falls in it.
using Figures = std::vector<std::string>;

// Sales with dates as ISO 8601 text, no index, nulls, quotes in values and a keyword as a table name, in a file of
// its own. Every cell of a cube over it is checked against SQLite's own GROUP BY.
class DatabaseReaders : public ValueTest {
 protected:
  void Execute(const std::string& sql) { file_.Execute(sql); }

  // A refresh reads from a date on, so later sales all have one.
  void AddSales(int count, int first_year, bool some_without_date = true) {
    const auto pick = [&](int choices) { return static_cast<int>(random_() % choices); };
    const char* cities[] = {"'Paris'", "'Lyon'", "'O''Neil'", "'x'' OR 1=1 --'", "NULL"};
    const char* customers[] = {"'C1'", "'C2'", "'C3'", "'C4'", "NULL"};
    std::string sql = "BEGIN;";
    while (count-- > 0) {
      const std::string date = some_without_date && pick(12) == 0
                                   ? "NULL"
                                   : Format("'%d-%02d-%02d'", first_year + pick(2), 1 + pick(3), 1 + pick(4));
      const std::string amount = pick(4) == 0 ? "NULL" : std::to_string(pick(9) - 4);
      sql += Format("INSERT INTO SALES VALUES (%s, %s, %s, %s);", date, cities[pick(5)], amount, customers[pick(5)]);
    }
    Execute(sql + "COMMIT;");
  }

  // The keys of a cell, by the name of their element; a missing one is that element's total.
  using Cell = std::map<std::u16string, std::string>;

  // SQLite's figures for every cell over `from`, whose columns are K1 and K2, by cell.
  std::map<Cell, Figures> Expected(const std::string& from) {
    std::map<Cell, Figures> expected;
    for (const std::string group : {"K1, K2", "K1", "K2", "'*'"}) {
      const std::string sql = "SELECT K1, K2, COUNT(*), COUNT(AMT), SUM(AMT), AVG(AMT), MIN(AMT), MAX(AMT) FROM (" +
                              from + ") GROUP BY " + group;
      sqlite3_stmt* statement = nullptr;
      EXPECT_EQ(sqlite3_prepare_v2(file_.writer(), sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
      while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto text = [&](int column) {
          const auto* value = sqlite3_column_text(statement, column);
          return value ? std::string(reinterpret_cast<const char*>(value)) : std::string("null");
        };
        Cell cell;
        if (group.find("K1") != std::string::npos) cell[first_] = text(0);
        if (group.find("K2") != std::string::npos) cell[second_] = text(1);
        // A null position is read as a total, so a null member cannot be asked for.
        if (std::ranges::any_of(cell, [](const auto& key) { return key.second == "null"; })) continue;
        const bool no_values = sqlite3_column_int(statement, 3) == 0;
        const CXValeur average(sqlite3_column_double(statement, 5));
        expected[cell] = {text(4), text(2), no_values ? "null" : Shown(&average), text(6), text(7), text(3)};
      }
      sqlite3_finalize(statement);
    }
    return expected;
  }

  static MeasureList AllMeasures() {
    return {Measure(u"AMT", kSum),     Measure(u"", kCount),      Measure(u"AMT", kAverageOfValues),
            Measure(u"AMT", kMinimum), Measure(u"AMT", kMaximum), Measure(u"AMT", kCountValues)};
  }

  void Open() { database_ = file_.Open(true); }

  // A definition over the source with the two elements, as a pivot control builds it.
  void Define(TextView source, const Ref<IElementAxeTCD>& first, const Ref<IElementAxeTCD>& second) {
    definition_ = MakeRef<CDefinitionTCD>();
    definition_->SetSource(source);
    first->SetTexte(first_);
    second->SetTexte(second_);
    definition_->piGetAxe2()->InsereElement(*first, 0);
    definition_->piGetAxe1()->InsereElement(*second, 0);
    definition_->MeasureSet().SetMeasures(AllMeasures());
    engine_ = definition_->piCreeMoteur(database_.get(), &program_, nullptr, BindMode::kLenient, &error_);
    ASSERT_TRUE(engine_) << Utf16ToUtf8(error_.Message());
  }

  Ref<IElementAxeTCD> Level(TextView description, int level = 0) {
    const auto dimension = Dimension(description, database_.get());
    return dimension->piCreeElementAxe(level);
  }
  Ref<IElementAxeTCD> Year(TextView description) {
    return Dimension(description, database_.get())->piCreeElementAxeDate(DatePart::kYear);
  }

  void ExpectEveryCell(IMoteurTCD& engine, const std::map<Cell, Figures>& expected) {
    ASSERT_FALSE(expected.empty());
    for (const auto& [cell, figures] : expected) {
      const auto position = engine.piNouvellePosition(&names_);
      for (const auto& [name, key] : cell) {
        const CXValeur value = CXValeur::Text(Utf8ToUtf16(key));
        position->FixeEntree(name, &value, false);
      }
      Figures found;
      for (int measure = 0; measure < 6; ++measure)
        found.push_back(Shown(engine.pclValeurCellule(*position, names_, measure)));
      EXPECT_EQ(found, figures) << testing::PrintToString(cell);
    }
  }

  // The program's variable V holds the sales too, with their dates as digits.
  void CopySalesToProgram() {
    program_.sales->records.clear();
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(file_.writer(), "SELECT replace(D, '-', ''), CITY, AMT FROM SALES", -1, &statement, nullptr),
        SQLITE_OK);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const auto text = [&](int column) {
        const auto* value = sqlite3_column_text(statement, column);
        return value ? std::optional(Utf8ToUtf16(reinterpret_cast<const char*>(value))) : std::nullopt;
      };
      const auto sale = MakeRef<Sale>();
      sale->members[u"D"] = text(0) ? Date(*text(0)) : CXValeur::Null(ValueType::kDateText);
      sale->members[u"CITY"] = text(1) ? Text(*text(1)) : CXValeur::Null(ValueType::kText);
      sale->members[u"AMT"] = text(2) ? CXValeur(sqlite3_column_int(statement, 2)) : NullInteger();
      program_.sales->records.push_back(sale);
    }
    sqlite3_finalize(statement);
  }

  // Checks the cube after a calculation, after a refresh that new sales need, and after a save and a load.
  void ExpectAgreementThroughout(const std::string& from) {
    ASSERT_TRUE(engine_->bCalcule(&error_)) << Utf16ToUtf8(error_.Message());
    ExpectEveryCell(*engine_, Expected(from));

    AddSales(40, 2026, false);
    CopySalesToProgram();
    ASSERT_TRUE(engine_->bRecalculeDepuis(nullptr, &error_)) << Utf16ToUtf8(error_.Message());
    const auto expected = Expected(from);
    ExpectEveryCell(*engine_, expected);

    CXTamponOctets image;
    engine_->Sauve(image, 0, *definition_);
    Execute("DELETE FROM SALES");
    const Ref<IMoteurTCD> loaded =
        definition_->piCreeMoteur(database_.get(), nullptr, nullptr, BindMode::kLenient, &error_);
    Ref<IDefinitionTCD> loaded_definition;
    uint32_t flags = 0;
    ASSERT_TRUE(loaded->bCharge(image, database_.get(), *definition_, loaded_definition, flags, &error_));
    ExpectEveryCell(*loaded, expected);

    for (size_t size = 0; size < image.Size(); size += 1 + size / 7) {
      CXError failure;
      EXPECT_FALSE(loaded->bCharge(CXTamponOctets(image.Bytes().first(size)), database_.get(), *definition_,
                                   loaded_definition, flags, &failure));
      EXPECT_EQ(failure.Id(), ErrorId::kBadCubeImage) << size;
    }
  }

  SalesDatabase file_{
      "CREATE TABLE CUSTOMER (ID TEXT, NAME TEXT);"
      "CREATE TABLE SALES (D DATE, CITY TEXT, AMT INTEGER, CUST TEXT REFERENCES CUSTOMER(ID));"
      "INSERT INTO CUSTOMER VALUES ('C1', 'O''Neil'), ('C2', 'x'' OR 1=1 --'), ('C3', 'a\\\\b'), ('C4', NULL);"};
  std::mt19937 random_{11};
  Program program_;
  std::unique_ptr<host::SqliteDatabase> database_;
  Ref<CDefinitionTCD> definition_;
  Ref<IMoteurTCD> engine_;
  std::u16string first_ = u"first";
  std::u16string second_ = u"second";
  ElementTexts names_;
  CXError error_;
};

TEST_F(DatabaseReaders, OneFileAgreesWithGroupBy) {
  AddSales(300, 2024);
  Open();
  Define(u"SALES", Year(u"SALES.D."), Level(u"SALES.CITY."));
  ExpectAgreementThroughout("SELECT substr(D, 1, 4) AS K1, CITY AS K2, AMT FROM SALES");
}

TEST_F(DatabaseReaders, AProgramsVariableAgreesWithGroupBy) {
  AddSales(300, 2024);
  Open();
  CopySalesToProgram();
  Define(u":V", Year(u":V;D:14;;;D"), Level(u":V;CITY;"));
  ExpectAgreementThroughout("SELECT substr(D, 1, 4) AS K1, CITY AS K2, AMT FROM SALES");
}

TEST_F(DatabaseReaders, LinkedFilesAgreeWithGroupBy) {
  AddSales(300, 2024);
  Open();
  Define(u"SALES", Level(u"SALES.CUST.CUST\tCUSTOMER.NAME..ID", 1), Year(u"SALES.D."));
  // The statement is run for each driving date, the sales without a date included.
  ExpectAgreementThroughout("SELECT NAME AS K1, substr(D, 1, 4) AS K2, AMT FROM SALES JOIN CUSTOMER ON ID = CUST");
}

// A date that is empty or no date at all reads as none, and a statement for the sales without a date finds it too.
TEST_F(DatabaseReaders, ADateThatReadsAsNoneIsReadThroughAStatement) {
  AddSales(100, 2024);
  Execute("INSERT INTO SALES VALUES ('', 'Paris', 100, 'C1'), ('soon', 'Lyon', 1000, 'C2'), ('', 'Nice', 3, NULL);");
  Open();
  Define(u"SALES", Year(u"SALES.D."), Level(u"SALES.CUST.CUST\tCUSTOMER.NAME..ID", 1));
  ASSERT_TRUE(engine_->bCalcule(&error_)) << Utf16ToUtf8(error_.Message());
  std::map<Cell, Figures> expected = Expected("SELECT D AS K1, NAME AS K2, AMT FROM SALES JOIN CUSTOMER ON ID = CUST");
  std::erase_if(expected, [](const auto& cell) { return !cell.first.empty(); });
  ExpectEveryCell(*engine_, expected);
}

// The driving level's bounds leave out the sales without a date, an upper bound alone as well, whichever reader
// reads them; SQLite's own comparison with a bound is never true of a null either.
TEST_F(DatabaseReaders, BoundsOnTheDrivingLevelLeaveOutTheRecordsWithoutValue) {
  AddSales(300, 2024);
  Open();
  struct Case {
    const char16_t* low;
    const char16_t* high;
    const char* where;
  };
  const Case cases[] = {
      {u"2025", u"", "K1 >= '2025'"}, {u"", u"2024", "K1 <= '2024'"}, {u"2024", u"2024", "K1 = '2024'"}};
  for (const bool linked : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(linked ? "by customer " : "by city ") + c.where);
      const auto year = Year(u"SALES.D.");
      year->pclGetElement()->ItemLevel()->lower_bound = Text(c.low);
      year->pclGetElement()->ItemLevel()->upper_bound = Text(c.high);
      Define(u"SALES", year, linked ? Level(u"SALES.CUST.CUST\tCUSTOMER.NAME..ID", 1) : Level(u"SALES.CITY."));
      ASSERT_TRUE(engine_->bCalcule(&error_)) << Utf16ToUtf8(error_.Message());
      const std::string from =
          linked ? "SELECT substr(D, 1, 4) AS K1, NAME AS K2, AMT FROM SALES JOIN CUSTOMER ON ID = CUST"
                 : "SELECT substr(D, 1, 4) AS K1, CITY AS K2, AMT FROM SALES";
      ExpectEveryCell(*engine_, Expected("SELECT * FROM (" + from + ") WHERE " + c.where));
    }
  }
}

}  // namespace
}  // namespace kz::cube_parts
