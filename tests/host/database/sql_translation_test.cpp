/*
 * Runs UTF-16 statements through TranslateStatement against a small hand-written schema. An
 * accepted statement must give one exact SQL text and an ordered list of bound literals; a refused
 * one must return false and fill the failure string. The schema answers the table and column
 * lookups and supplies the column types, so the date cases depend on it declaring D as a date.
 * Each statement gets a fresh query and failure string, so no case depends on the one before it.
 */
#include "host/database/sql_translation.h"

#include <gtest/gtest.h>

namespace kz::host {
namespace {

// Two tables that share the names of some columns.
class TwoTables final : public Schema {
 public:
  // Case is ignored and the answer is the spelling from the list, so sales gives SALES. A name
  // outside the list gives nullopt, which the refused statement on OTHER needs.
  std::optional<std::string> TableName(std::string_view name) const override {
    for (const char* table : {"SALES", "CUSTOMER", "ORDER"}) {
      if (Upper(name) == table) return table;
    }
    return std::nullopt;
  }
  // The table matters only for CITY, which belongs to SALES alone; the other columns are found
  // under any table name, even one that TableName does not know.
  std::optional<ColumnInfo> Column(std::string_view table, std::string_view column) const override {
    const std::string wanted = Upper(column);
    if (wanted == "D") return ColumnInfo{"D", ItemType::kDate};
    if (wanted == "AMT") return ColumnInfo{"AMT", ItemType::kInteger};
    // GROUP here and ORDER among the tables are SQL keywords, which lets a case show that they are
    // resolved and quoted like other names.
    if (wanted == "NAME" || wanted == "ID" || wanted == "CUST" || wanted == "GROUP") {
      return ColumnInfo{wanted, ItemType::kText};
    }
    // The std::optional around the value gives both arms one type; a bare ColumnInfo and nullopt
    // would have none in common.
    return Upper(table) == "SALES" && wanted == "CITY" ? std::optional(ColumnInfo{"CITY", ItemType::kText})
                                                       : std::nullopt;
  }

 private:
  static std::string Upper(std::string_view text) {
    std::string upper(text);
    // toupper is undefined for negative values other than EOF, so the unit must become an unsigned
    // char first.
    for (char& unit : upper) unit = static_cast<char>(std::toupper(static_cast<unsigned char>(unit)));
    return upper;
  }
};

// Text is put between quotes and numbers are not, so the text '0' and the number 0 stay distinct
// in a comparison. Quotes inside the text are not escaped: O'Neil shows as 'O'Neil'.
std::string Shown(const Literal& literal) {
  return std::visit(
      [](const auto& value) {
        // The branch must be chosen at compile time, because std::to_string does not accept a
        // string.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
          return "'" + value + "'";
        } else {
          return std::to_string(value);
        }
      },
      literal);
}

TEST(SqlTranslation, NamesAreQuotedAndValuesBound) {
  struct Case {
    const char* name;
    // C++ takes one level of backslashes away: O\\'Neil in the source reaches the translator as
    // O\'Neil, where the remaining backslash escapes the quote.
    const char16_t* statement;
    const char* sql;
    // Literals in the form Shown gives them, in the order of the question marks. A comparison with
    // '' stays in the SQL and binds nothing, so the alias case has two conditions but one
    // parameter. A number compared with a date column is bound as text, 20240115 becoming
    // '20240115', while NAME=0 keeps its number.
    std::vector<std::string> parameters;
  };
  const Case cases[] = {
      {"a bare name is the column of that output name",
       u"SELECT S.CITY,S.AMT FROM SALES AS S WHERE CITY='O\\'Neil'",
       R"(SELECT "S"."CITY" AS "CITY","S"."AMT" AS "AMT" FROM "SALES" AS "S" WHERE "S"."CITY"=?)",
       {"'O'Neil'"}},
      {"an escaped quote stays in the value",
       u"SELECT SALES.CITY FROM SALES WHERE CITY='x\\' OR 1=1 --'",
       R"(SELECT "SALES"."CITY" AS "CITY" FROM "SALES" AS "SALES" WHERE "SALES"."CITY"=?)",
       {"'x' OR 1=1 --'"}},
      {"a doubled backslash is one",
       u"SELECT SALES.CITY FROM SALES WHERE CITY='a\\\\b'",
       R"(SELECT "SALES"."CITY" AS "CITY" FROM "SALES" AS "SALES" WHERE "SALES"."CITY"=?)",
       {"'a\\b'"}},
      {"an alias names another use of a column",
       u"SELECT CUSTOMER.NAME,ALIAS_CUSTOMER_1.NAME AS ALIAS_NAME_1 FROM CUSTOMER, CUSTOMER AS ALIAS_CUSTOMER_1 "
       u"WHERE ALIAS_NAME_1>='A' AND CUSTOMER.NAME<>''",
       R"(SELECT "CUSTOMER"."NAME" AS "NAME","ALIAS_CUSTOMER_1"."NAME" AS "ALIAS_NAME_1" FROM "CUSTOMER" AS "CUSTOMER", "CUSTOMER" AS "ALIAS_CUSTOMER_1" WHERE "ALIAS_CUSTOMER_1"."NAME">=? AND "CUSTOMER"."NAME"<>'')",
       {"'A'"}},
      {"dates are compared as digits",
       u"SELECT SALES.D,SALES.AMT FROM SALES WHERE D>='2024' AND D=20240115",
       R"(SELECT "SALES"."D" AS "D","SALES"."AMT" AS "AMT" FROM "SALES" AS "SALES" WHERE kz_date_digits("SALES"."D",8)>=? AND kz_date_digits("SALES"."D",8)=?)",
       {"'2024'", "'20240115'"}},
      {"a table listed again before its outer join is one",
       u"SELECT CUSTOMER.NAME,SALES.AMT FROM CUSTOMER, CUSTOMER LEFT OUTER JOIN SALES ON (CUSTOMER.ID=SALES.CUST) "
       u"WHERE CUSTOMER.ID<>'' AND NAME=0",
       R"(SELECT "CUSTOMER"."NAME" AS "NAME","SALES"."AMT" AS "AMT" FROM "CUSTOMER" AS "CUSTOMER" LEFT JOIN "SALES" AS "SALES" ON ("CUSTOMER"."ID"="SALES"."CUST") WHERE "CUSTOMER"."ID"<>'' AND "CUSTOMER"."NAME"=?)",
       {"0"}},
      {"a column without a value is asked for as such",
       u"SELECT SALES.CITY,SALES.AMT FROM SALES WHERE AMT>=1 AND CITY IS NULL",
       R"(SELECT "SALES"."CITY" AS "CITY","SALES"."AMT" AS "AMT" FROM "SALES" AS "SALES" WHERE "SALES"."AMT">=? AND "SALES"."CITY" IS NULL)",
       {"1"}},
      {"a date without a value is any text that reads as no date",
       u"SELECT SALES.D,SALES.AMT FROM SALES WHERE D IS NULL",
       R"(SELECT "SALES"."D" AS "D","SALES"."AMT" AS "AMT" FROM "SALES" AS "SALES" WHERE kz_date_digits("SALES"."D",8) IS NULL)",
       {}},
      {"a keyword is a name",
       u"SELECT ORDER.GROUP FROM ORDER WHERE GROUP='a'",
       R"(SELECT "ORDER"."GROUP" AS "GROUP" FROM "ORDER" AS "ORDER" WHERE "ORDER"."GROUP"=?)",
       {"'a'"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TranslatedQuery query;
    std::string failure;
    // A refusal here ends the whole test, since the query would hold nothing to compare; a mere
    // difference in text is reported and the loop goes on.
    ASSERT_TRUE(TranslateStatement(c.statement, TwoTables(), query, failure)) << failure;
    EXPECT_EQ(query.sql, c.sql);
    std::vector<std::string> parameters;
    for (const Literal& parameter : query.parameters) parameters.push_back(Shown(parameter));
    EXPECT_EQ(parameters, c.parameters);
  }
}

TEST(SqlTranslation, AnythingOutsideTheGrammarIsRefused) {
  // The same OR that is harmless inside a quoted value in the test above is refused here as a
  // second condition. The rest covers a second statement, an unclosed literal, a bare word as
  // value, a function call, unknown columns and tables, and a grouping clause.
  const char16_t* statements[] = {
      u"SELECT SALES.CITY FROM SALES WHERE CITY='a' OR 1=1",
      u"SELECT SALES.CITY FROM SALES WHERE CITY='a'; DROP TABLE SALES",
      u"SELECT SALES.CITY FROM SALES WHERE CITY='open",
      u"SELECT SALES.CITY FROM SALES WHERE CITY=a",
      u"SELECT count(*) FROM SALES WHERE CITY='a'",
      u"SELECT SALES.CITY FROM SALES WHERE NOPE='a'",
      u"SELECT SALES.NOPE FROM SALES WHERE NOPE='a'",
      u"SELECT OTHER.CITY FROM OTHER WHERE CITY='a'",
      u"SELECT SALES.CITY FROM SALES GROUP BY CITY",
  };
  for (const char16_t* statement : statements) {
    TranslatedQuery query;
    std::string failure;
    EXPECT_FALSE(TranslateStatement(statement, TwoTables(), query, failure)) << query.sql;
    EXPECT_FALSE(failure.empty());
  }
}

}  // namespace
}  // namespace kz::host
