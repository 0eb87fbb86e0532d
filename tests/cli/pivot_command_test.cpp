/*
 * Builds a small SQLite database for each test and compares what kzhost pivot prints from it, as a
 * grid or, with --cells, as one tab-separated line a cell. Pivot gives the usual arguments, the
 * sum of AMT by year and city, and a test adds options that extend or break them. Execute changes
 * the database between runs, which lets the tests cover views, missing values and a cube read
 * after its rows are gone.
 */
#include <sqlite3.h>

#include "tests/cli/support/command_fixture.h"

namespace kz {
namespace {

using testing::HasSubstr;

class PivotCommandTest : public CommandTest {
 protected:
  PivotCommandTest() {
    Execute(
        "CREATE TABLE SALES (D DATE, CITY TEXT, PROD TEXT, AMT INTEGER);"
        "INSERT INTO SALES VALUES ('2024-01-15', 'Paris', 'A', 10), ('2024-01-15', 'Lyon', 'B', 5),"
        " ('2024-03-16', 'Paris', 'B', 7), ('2024-05-20', 'Paris', 'A', 0), ('2025-01-02', 'Lyon', 'A', 20);");
  }

  // Opens and closes the database at each call, so that kzhost, a process of its own, finds the
  // changes in the file. It has to stay void because ASSERT_EQ returns without a value.
  void Execute(const std::string& sql) const {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(PathOf("sales.db").c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
  }

  // The options go after the usual ones, and a repeated one adds to them: a second --measure gives
  // each cell a further figure.
  static std::vector<std::string> Pivot(std::vector<std::string> options) {
    std::vector<std::string> arguments{"pivot",  "sales.db", "--source", "SALES",     "--row",
                                       "D:year", "--column", "CITY",     "--measure", "sum:AMT"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
  }
};

TEST_F(PivotCommandTest, PrintsTheGridOrItsCells) {
  // Paris in 2024 sums 10, 7 and 0 to 17. It has no row in 2025, so the grid leaves that place
  // blank and --cells prints no line for it; there * stands for a total. The row with 0 still
  // counts, hence the 3 beside 17.
  EXPECT_EQ(Output(Pivot({"--totals"})),
            "D:year  Lyon  Paris  Total\n"
            "2024       5     17     22\n"
            "2025      20            20\n"
            "Total     25     17     42\n");
  EXPECT_EQ(Output(Pivot({"--totals", "--cells", "--measure", "count"})),
            "2024\tLyon\t5\t1\n2024\tParis\t17\t3\n2024\t*\t22\t4\n"
            "2025\tLyon\t20\t1\n2025\t*\t20\t1\n"
            "*\tLyon\t25\t2\n*\tParis\t17\t3\n*\t*\t42\t5\n");
}

TEST_F(PivotCommandTest, AMemberWithoutValueHasACaption) {
  // The row without a city gets the column ###, ahead of the named ones, and enters the totals: 42
  // and 3 make 45.
  Execute("INSERT INTO SALES VALUES ('2025-02-01', NULL, 'A', 3)");
  EXPECT_EQ(Output(Pivot({"--totals"})),
            "D:year  ###  Lyon  Paris  Total\n"
            "2024            5     17     22\n"
            "2025      3    20            23\n"
            "Total     3    25     17     45\n");
}

// Texts are escaped and cut at a NUL as the VM's conversion reads them, integers of every width are written whole, and
// reals and empty figures are as the VM writes them.
TEST_F(PivotCommandTest, CellsWriteEachKeyAndFigureAsItsValueReads) {
  // Each K and N occurs once, so every sum is a stored integer; 9223372036854775807 would come out
  // changed if it passed through a double. CR LF in a key is written as one \n, and a NULL key as
  // nothing.
  Execute(
      "CREATE TABLE ODD (K TEXT, N INTEGER, R REAL);"
      "INSERT INTO ODD VALUES ('a' || char(9) || 'b', -5, 0.25), ('back\\slash', 9223372036854775807, NULL),"
      " ('two' || char(13, 10) || 'lines', -9223372036854775808, 1e300), (NULL, 7, -0.5),"
      " ('\u00e9t\u00e9', 2147483648, 3), ('nul' || char(0) || 'cut', -2147483648, 2.5e-9);");
  const auto cells = [&](const std::string& row) {
    return Output({"pivot", "sales.db", "--source", "ODD", "--row", row, "--measure", "sum:N", "--measure", "average:R",
                   "--cells"});
  };
  EXPECT_EQ(cells("K"),
            "\t7\t-0.5\n"
            "a\\tb\t-5\t0.25\n"
            "back\\\\slash\t9223372036854775807\t\n"
            "nul\t-2147483648\t2.5e-09\n"
            "two\\nlines\t-9223372036854775808\t1e+300\n"
            "\u00e9t\u00e9\t2147483648\t3\n");
  // Integer keys sort by value; as texts, -2147483648 would come before -9223372036854775808.
  EXPECT_EQ(cells("N"),
            "-9223372036854775808\t-9223372036854775808\t1e+300\n"
            "-2147483648\t-2147483648\t2.5e-09\n"
            "-5\t-5\t0.25\n"
            "7\t7\t-0.5\n"
            "2147483648\t2147483648\t3\n"
            "9223372036854775807\t9223372036854775807\t\n");
}

TEST_F(PivotCommandTest, AViewIsReadLikeATable) {
  Execute("CREATE VIEW LATE AS SELECT * FROM SALES WHERE D >= '2024-03-01'");
  EXPECT_EQ(Output({"pivot", "sales.db", "--source", "LATE", "--row", "CITY", "--column", "D:year", "--measure",
                    "sum:AMT", "--cells"}),
            "Lyon\t2025\t20\nParis\t2024\t7\n");
}

TEST_F(PivotCommandTest, ASavedCubeGivesTheSameGridWithoutItsRows) {
  const std::string grid = Output(Pivot({"--totals", "--save", "sales.cube"}));
  // With SALES emptied, the second grid can only come from the cube.
  Execute("DELETE FROM SALES");
  EXPECT_EQ(Output(Pivot({"--totals", "--load", "sales.cube"})), grid);

  const std::string cube = ReadFile("sales.cube");
  WriteFile("cut.cube", cube.substr(0, cube.size() / 2));
  EXPECT_THAT(FailureOf(Pivot({"--load", "cut.cube"})), HasSubstr("cut.cube: error 700021"));
}

TEST_F(PivotCommandTest, AFailureSaysWhatAndWhere) {
  EXPECT_THAT(FailureOf({"pivot", "sales.db", "--source", "NOPE", "--row", "CITY", "--measure", "count"}),
              HasSubstr("sales.db: there is no table or view NOPE"));
  EXPECT_THAT(FailureOf(Pivot({"--row", "NOPE"})), HasSubstr("sales.db: error 700017"));
  EXPECT_THAT(FailureOf(Pivot({"--measure", "sum:NOPE"})), HasSubstr("sales.db: error 700026"));
  EXPECT_THAT(FailureOf(Pivot({"--row", "CITY.NAME"})), HasSubstr("sales.db: SALES.CITY has no foreign key"));
  EXPECT_THAT(FailureOf({"pivot", "missing.db", "--source", "SALES", "--row", "CITY", "--measure", "count"}),
              HasSubstr("missing.db"));
  // Wrong options end with status 2, names that the database lacks with 1. Unlike count, sum needs
  // a field.
  FailureOf(Pivot({"--row", "D:fortnight"}), 2);
  FailureOf(Pivot({"--measure", "median:AMT"}), 2);
  FailureOf(Pivot({"--measure", "sum"}), 2);
  FailureOf(Pivot({"--save", "a.cube", "--load", "b.cube"}), 2);
}

}  // namespace
}  // namespace kz
