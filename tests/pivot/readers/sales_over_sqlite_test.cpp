/*
 * Builds pivot engines over a small SQLite database and compares the statements they prepare, the
 * cells they calculate and the errors they raise with figures worked out by hand from the inserted
 * rows. A test describes the rows and measures, obtains an engine, lets it calculate, then reads
 * cells by key or the total. The definition, the element names and the error live in the fixture,
 * so one test's steps share them, and a loop over cases clears the error before each build. Some
 * tests put another host in place of the database, which has to happen before the engine is built.
 */
#include <gmock/gmock.h>

#include "pivot/engine/engine.h"
#include "pivot/sql/query_builder.h"
#include "tests/pivot/support/cube_parts.h"
#include "tests/pivot/support/other_kinds_database.h"
#include "tests/pivot/support/sales_database.h"
#include "tests/pivot/support/statements.h"
#include "tests/support/fake_clock.h"

namespace kz::cube_parts {
namespace {

using enum Aggregation;

// What the host database is given to run, and what it answers.
class SalesOverSqlite : public ValueTest {
 protected:
  // The rows of one element, the measures given, over SALES.
  Ref<IMoteurTCD> Engine(TextView description, int level, MeasureList measures, JoinOption join = {}) {
    // Kept in the fixture rather than in a local, so that a test can still reach the row element
    // after the engine exists, as the day filter's test does to name a selection procedure.
    definition_ = MakeRef<CDefinitionTCD>();
    definition_->SetSource(u"SALES");
    const auto dimension = MakeRef<CDimensionTCD>();
    // A description that cannot be analysed gives a null engine with the reason in error_. error_
    // is not cleared here, so a caller that builds several engines clears it first.
    if (!dimension->bAnalyseDescription(description, host(), &error_)) return nullptr;
    const auto element = dimension->piCreeElementAxe(level);
    element->SetTexte(u"rows");
    if (join != JoinOption{}) element->SetOptionJointure(join);
    definition_->piGetAxe2()->InsereElement(*element, 0);
    definition_->MeasureSet().SetMeasures(std::move(measures));
    return definition_->piCreeMoteur(host(), nullptr, nullptr, BindMode::kLenient, &error_);
  }

  // The wrapper wins as soon as it is set, so a test assigns other_kinds_ before it analyses a
  // dimension or creates an engine; both then see the same host.
  IContexteNXDB* host() {
    if (other_kinds_) return other_kinds_.get();
    return database_.get();
  }

  // Without a key no entry is fixed in the position, which makes the cell the total over all rows.
  // `measure` is the index in the list given to the definition. An empty cell is shown as "none",
  // which differs from a calculated "0".
  std::string Cell(IMoteurTCD& engine, std::optional<std::u16string_view> key, int measure = 0) {
    const auto position = engine.piNouvellePosition(&names_);
    if (key) {
      const CXValeur value = Text(*key);
      position->FixeEntree(u"rows", &value, false);
    }
    return Shown(engine.pclValeurCellule(*position, names_, measure));
  }

  // The amounts 10, 5, 7, 0 and 20 sum to 42, but the sale of 20 has no customer, so whatever goes
  // through the customer link totals 22. Customer C3 has no sale. D is indexed and PROD is not,
  // which decides whether each can drive the rows. The names with an apostrophe and with SQL text
  // in them check quoting.
  SalesDatabase file_{
      "CREATE TABLE CUSTOMER (ID TEXT PRIMARY KEY, NAME TEXT, \"FULL NAME\" TEXT);"
      "CREATE INDEX NAMES ON CUSTOMER (NAME);"
      "CREATE INDEX FULL_NAMES ON CUSTOMER (\"FULL NAME\");"
      "CREATE TABLE SALES (D DATE, CITY TEXT, PROD TEXT, AMT INTEGER, CUST TEXT REFERENCES CUSTOMER (ID));"
      "CREATE INDEX DAYS ON SALES (D);"
      "INSERT INTO CUSTOMER VALUES ('C1', 'O''Neil', ''), ('C2', 'x'' OR 1=1 --', ''), ('C3', 'Lonely', '');"
      "INSERT INTO SALES VALUES ('2024-01-15', 'Paris', 'A', 10, 'C1'), ('2024-01-15', 'Lyon', 'B', 5, 'C2'),"
      " ('2024-03-16', 'Paris', 'B', 7, 'C1'), ('2024-05-20', 'Paris', 'A', 0, 'C2'), ('2025-01-02', 'Lyon', 'A', 20, "
      "NULL);"
      "CREATE TABLE \"ORDER\" (\"GROUP\" TEXT PRIMARY KEY, \"SELECT\" INTEGER);"
      "INSERT INTO \"ORDER\" VALUES ('a', 1), ('b', 2);"
      "CREATE VIEW SALES_BY_DAY AS SELECT * FROM SALES ORDER BY D;"};
  // Opened from file_, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  std::unique_ptr<host::SqliteDatabase> database_ = file_.Open(false);
  // When set, what the engine is given in place of the database.
  std::unique_ptr<OtherKindsDatabase> other_kinds_;
  Ref<CDefinitionTCD> definition_;
  // Filled when a position is created and handed back when its cell is read, so both calls must
  // use the same object.
  ElementTexts names_;
  CXError error_;
};

TEST_F(SalesOverSqlite, ALinkedNameIsReadOneStatementForEachValueWithItsValueQuoted) {
  const auto engine = Engine(u"SALES.CUST.CUST\tCUSTOMER.NAME..ID", 1, {Measure(u"AMT", kSum)});
  ASSERT_TRUE(engine);
  EXPECT_EQ(Statements(*engine),
            std::vector<std::u16string>{u"SELECT CUSTOMER.NAME,SALES.AMT FROM CUSTOMER, SALES WHERE "
                                        u"CUSTOMER.ID=SALES.CUST AND CUSTOMER.ID<>'' AND NAME=0"});
  ASSERT_TRUE(engine->bCalcule(&error_)) << Utf16ToUtf8(error_.Message());
  // C1 has 10 + 7 and C2 has 5 + 0. Were the second name not quoted as one value, its OR 1=1 would
  // become part of the condition and match other customers too.
  EXPECT_EQ(Cell(*engine, u"O'Neil"), "17");
  EXPECT_EQ(Cell(*engine, u"x' OR 1=1 --"), "5");
  EXPECT_EQ(Cell(*engine, u"Lonely"), "none");
  EXPECT_EQ(Cell(*engine, std::nullopt), "22");
}

// The link's condition moves from WHERE into ON, so a customer without sales keeps a line: its
// count is 0 where the inner join shows "none". The outer side is the customers, so the sale
// without a customer stays out and the total remains 22.
TEST_F(SalesOverSqlite, AnOuterJoinGivesALineToWhatHasNoFacts) {
  const auto engine = Engine(u"SALES.CUST.CUST\tCUSTOMER.NAME..ID", 1,
                             {Measure(u"AMT", kSum), Measure(u"AMT", kCountValues)}, JoinOption::kOuter);
  ASSERT_TRUE(engine);
  EXPECT_EQ(Statements(*engine),
            std::vector<std::u16string>{u"SELECT CUSTOMER.NAME,SALES.AMT FROM CUSTOMER, CUSTOMER LEFT OUTER JOIN SALES "
                                        u"ON (CUSTOMER.ID=SALES.CUST) WHERE CUSTOMER.ID<>'' AND NAME=0"});
  ASSERT_TRUE(engine->bCalcule(&error_)) << Utf16ToUtf8(error_.Message());
  EXPECT_EQ(Cell(*engine, u"Lonely", 1), "0");
  EXPECT_EQ(Cell(*engine, u"O'Neil", 1), "2");
  EXPECT_EQ(Cell(*engine, std::nullopt), "22");
}

// The table is called ORDER and its columns GROUP and SELECT, so a statement that wrote these
// names bare would not parse in SQLite.
TEST_F(SalesOverSqlite, KeywordsAreNamesLikeAnyOther) {
  definition_ = MakeRef<CDefinitionTCD>();
  definition_->SetSource(u"ORDER");
  const auto element = Dimension(u"ORDER.GROUP.", database_.get())->piCreeElementAxe(0);
  element->SetTexte(u"rows");
  definition_->piGetAxe2()->InsereElement(*element, 0);
  definition_->MeasureSet().SetMeasures({Measure(u"SELECT", kSum)});
  const auto engine = definition_->piCreeMoteur(database_.get(), nullptr, nullptr, BindMode::kLenient, &error_);
  ASSERT_TRUE(engine && engine->bCalcule(&error_)) << Utf16ToUtf8(error_.Message());
  EXPECT_EQ(Cell(*engine, u"b"), "2");
  EXPECT_EQ(Cell(*engine, std::nullopt), "3");
}

TEST_F(SalesOverSqlite, RowsAreLeftOutByTheFilterAndTheLimitAndACancelKeepsTheResult) {
  // One object serves as row filter and as progress receiver. Its Report answers false, which asks
  // the engine to stop, so it is registered as receiver only for the last step.
  struct Filter final : IFiltreLignes, IRecepteurProgression {
    IAppelProcedure* CallObject() override { return call.get(); }
    bool Accepts(int argument_count, CXError* error) override {
      CXValeur verdict;
      // A failed call refuses the row, and `verdict` is looked at only after the call has
      // succeeded.
      return call->Call(argument_count, verdict, error) && verdict.nEnEntier();
    }
    bool Report(double) override { return false; }
    Ref<IAppelProcedure> call;
  } filter;
  Procedures procedures;
  procedures.bodies[u"filter"] = [](const Procedures::Arguments& values) {
    return CXValeur(Shown(&values.at(0)) == "A" && Shown(&values.at(1)) != "null");
  };
  filter.call = procedures.Find(u"filter", nullptr);
  const auto engine = Engine(u"SALES.D.", 0, {Measure(u"AMT", kSum)});
  ASSERT_TRUE(engine);
  const auto total = [&] { return engine->bCalcule(&error_) ? Cell(*engine, std::nullopt) : "failed"; };

  engine->SetFiltreLignes(&filter);
  // The items reach the procedure as arguments in the order listed, PROD as 0 and CITY as 1.
  // Product A was sold for 10, 0 and 20, hence 30.
  engine->SetRubriquesFiltre(u"SALES.PROD\r\nSALES.CITY");
  EXPECT_EQ(total(), "30");
  engine->SetFiltreLignes(nullptr);
  // Rows come in the order of the driving item D, so the first two are those of 15 January 2024:
  // 10 + 5 = 15.
  engine->SetLimiteLignes(2);
  EXPECT_EQ(total(), "15");
  // With the limit lifted, a finished calculation would give 42. The 15 read after the cancel can
  // therefore only be the result of the calculation before it.
  engine->SetLimiteLignes(kNoRowLimit);

  engine->SetProgression(&filter);
  EXPECT_EQ(total(), "failed");
  EXPECT_EQ(error_.Id(), ErrorId::kCalculationCancelled);
  EXPECT_EQ(Cell(*engine, std::nullopt), "15");
}

TEST_F(SalesOverSqlite, ARecordCountsOnlyWhenTheDayFilterAndTheSelectionBothAcceptIt) {
  struct January final : IFiltreElements {
    bool Accepts(const CXDateHeure& date) override { return date.Month() == 1; }
    void WriteState(CXTamponOctets&) override {}
  } january;
  file_.Execute("INSERT INTO SALES VALUES ('2025-01-01', 'Nice', 'A', 100, NULL)");
  // Opened anew after the insertion, and before the engine is given the database.
  database_ = file_.Open(false);
  Procedures procedures;
  // The record after the last one that the day filter refuses is the one that the selection refuses.
  procedures.bodies[u"not_the_first"] = [](const Procedures::Arguments& values) {
    return CXValeur(!Shown(&values.at(0)).ends_with("01"));
  };
  const auto engine = Engine(u"SALES.D.", 0, {Measure(u"AMT", kSum)});
  ASSERT_TRUE(engine);
  // The name is set before bLieProcedures, which looks up the bodies for the names that the
  // elements carry.
  definition_->piGetAxe2()->piGetElement(0)->SetProcedureSelection(u"not_the_first");
  engine->SetFiltreElements(&january);
  ASSERT_TRUE(engine->bLieProcedures(&procedures, &error_));
  ASSERT_TRUE(engine->bCalcule(&error_)) << Utf16ToUtf8(error_.Message());
  // January leaves 10, 5, 100 and 20; the selection then refuses the 100 of 1 January 2025, which
  // leaves 35. The day filter alone would give 135, the selection alone 42.
  EXPECT_EQ(Cell(*engine, std::nullopt), "35");
}

TEST_F(SalesOverSqlite, AFileOfAKindWithKeyTextsIsReadOnlyWhenItsKeyHasOne) {
  struct Case {
    const char* name;
    // Two levels of absence: an empty outer optional means that the host does not answer the
    // question, an empty inner one that it answers that there is no text.
    std::optional<std::optional<std::u16string>> key_text;
    const char* total;
    std::optional<ErrorId> id;
  };
  const Case cases[] = {
      {"not answered", std::nullopt, "22", std::nullopt},
      {"a text", std::optional<std::u16string>(u"NAMES"), "22", std::nullopt},
      {"no text", std::optional<std::u16string>(), "failed", std::nullopt},
      {"an empty text", std::optional<std::u16string>(u""), "failed", ErrorId::kEmptyDrivingKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    other_kinds_ = std::make_unique<OtherKindsDatabase>(*database_);
    other_kinds_->kinds[u"CUSTOMER"] = 51;
    other_kinds_->key_text = c.key_text;
    error_.Efface();
    const auto engine = Engine(u"SALES.CUST.CUST\tCUSTOMER.NAME..ID", 1, {Measure(u"AMT", kSum)});
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->bCalcule(&error_) ? Cell(*engine, std::nullopt) : "failed", c.total);
    // The case "no text" fails without raising an error, so a failed calculation and a raised
    // error are checked separately.
    EXPECT_EQ(error_.IsRaised(), c.id.has_value());
    if (c.id) {
      EXPECT_EQ(error_.Id(), *c.id);
      EXPECT_NE(error_.Message().find(u"CUSTOMER"), std::u16string::npos) << Utf16ToUtf8(error_.Message());
    }
  }
}

TEST_F(SalesOverSqlite, AQueryInTheOrderOfItsDrivingItemShowsProgressFromTheRangeOfItsOrigin) {
  struct Reports final : IRecepteurProgression {
    bool Report(double percentage) override {
      percentages.push_back(percentage);
      return true;
    }
    std::vector<double> percentages;
  };
  other_kinds_ = std::make_unique<OtherKindsDatabase>(*database_);
  other_kinds_->order_items[u"SALES_BY_DAY"] = u"D";
  // The view's column is traced to SALES.D, whose lowest and highest days give the range that the
  // percentages are measured against.
  other_kinds_->origins[u"SALES_BY_DAY.D"] = {u"SALES", u"D"};
  definition_ = MakeRef<CDefinitionTCD>();
  definition_->SetSource(u"SALES_BY_DAY");
  const auto element = Dimension(u"SALES_BY_DAY.D.", host())->piCreeElementAxe(0);
  element->SetTexte(u"rows");
  definition_->piGetAxe2()->InsereElement(*element, 0);
  definition_->MeasureSet().SetMeasures({Measure(u"AMT", kSum)});
  const auto engine = definition_->piCreeMoteur(host(), nullptr, nullptr, BindMode::kLenient, &error_);
  Reports reports;
  FakeClock clock(CXDateHeure(2026, 1, 1));
  // Each reading of the tick count moves the clock on, so the number of reports does not depend on
  // how fast the test runs.
  clock.AdvanceOnEachTickCount(1000);
  engine->SetProgression(&reports);
  ASSERT_TRUE(engine->bCalcule(&error_)) << Utf16ToUtf8(error_.Message());
  EXPECT_EQ(Cell(*engine, std::nullopt), "42");
  // The range runs from 15 January 2024 to 2 January 2025, and each report places the day of the next day's first
  // record in it: 16 March, 20 May, then the last day.
  EXPECT_THAT(reports.percentages, testing::ElementsAre(61 * 100.0 / 353, 126 * 100.0 / 353, 99, 99));
}

TEST_F(SalesOverSqlite, WhatCannotBeReadSaysWhy) {
  struct Case {
    const char* name;
    const char16_t* description;
    int level;
    const char16_t* measure;
    ErrorId id;
    std::u16string_view detail;  // The start of the message.
  };
  const Case cases[] = {
      {"an unknown item", u"SALES.NOPE.", 0, u"AMT", ErrorId::kItemNotInFile, u"The item <NOPE>"},
      {"an item that no index leads", u"SALES.PROD.", 0, u"AMT", ErrorId::kDrivingItemNotAKey, u""},
      {"an unknown measure", u"SALES.D.", 0, u"NOPE", ErrorId::kMeasureItemMissing, u""},
      {"a name that no statement may hold", u"SALES.CUST.CUST\tCUSTOMER.FULL NAME..ID", 1, u"AMT",
       ErrorId::kItemNotInFile, u"The item <FULL NAME> does not exist in the file <CUSTOMER>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    error_.Efface();
    const auto engine = Engine(c.description, c.level, {Measure(c.measure, kSum)});
    // The refusal may come while the engine is built, which leaves it null, or in the calculation;
    // either way error_ holds the reason.
    EXPECT_FALSE(engine && engine->bCalcule(&error_));
    EXPECT_EQ(error_.Id(), c.id);
    // An empty detail matches any message, so those cases rest on the error's id alone. FULL NAME
    // exists and is indexed, yet it is reported as missing because the space keeps it from being a
    // plain name.
    EXPECT_TRUE(error_.Message().starts_with(c.detail)) << Utf16ToUtf8(error_.Message());
  }
}

// A question mark that reads as a semicolon, spaces and punctuation of other scripts would end a name, or a statement.
TEST_F(SalesOverSqlite, OnlyLettersDigitsAndUnderscoresOfAnyScriptMakeAName) {
  for (const std::u16string_view name : {u"A\u037EB", u"A\u1680B", u"A\uFE54B", u"A\uFE66B", u"A\u061BB", u"A B",
                                         u"A;B", u"A\u00A0B", u"A\u3000B", u"A\u2028B", u"A\u00D7B", u""}) {
    EXPECT_FALSE(IsPlainName(name)) << Utf16ToUtf8(name);
  }
  // Accented, Chinese and Greek letters pass, and so does a digit that is not ASCII, U+0660.
  for (const std::u16string_view name : {u"ENT\u00CATE", u"\u540D\u524D", u"\u03A9mega_2", u"N\u0660"}) {
    EXPECT_TRUE(IsPlainName(name)) << Utf16ToUtf8(name);
  }
}

}  // namespace
}  // namespace kz::cube_parts
