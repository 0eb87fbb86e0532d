/*
 * Turns a statement of one narrow SELECT form, given in UTF-16, into SQL for SQLite with its
 * values bound as parameters. TranslateStatement runs in two passes: Parser reads the text from
 * left to right into a Statement and knows nothing of the database, then Writer checks the names
 * against the Schema and builds the query. Names in the Statement stay as written until Writer
 * resolves them through its table of aliases, so that table has to be filled before a column, a
 * join or a condition is written. Either pass stops at its first failure and leaves the reason for
 * the caller.
 */
#include "host/database/sql_translation.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "foundation/text/ascii.h"
#include "foundation/text/encoding.h"
#include "host/database/sqlite_handle.h"

namespace kz::host {
namespace {

// Widths that date values are cut or filled to, and that are passed to the SQL function which
// reads a date column, so that both sides of a comparison have the same number of digits.
// 2024-01-31 gives 20240131, which is 8.
constexpr size_t kDateDigits = 8;
constexpr size_t kDateTimeDigits = 17;

struct ColumnRef {
  std::string table;  // As written: a name or an alias.
  std::string column;
};

// Without AS, the name is that of the source column. Value and null conditions refer to an output
// column by this name, not by its table.
struct OutputColumn {
  ColumnRef source;
  std::string name;
};

struct TableRef {
  std::string table;
  std::string alias;
};

// The left table decides when the join can be written, and the right alias groups the joins that
// bring in the same table. The two columns go into ON in the order they were written.
struct OuterJoin {
  TableRef left;
  TableRef right;
  ColumnRef left_column;
  ColumnRef right_column;
};

struct Condition {
  // What follows the first name decides the kind: a point leads to kJoin or kNotEmpty, which use
  // left, and no point leads to kValue or kNull, which use bare_name. A value condition never sets
  // the kind, so it relies on this default.
  enum class Kind { kJoin, kNotEmpty, kValue, kNull } kind = Kind::kValue;
  ColumnRef left;
  ColumnRef right;        // Of a join.
  std::string bare_name;  // Of a value condition on an output column.
  std::string comparison;
  Literal value;
};

struct Statement {
  std::vector<OutputColumn> columns;
  std::vector<TableRef> tables;  // Every one written, joins included, in order.
  std::vector<OuterJoin> joins;
  std::vector<Condition> conditions;
};

// Changes ASCII letters only, so names that differ in the case of an accented letter stay
// different.
std::string Upper(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), [](char unit) { return ascii::ToUpper(unit); });
  return upper;
}

// Bytes from 0x80 up are parts of UTF-8 sequences, which lets accented names through whole. The
// cast matters where char is signed: such a byte would be negative and fail the test. A name may
// also begin with a digit.
bool IsNameByte(char byte) {
  const auto unit = static_cast<unsigned char>(byte);
  return unit >= 0x80 || ascii::IsLetter(byte) || ascii::IsDigit(byte) || byte == '_';
}

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // Spaces and the case of keywords count, as each token is matched exactly: after a comma they
  // are skipped between tables but not between columns. WHERE with at least one condition is
  // required.
  bool Parse(Statement& statement) {
    if (!Eat("SELECT ")) return Fail("the statement does not start with SELECT");
    do {
      OutputColumn column;
      if (!Qualified(column.source)) return false;
      column.name = column.source.column;
      if (Eat(" AS ") && !Name(column.name)) return false;
      statement.columns.push_back(std::move(column));
    } while (Eat(","));
    if (!Eat(" FROM ")) return Fail("FROM is missing");
    do {
      SkipSpaces();
      TableRef left;
      if (!Table(left)) return false;
      statement.tables.push_back(left);
      // In a do-while loop, continue goes to the Eat(",") test, so a table without a join still
      // leads on to the next one.
      if (!Eat(" LEFT OUTER JOIN ")) continue;
      OuterJoin join{.left = left};
      if (!Table(join.right) || !Eat(" ON (") || !Qualified(join.left_column) || !Eat("=") ||
          !Qualified(join.right_column) || !Eat(")")) {
        // Fail keeps the first reason, so this general one shows only when a token is missing, not
        // when a name within the join has already failed.
        return Fail("an outer join is not written as expected");
      }
      statement.tables.push_back(join.right);
      statement.joins.push_back(std::move(join));
    } while (Eat(","));
    if (!Eat(" WHERE ")) return Fail("WHERE is missing");
    do {
      Condition condition;
      if (!ParseCondition(condition)) return false;
      statement.conditions.push_back(std::move(condition));
    } while (Eat(" AND "));
    // Text left over is an error: an ORDER BY after the conditions, for one, is refused and not
    // dropped.
    return at_ == text_.size() || Fail("the statement goes on after its last condition");
  }

  const std::string& failure() const { return failure_; }

 private:
  bool Fail(std::string_view reason) {
    if (failure_.empty()) failure_ = std::string(reason) + " (at character " + std::to_string(at_ + 1) + ")";
    return false;
  }
  // Moves on only when the whole token matches, so a caller can try one form after another from
  // the same place.
  bool Eat(std::string_view token) {
    if (!text_.substr(at_).starts_with(token)) return false;
    at_ += token.size();
    return true;
  }
  void SkipSpaces() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  bool Name(std::string& name) {
    const size_t start = at_;
    while (at_ < text_.size() && IsNameByte(text_[at_])) ++at_;
    name = text_.substr(start, at_ - start);
    return !name.empty() || Fail("a name is missing");
  }
  bool Qualified(ColumnRef& column) {
    return Name(column.table) && (Eat(".") || Fail("a point is missing")) && Name(column.column);
  }
  bool Table(TableRef& table) {
    if (!Name(table.table)) return false;
    // A table without AS is its own alias, so later lookups need only the alias.
    table.alias = table.table;
    return !Eat(" AS ") || Name(table.alias);
  }

  // NAME>=5 and NAME IS NULL concern an output column. T.A=U.B is a join, and a qualified column
  // can otherwise only be compared as not empty. There is no plain < or >.
  bool ParseCondition(Condition& condition) {
    std::string first;
    if (!Name(first)) return false;
    if (!Eat(".")) {
      condition.bare_name = std::move(first);
      if (Eat(" IS NULL")) {
        condition.kind = Condition::Kind::kNull;
        return true;
      }
      for (const char* comparison : {">=", "<=", "="}) {
        if (Eat(comparison)) {
          condition.comparison = comparison;
          return ParseLiteral(condition.value);
        }
      }
      return Fail("a comparison is missing");
    }
    condition.left.table = std::move(first);
    if (!Name(condition.left.column)) return false;
    if (Eat("<>''")) {
      condition.kind = Condition::Kind::kNotEmpty;
      return true;
    }
    if (!Eat("=")) return Fail("a join is not written as expected");
    condition.kind = Condition::Kind::kJoin;
    return Qualified(condition.right);
  }

  bool ParseLiteral(Literal& value) {
    if (Eat("'")) {
      std::string text;
      while (at_ < text_.size() && text_[at_] != '\'') {
        // A backslash makes the next character plain text: 'a\'b' gives a'b. At the very end of
        // the statement nothing follows it, and the loop breaks before reading past the text.
        if (text_[at_] == '\\' && ++at_ == text_.size()) break;
        text += text_[at_++];
      }
      if (!Eat("'")) return Fail("a text is not closed");
      value = std::move(text);
      return true;
    }
    const size_t start = at_;
    bool real = false;
    while (at_ < text_.size() &&
           (ascii::IsDigit(text_[at_]) || std::string_view("+-.eE").find(text_[at_]) != std::string_view::npos)) {
      // Anything but a digit makes the number real, save a minus in first place: -12 stays an
      // integer, while 1.5 and 1e3 become floating.
      real = real || (!ascii::IsDigit(text_[at_]) && (at_ != start || text_[at_] != '-'));
      ++at_;
    }
    const std::string_view number = text_.substr(start, at_ - start);
    if (number.empty()) return Fail("a value is missing");
    const char* end = number.data() + number.size();
    if (!real) {
      int64_t integer = 0;
      // The end pointer shows whether the whole token was read. A lone minus stops at its start,
      // fails here and again as floating, and is reported.
      if (std::from_chars(number.data(), end, integer).ptr == end) {
        value = integer;
        return true;
      }
    }
    double floating = 0;
    if (std::from_chars(number.data(), end, floating).ptr != end) return Fail("a number is not written as expected");
    value = floating;
    return true;
  }

  // A view only: the text has to outlive the parser.
  std::string_view text_;
  size_t at_ = 0;
  std::string failure_;
};

// Gives each name of the statement its table, and writes it for SQLite.
class Writer {
 public:
  Writer(const Statement& statement, const Schema& schema, TranslatedQuery& query, std::string& failure)
      : statement_(statement), schema_(schema), query_(query), failure_(failure) {}

  // Every alias is registered before any column is resolved, since the column list comes first in
  // the statement but names tables that come later.
  bool Write() {
    for (const TableRef& table : statement_.tables) {
      const auto real = schema_.TableName(table.table);
      if (!real) return Fail("no such table: " + table.table);
      // A table may be written several times, as in A LEFT OUTER JOIN B followed by A LEFT OUTER
      // JOIN C. The repeated A finds its entry and is written once, in its first place. The same
      // alias for two different tables is an error.
      const auto [entry, added] = aliases_.try_emplace(Upper(table.alias), TableRef{*real, table.alias});
      if (added) order_.push_back(Upper(table.alias));
      if (Upper(entry->second.table) != Upper(*real)) return Fail("two tables are called " + table.alias);
    }
    query_.sql = "SELECT ";
    for (const OutputColumn& column : statement_.columns) {
      std::string source;
      const auto info = Resolve(column.source, source);
      if (!info) return false;
      if (&column != &statement_.columns.front()) query_.sql += ',';
      query_.sql += source + " AS " + sqlite::QuoteName(column.name);
      // The type and the rest come from the source column and only the name changes. One is added
      // for each output column in order, so an index into statement_.columns also fits
      // query_.columns; WriteWhere counts on that.
      ColumnInfo output = *info;
      output.name = column.name;
      query_.columns.push_back(std::move(output));
    }
    return WriteFrom() && WriteWhere();
  }

 private:
  bool Fail(std::string reason) {
    failure_ = std::move(reason);
    return false;
  }

  // Writes the alias as first written and the column as the schema spells it, both quoted. On
  // failure the reason is set and the output text is left as it was.
  std::optional<ColumnInfo> Resolve(const ColumnRef& ref, std::string& written) {
    const auto alias = aliases_.find(Upper(ref.table));
    if (alias == aliases_.end()) {
      Fail("no such table: " + ref.table);
      return std::nullopt;
    }
    auto info = schema_.Column(alias->second.table, ref.column);
    if (!info) {
      Fail("no such column: " + ref.table + "." + ref.column);
      return std::nullopt;
    }
    written = sqlite::QuoteName(alias->second.alias) + "." + sqlite::QuoteName(info->name);
    return info;
  }

  std::string TableEntry(const std::string& key) const {
    const TableRef& table = aliases_.at(key);
    return sqlite::QuoteName(table.table) + " AS " + sqlite::QuoteName(table.alias);
  }

  // Tables first that every row comes from, then each table that an outer join may leave out, after those that its
  // joins need.
  bool WriteFrom() {
    // One table can be the right side of several outer joins. They are gathered here so that it
    // gets a single LEFT JOIN with all its conditions in one ON.
    std::map<std::string, std::vector<const OuterJoin*>> joins_of;
    for (const OuterJoin& join : statement_.joins) joins_of[Upper(join.right.alias)].push_back(&join);
    std::vector<std::string> written;
    for (const std::string& key : order_) {
      if (joins_of.contains(key)) continue;
      query_.sql += written.empty() ? " FROM " : ", ";
      query_.sql += TableEntry(key);
      written.push_back(key);
    }
    if (written.empty()) return Fail("every table is on the right of an outer join");
    std::vector<std::string> waiting;
    for (const std::string& key : order_) {
      if (joins_of.contains(key)) waiting.push_back(key);
    }
    while (!waiting.empty()) {
      // Takes the first waiting table whose left tables are all written. With joins A to D, B to D
      // and A to B, the order is A, D, B: D waits for B, so B is written first and D then gets
      // both of its conditions.
      const auto ready = std::ranges::find_if(waiting, [&](const std::string& key) {
        return std::ranges::all_of(joins_of[key], [&](const OuterJoin* join) {
          const std::string other = Upper(join->left.alias);
          return other == key || std::ranges::find(written, other) != written.end();
        });
      });
      // Where the joins form a circle none is ready, and the first is taken, so that each pass
      // removes one table and the loop ends. The key is a copy because the erase below changes the
      // list it comes from.
      const std::string key = ready == waiting.end() ? waiting.front() : *ready;
      std::erase(waiting, key);
      query_.sql += " LEFT JOIN " + TableEntry(key) + " ON (";
      for (const OuterJoin* join : joins_of[key]) {
        std::string left;
        std::string right;
        if (!Resolve(join->left_column, left) || !Resolve(join->right_column, right)) return false;
        if (join != joins_of[key].front()) query_.sql += " AND ";
        query_.sql.append(left).append("=").append(right);
      }
      query_.sql += ")";
      written.push_back(key);
    }
    return true;
  }

  bool WriteWhere() {
    for (const Condition& condition : statement_.conditions) {
      if (&condition == &statement_.conditions.back() && condition.kind == Condition::Kind::kValue &&
          condition.comparison == "=") {
        // Taken before the condition and its WHERE or AND are added, so it holds the statement
        // without its last equality, with just the parameters that this shorter text needs. If
        // that is the only condition, the text has no WHERE.
        query_.last_equality = TranslatedQuery::LastEquality{query_.sql, query_.parameters};
      }
      query_.sql += &condition == &statement_.conditions.front() ? " WHERE " : " AND ";
      std::string left;
      std::optional<ColumnInfo> info;
      if (condition.kind == Condition::Kind::kValue || condition.kind == Condition::Kind::kNull) {
        // The output name is replaced by its source column, since standard SQL does not let WHERE
        // see the names given in the SELECT list.
        const OutputColumn* column = FindOutput(condition.bare_name);
        if (!column) return Fail("no such column: " + condition.bare_name);
        info = Resolve(column->source, left);
      } else {
        info = Resolve(condition.left, left);
      }
      if (!info) return false;
      switch (condition.kind) {
        case Condition::Kind::kJoin: {
          std::string right;
          if (!Resolve(condition.right, right)) return false;
          query_.sql.append(left).append("=").append(right);
          break;
        }
        case Condition::Kind::kNotEmpty: query_.sql += left + "<>''"; break;
        case Condition::Kind::kValue: WriteValueCondition(condition, *info, left); break;
        case Condition::Kind::kNull: WriteNullCondition(*info, left); break;
      }
    }
    if (auto& last = query_.last_equality) {
      const OutputColumn* column = FindOutput(statement_.conditions.back().bare_name);
      // FindOutput points into statement_.columns, so the difference is the index. It cannot be
      // null here, as the loop above has already failed on an unknown name.
      last->column = static_cast<int>(column - statement_.columns.data());
      // The last condition was the last to add a parameter, so this is its value in the form it is
      // bound: for a date column, the digits and not the text as written.
      last->value = query_.parameters.back();
      const ItemType type = query_.columns[last->column].type;
      last->date_digits = type == ItemType::kDate ? kDateDigits : type == ItemType::kDateTime ? kDateTimeDigits : 0;
    }
    return true;
  }

  // A date column's text that is no date reads as a null, so it is asked for with the nulls.
  void WriteNullCondition(const ColumnInfo& info, const std::string& column) {
    if (info.type != ItemType::kDate && info.type != ItemType::kDateTime) {
      query_.sql += column + " IS NULL";
      return;
    }
    const size_t width = info.type == ItemType::kDate ? kDateDigits : kDateTimeDigits;
    query_.sql += std::string(kDateDigitsFunction) + "(" + column + "," + std::to_string(width) + ") IS NULL";
  }

  // Dates are ISO 8601 text in the database and digits in the engine, so both sides are compared as digits.
  void WriteValueCondition(const Condition& condition, const ColumnInfo& info, const std::string& column) {
    const bool is_date = info.type == ItemType::kDate || info.type == ItemType::kDateTime;
    if (!is_date) {
      query_.sql += column + condition.comparison + "?";
      // Each question mark written goes with one value added here or below, in the same order;
      // SQLite binds them by position.
      query_.parameters.push_back(condition.value);
      return;
    }
    const size_t width = info.type == ItemType::kDate ? kDateDigits : kDateTimeDigits;
    std::string digits;
    std::visit(
        [&](const auto& value) {
          std::string text;
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            text = value;
          } else {
            text = std::to_string(value);
          }
          // Separators fall away, so '2024-01-31' and the number 20240131 both become 20240131.
          std::ranges::copy_if(text, std::back_inserter(digits), ascii::IsDigit<char>);
        },
        condition.value);
    // An upper bound that names a day, or any start of a date-time, takes in the whole of it.
    if (digits.size() > width) digits.resize(width);
    // For a date-time, <= 20240131 becomes 20240131 followed by nines, which takes in the whole
    // day, and = becomes 20240131 followed by zeros, its first moment. A lower bound is not
    // filled, since a prefix already sorts before any longer text that starts with it. Without the
    // check for empty, a value with no digits would turn into a bound of all nines.
    if (condition.comparison == "<=" && !digits.empty()) {
      digits.resize(width, '9');
    } else if (condition.comparison == "=" && digits.size() >= kDateDigits) {
      digits.resize(width, '0');
    }
    query_.sql += std::string(kDateDigitsFunction) + "(" + column + "," + std::to_string(width) + ")" +
                  condition.comparison + "?";
    query_.parameters.emplace_back(std::move(digits));
  }

  // An exact match wins over one that differs in case, so outputs called Name and NAME can both be
  // reached. Among equals, the first is taken.
  const OutputColumn* FindOutput(const std::string& name) const {
    const auto& columns = statement_.columns;
    auto found = std::ranges::find(columns, name, &OutputColumn::name);
    if (found == columns.end()) {
      found = std::ranges::find_if(columns, [&](const auto& one) { return Upper(one.name) == Upper(name); });
    }
    return found == columns.end() ? nullptr : &*found;
  }

  // References to what the caller holds: the writer must not outlive them, and it adds to the
  // query as it goes.
  const Statement& statement_;
  const Schema& schema_;
  TranslatedQuery& query_;
  std::string& failure_;
  std::map<std::string, TableRef> aliases_;  // By alias in upper case.
  std::vector<std::string> order_;           // Of the aliases, as first written.
};

}  // namespace

bool TranslateStatement(std::u16string_view statement, const Schema& schema, TranslatedQuery& query,
                        std::string& failure) {
  const std::string text = Utf16ToUtf8(statement);
  Statement parsed;
  Parser parser(text);
  if (!parser.Parse(parsed)) {
    failure = parser.failure();
    return false;
  }
  // Cleared only once the statement has parsed, so a parse failure leaves the caller's query as it
  // was. A failure while writing leaves it partly built, to be used only when the result is true.
  query = {};
  return Writer(parsed, schema, query, failure).Write();
}

}  // namespace kz::host
