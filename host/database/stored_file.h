#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "component/value/value.h"
#include "host/database/literal.h"

namespace kz::host {

// The type codes by which the database describes its items, and so the values that it gives for them.
enum class ItemType : int {
  kText = 2,         // ValueType::kText
  kInteger = 5,      // ValueType::kInt32
  kDate = 14,        // ValueType::kDateText, "YYYYMMDD"
  kBigInteger = 25,  // ValueType::kInt64
  kDateTime = 34,    // ValueType::kDateTime
  kReal = 37,        // ValueType::kReal
};

// From the type that a column was declared with. Dates are stored as ISO 8601 text.
ItemType ItemTypeOfDeclared(std::string_view declared);

// The digits of an ISO 8601 date and time, at most `width` of them. A time zone after the date ends the moment: its
// digits are no part of the time.
std::string MomentDigits(std::string_view text, size_t width);
// Whether a date column's text is read as a date: an ISO 8601 date, or at least its eight digits. Any other text
// reads as no date.
bool IsIsoDate(std::string_view text);

struct ColumnInfo {
  std::string name;
  ItemType type = ItemType::kText;
  bool ignores_case = false;  // The column collates without case, and so does its key.
  bool is_key = false;
};

// A bound of a key range: none, or a value that the column's values are compared with.
using Bound = std::optional<CXValeur>;

// The rows of a table, a view or a query, read once and kept in memory in the order that they were read. Each column
// keeps every distinct value once.
//
// The rows of a table with rowids may be read column by column instead, each column when it is first needed, so that
// columns that no one reads cost nothing. The rows are those of the first read; a later read finds each of them by
// its rowid, so that a row that another program has removed since is null there and a row that it has added is not
// one of the file's.
class StoredFile {
 public:
  explicit StoredFile(std::vector<ColumnInfo> columns);
  // Reads nothing yet: the table's columns are read by Read.
  StoredFile(std::vector<ColumnInfo> columns, sqlite3* connection, std::string table);

  // Makes room for that many rows, when they are known beforehand.
  void Reserve(uint32_t rows);
  // Appends every row of the statement, whose columns are those of the file, in order.
  bool Load(sqlite3_stmt* statement, std::string& failure);

  // The column is read with the next column that is read.
  void Want(int column);
  bool IsRead(int column) const { return columns_[column].read; }
  // Reads the column, and every column wanted that is not read yet, in one pass over the table; with -1 only the
  // rows, when nothing has been read yet. Nothing to do for a file read whole.
  bool Read(int column, std::string& failure);

  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  // -1 when there is none; case does not count.
  int ColumnIndex(std::u16string_view name) const;
  const ColumnInfo& Info(int column) const { return columns_[column].info; }

  using Rows = std::shared_ptr<const std::vector<uint32_t>>;

  // Of a column that is read.
  const CXValeur& ValueAt(int column, uint32_t row) const;
  // The rows in the order in which they were read.
  Rows FileOrder();
  // The rows in the order of the column's values, equal values in the order of the file. Made once.
  //
  // The first order made also arranges the rows, so that browsing in it reads the memory in sequence: a row's number
  // is only good until then.
  Rows OrderBy(int column);
  // The rows of `order` whose value in the column lies within both bounds.
  Rows WithinRange(int column, const std::vector<uint32_t>& order, const Bound& low, const Bound& high) const;
  // The rows, in the order of the file, whose value SQLite finds equal to the literal, compared as the digits of a date
  // when `date_digits` is not 0. None when that cannot be told without SQLite.
  std::optional<Rows> RowsEqual(int column, const Literal& literal, size_t date_digits);
  // The first row whose value is equal; none when there is no such row.
  std::optional<uint32_t> FirstEqual(int column, const CXValeur& value);

 private:
  struct Raw {
    int storage = SQLITE_NULL;
    int64_t integer = 0;
    double real = 0;
    std::string text;
  };
  // The ids of a column's distinct values of one storage class, found by a hash of their bits or bytes: open
  // addressing, at most a quarter full, so that a value is nearly always found at its first place. A slot keeps the
  // low half of the hash, which also places it. Texts are looked up as they stand in SQLite's row, without a copy.
  class IdTable {
   public:
    // The id whose hash is `hash` and whose value `same` accepts, or else kNone.
    template <class Same>
    uint32_t Find(uint64_t hash, Same same) const {
      if (slots_.empty()) return kNone;
      const auto kept = static_cast<uint32_t>(hash);
      for (size_t place = kept & (slots_.size() - 1);; place = (place + 1) & (slots_.size() - 1)) {
        const Slot& slot = slots_[place];
        if (slot.id == kNone) return kNone;
        if (slot.hash == kept && same(slot.id)) return slot.id;
      }
    }
    void Add(uint64_t hash, uint32_t id);

    static constexpr uint32_t kNone = UINT32_MAX;

   private:
    struct Slot {
      uint32_t hash = 0;
      uint32_t id = kNone;
    };
    std::vector<Slot> slots_;
    size_t count_ = 0;
  };
  struct Column {
    ColumnInfo info;
    bool read = true;
    bool wanted = false;
    std::vector<uint32_t> ids;  // Of each row, into the values.
    std::vector<CXValeur> values;
    std::vector<Raw> raws;
    std::vector<std::u16string> texts;  // What bounds and seeks compare with.
    IdTable integer_ids;
    IdTable real_ids;
    IdTable text_ids;
    Rows order;
    std::unordered_map<std::u16string, uint32_t> first_rows;  // By text.
    std::vector<std::vector<uint32_t>> rows_of_values;        // By value, in the order of the file.
  };

  // From `first_row` on, the rows have the rowids that follow `first_rowid` one by one.
  struct RowidRun {
    uint32_t first_row;
    int64_t first_rowid;
  };

  // Reads the columns of the table in one pass; the first read also gives the rows.
  bool ReadColumns(const std::vector<int>& columns, std::string& failure);
  uint32_t Intern(Column& column, sqlite3_stmt* statement, int index);
  uint32_t AddValue(Column& column, Raw raw);
  int CompareRaw(const Column& column, const Raw& left, const Raw& right) const;
  // `limit` is the bound's text, as BoundText gives it.
  int CompareWithBound(const Column& column, uint32_t id, const CXValeur& bound, std::u16string_view limit) const;
  static std::u16string BoundText(const Column& column, const CXValeur& bound, bool upper);

  std::vector<Column> columns_;
  uint32_t row_count_ = 0;
  uint32_t expected_rows_ = 0;
  // Of a table read column by column: where it is, whether its rows are known yet, and their rowids in file order.
  sqlite3* connection_ = nullptr;
  std::string table_;
  bool rows_known_ = true;
  std::vector<RowidRun> rowid_runs_;
  Rows file_order_;
  bool arranged_ = false;
};

// The text by which a value is compared with a column's values, and sought among them.
std::u16string ComparisonText(const CXValeur& value);
// The order of two values of the column, in the column's own collation.
int CompareInColumn(const ColumnInfo& column, const CXValeur& left, const CXValeur& right);

}  // namespace kz::host
