#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/database/literal.h"
#include "host/database/stored_file.h"

// The pivot engine writes its statements in the host database's own dialect. The stand-in parses them against the
// small grammar that the engine uses, and writes each again for SQLite, with every name quoted and every value bound:
//
//   stmt := "SELECT " col {"," col} " FROM " from {"," from} " WHERE " cond {" AND " cond}
//   col  := name "." name [" AS " name]
//   from := tab | tab " LEFT OUTER JOIN " tab " ON (" name "." name "=" name "." name ")"
//   tab  := name [" AS " name]
//   cond := name "." name "=" name "." name | name "." name "<>''" | name (">=" | "<=" | "=") literal
//         | name " IS NULL"
//
// A literal is a number or a text between single quotes, in which \\ and \' stand for \ and '. A bare name in a
// condition is the select-list column of that output name.

namespace kz::host {

// The tables and columns that a statement may name. Case does not count.
class Schema {
 public:
  // The table's own name, or none.
  virtual std::optional<std::string> TableName(std::string_view name) const = 0;
  virtual std::optional<ColumnInfo> Column(std::string_view table, std::string_view column) const = 0;

 protected:
  ~Schema() = default;
};

struct TranslatedQuery {
  std::string sql;  // With a "?" for each parameter.
  std::vector<Literal> parameters;
  // Under their output names, typed as the columns that they come from.
  std::vector<ColumnInfo> columns;

  // A last condition that an output column equals a value, and the statement without it: its rows hold those of
  // every value, which are then told apart in memory.
  struct LastEquality {
    std::string sql;
    std::vector<Literal> parameters;
    int column = 0;
    Literal value;
    size_t date_digits = 0;  // For a date, whose digits are compared; else 0.
  };
  std::optional<LastEquality> last_equality;
};

// The SQL function by which a date stored as ISO 8601 text is compared with the engine's digits.
inline constexpr const char* kDateDigitsFunction = "kz_date_digits";

// False, with the reason, for a statement outside the grammar, or one that names what does not exist.
bool TranslateStatement(std::u16string_view statement, const Schema& schema, TranslatedQuery& query,
                        std::string& failure);

}  // namespace kz::host
