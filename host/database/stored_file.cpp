/*
 * Keeps the rows of a table or query in memory, each column as one id per row into the column's
 * distinct values, and answers ordering, range and equality questions from them. Rows come in
 * through Load, which takes a whole statement, or through Read, which selects just the columns
 * needed. Both pass their cells through Intern, which finds the id of a known value or has
 * AddValue make one. Questions are mostly settled once per distinct value, after which the rows
 * follow by id. Id 0 is the null of a column, and the orders and lookup tables are built on first
 * use and kept.
 */
#include "host/database/stored_file.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <ranges>

#include "foundation/text/ascii.h"
#include "foundation/text/encoding.h"
#include "foundation/time/date_time.h"
#include "host/database/sqlite_handle.h"

namespace kz::host {
namespace {

// Year, month and day take 4+2+2 digits; a date-time adds hour, minute, second and milliseconds,
// 2+2+2+3 more.
constexpr size_t kDateDigits = 8;
constexpr size_t kDateTimeDigits = 17;

// Spreads every bit of the word over all of the hash.
uint64_t MixBits(uint64_t bits) {
  bits ^= bits >> 30;
  bits *= 0xBF58476D1CE4E5B9;
  bits ^= bits >> 27;
  bits *= 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

uint64_t HashOfBytes(std::string_view bytes) {
  // Starting from the length keeps apart texts that differ only in zero bytes at the end, which
  // the zero-filled last word would otherwise make alike. A text of 11 bytes is hashed as one full
  // word and one word holding its last 3 bytes.
  uint64_t hash = bytes.size();
  size_t place = 0;
  for (; place + 8 <= bytes.size(); place += 8) {
    uint64_t word;
    std::memcpy(&word, bytes.data() + place, 8);
    hash = std::rotl((hash ^ word) * 0x9E3779B97F4A7C15, 29);
  }
  if (place < bytes.size()) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + place, bytes.size() - place);
    hash = std::rotl((hash ^ word) * 0x9E3779B97F4A7C15, 29);
  }
  return MixBits(hash);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The digits of an ISO 8601 date or date-time, cut or padded with zeros to `width`; none when it is no date.
std::optional<std::u16string> IsoDigits(std::string_view text, size_t width) {
  if (!IsIsoDate(text)) return std::nullopt;
  const std::string moment = MomentDigits(text, width);
  if (moment.size() < kDateDigits) return std::nullopt;
  std::u16string digits(moment.begin(), moment.end());
  // The zeros go on the right, where a shortened fraction needs them: 2024-03-05T10:20:30.5 gives
  // 15 digits, and the two zeros make its last three 500 milliseconds. A bare date in a date-time
  // column becomes midnight.
  digits.resize(width, u'0');
  return digits;
}

// The characters must be digits already, as IsoDigits leaves them. From 20240305, start 4 and
// width 2 give 3.
int NumberAt(std::u16string_view digits, size_t start, size_t width) {
  int number = 0;
  for (const char16_t digit : digits.substr(start, width)) number = number * 10 + (digit - u'0');
  return number;
}

// Seventeen significant digits tell two different doubles apart, so 0.1 becomes
// 0.10000000000000001. A whole number has no decimal point: 2.0 becomes 2, the same text as the
// integer 2, and so the two are found by the same key in FirstEqual.
std::u16string RealText(double real) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", real);
  return Utf8ToUtf16(text);
}

ValueType VmTypeOf(ItemType type) {
  switch (type) {
    case ItemType::kInteger: return ValueType::kInt32;
    case ItemType::kBigInteger: return ValueType::kInt64;
    case ItemType::kReal: return ValueType::kReal;
    case ItemType::kDate: return ValueType::kDateText;
    case ItemType::kDateTime: return ValueType::kDateTime;
    case ItemType::kText: break;
  }
  return ValueType::kText;
}

// The difference of two equal infinities is a NaN, for which both tests are false, so they still
// count as equal.
int Sign(auto difference) { return (difference > 0) - (difference < 0); }

bool IsDateColumn(const ColumnInfo& info) { return info.type == ItemType::kDate || info.type == ItemType::kDateTime; }

}  // namespace

bool IsIsoDate(std::string_view text) {
  const bool dashed = text.size() >= 10 && text[4] == '-' && text[7] == '-';
  const bool packed =
      text.size() >= kDateDigits && std::all_of(text.begin(), text.begin() + kDateDigits, ascii::IsDigit<char>);
  // Dashes in the right places are not enough: abcd-ef-gh has them too, so eight digits must be
  // found as well.
  return (dashed || packed) && MomentDigits(text, kDateDigits).size() >= kDateDigits;
}

std::string MomentDigits(std::string_view text, size_t width) {
  std::string digits;
  for (const char unit : text) {
    if (digits.size() >= width) break;
    // A dash is a time zone's sign only once the eight digits of the date are in; before that it
    // parts year, month and day. So 2024-03-05T10:20:30-02:00 gives 20240305102030, without the
    // 0200.
    const bool zone = unit == '+' || unit == '-' || unit == 'Z' || unit == 'z';
    if (zone && digits.size() >= kDateDigits) break;
    if (ascii::IsDigit(unit)) digits += unit;
  }
  return digits;
}

ItemType ItemTypeOfDeclared(std::string_view declared) {
  std::string upper(declared);
  std::ranges::transform(upper, upper.begin(), [](char unit) { return ascii::ToUpper(unit); });
  // The longer names are tried before the shorter ones inside them. BIGINT contains INT and
  // DATETIME contains DATE, so with the tests the other way round such columns would get the
  // narrower type.
  if (Contains(upper, "BIGINT")) return ItemType::kBigInteger;
  if (Contains(upper, "INT")) return ItemType::kInteger;
  if (Contains(upper, "DATETIME") || Contains(upper, "TIMESTAMP")) return ItemType::kDateTime;
  if (Contains(upper, "DATE")) return ItemType::kDate;
  if (Contains(upper, "REAL") || Contains(upper, "FLOA") || Contains(upper, "DOUB") || Contains(upper, "NUMERIC") ||
      Contains(upper, "DECIMAL")) {
    return ItemType::kReal;
  }
  return ItemType::kText;
}

// Has to write a value just as AddValue writes the column's texts, or seeks and ranges would miss
// it. Reals go through the same RealText, and a date-time becomes the same 17 digits: 5 March
// 2024, 10:20:30 is 20240305102030000.
std::u16string ComparisonText(const CXValeur& value) {
  switch (value.type()) {
    case ValueType::kReal: return RealText(value.payload().As<double>());
    case ValueType::kInt64: return Utf8ToUtf16(std::to_string(value.payload().As<int64_t>()));
    case ValueType::kDateTime: {
      const auto& moment = value.payload().As<CXDateHeure>();
      char digits[24];
      std::snprintf(digits, sizeof digits, "%04d%02d%02d%02d%02d%02d%03d", moment.Year(), moment.Month(), moment.Day(),
                    moment.Hour(), moment.Minute(), moment.Second(), moment.Millisecond());
      return Utf8ToUtf16(digits);
    }
    default: break;
  }
  CXValeur scratch;
  return pszValeurEnTexte(value, scratch);
}

StoredFile::StoredFile(std::vector<ColumnInfo> columns) {
  for (auto& info : columns) {
    Column& column = columns_.emplace_back();
    column.info = std::move(info);
    AddValue(column, {});  // The null is value 0.
  }
}

// The other constructor runs first, so that the columns have their null as id 0 before they are
// marked as unread. The connection is held but not closed here, and it must stay open for as long
// as Read may be called.
StoredFile::StoredFile(std::vector<ColumnInfo> columns, sqlite3* connection, std::string table)
    : StoredFile(std::move(columns)) {
  connection_ = connection;
  table_ = std::move(table);
  rows_known_ = false;
  for (Column& column : columns_) column.read = false;
}

int StoredFile::ColumnIndex(std::u16string_view name) const {
  const std::string wanted = Utf16ToUtf8(name);
  for (int index = 0; index < ColumnCount(); ++index) {
    if (ascii::EqualIgnoringCase(std::string_view(columns_[index].info.name), std::string_view(wanted))) return index;
  }
  return -1;
}

// Appends to three parallel lists that share the id as index: the value handed out, the text that
// bounds and seeks compare with, and the raw form that is compared as SQLite would do it. It does
// not look for duplicates; Intern does that before it calls.
uint32_t StoredFile::AddValue(Column& column, Raw raw) {
  const auto id = static_cast<uint32_t>(column.values.size());
  const ValueType vm_type = VmTypeOf(column.info.type);
  CXValeur value;
  std::u16string text;
  switch (raw.storage) {
    case SQLITE_NULL: value = CXValeur::Null(vm_type); break;
    case SQLITE_INTEGER:
      text = Utf8ToUtf16(std::to_string(raw.integer));
      if (vm_type == ValueType::kReal) {
        value = CXValeur(static_cast<double>(raw.integer));
      } else if (vm_type == ValueType::kInt64 || raw.integer != static_cast<int32_t>(raw.integer)) {
        value = CXValeur::Int64(raw.integer);
      } else if (vm_type == ValueType::kText) {
        value = CXValeur::Text(text);
      } else {
        value = CXValeur(static_cast<int32_t>(raw.integer));
      }
      break;
    case SQLITE_FLOAT:
      text = RealText(raw.real);
      value = vm_type == ValueType::kText ? CXValeur::Text(text) : CXValeur(raw.real);
      break;
    default: {
      const bool is_date = column.info.type == ItemType::kDate || column.info.type == ItemType::kDateTime;
      // Text in a date column that does not read as a date gets no digits here, and falls through
      // to the last branch, where it is kept as plain text.
      const auto digits = is_date
                              ? IsoDigits(raw.text, column.info.type == ItemType::kDate ? kDateDigits : kDateTimeDigits)
                              : std::nullopt;
      if (digits && column.info.type == ItemType::kDate) {
        value = CXValeur::Text(*digits, ValueType::kDateText);
        text = *digits;
      } else if (digits) {
        value = CXValeur::DateTime(CXDateHeure(
            NumberAt(*digits, 0, 4), NumberAt(*digits, 4, 2), NumberAt(*digits, 6, 2), NumberAt(*digits, 8, 2),
            NumberAt(*digits, 10, 2), NumberAt(*digits, 12, 2), NumberAt(*digits, 14, 3)));
        text = *digits;
      } else {
        text = Utf8ToUtf16(raw.text);
        value = CXValeur::Text(text);
      }
    }
  }
  column.values.push_back(std::move(value));
  column.texts.push_back(std::move(text));
  // Moved last, because the text branch above still reads raw.text.
  column.raws.push_back(std::move(raw));
  return id;
}

// The caller must have looked with Find first, as a second entry for the same value would not be
// noticed. The table starts at 64 slots and doubles when it would be more than a quarter full, so
// the 17th id takes it to 128. The size thus stays a power of two, which the masks rely on.
void StoredFile::IdTable::Add(uint64_t hash, uint32_t id) {
  if (4 * (count_ + 1) > slots_.size()) {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::max<size_t>(64, 2 * slots_.size())));
    // The calls below count the old entries again. The 32 bits kept in a slot are enough to place
    // it anew, since Find and Add derive the place from those bits alone.
    count_ = 0;
    for (const Slot& slot : old) {
      if (slot.id != kNone) Add(slot.hash, slot.id);
    }
  }
  const auto kept = static_cast<uint32_t>(hash);
  size_t place = kept & (slots_.size() - 1);
  while (slots_[place].id != kNone) place = (place + 1) & (slots_.size() - 1);
  slots_[place] = {kept, id};
  ++count_;
}

// Gives the id of the cell's value, making one if it is new. Integers, reals and texts have tables
// of their own, so 1 and 1.0 in one column get different ids; CompareRaw and RowsEqual later treat
// them as equal. The raw form is passed as a callable so that a text is copied only when it is
// new.
uint32_t StoredFile::Intern(Column& column, sqlite3_stmt* statement, int index) {
  const auto id_of = [&](IdTable& table, uint64_t hash, auto same, auto raw) {
    uint32_t id = table.Find(hash, same);
    if (id == IdTable::kNone) {
      id = AddValue(column, raw());
      table.Add(hash, id);
    }
    return id;
  };
  // The column is found once, where each sqlite3_column_ call would find it again. Its value is only read here, on
  // the one thread that steps the statement.
  sqlite3_value* value = sqlite3_column_value(statement, index);
  // The type is asked for before the value is read, because sqlite3_value_text may convert the
  // value and so change the answer.
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: return 0;
    case SQLITE_INTEGER: {
      const int64_t integer = sqlite3_value_int64(value);
      return id_of(
          column.integer_ids, MixBits(static_cast<uint64_t>(integer)),
          [&](uint32_t id) { return column.raws[id].integer == integer; },
          [&] {
            return Raw{SQLITE_INTEGER, integer, 0, {}};
          });
    }
    case SQLITE_FLOAT: {
      const double real = sqlite3_value_double(value);
      // Compared by bits, to agree with the hash, which is made from the bits as well.
      const auto bits = std::bit_cast<uint64_t>(real);
      return id_of(
          column.real_ids, MixBits(bits),
          [&](uint32_t id) { return std::bit_cast<uint64_t>(column.raws[id].real) == bits; },
          [&] {
            return Raw{SQLITE_FLOAT, 0, real, {}};
          });
    }
    // Blobs come here along with texts, and are kept as texts.
    default: {
      const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
      // The length is asked for after the text, so that it counts the bytes of the UTF-8 form just
      // obtained.
      const std::string_view text(bytes ? bytes : "", static_cast<size_t>(sqlite3_value_bytes(value)));
      return id_of(
          column.text_ids, HashOfBytes(text), [&](uint32_t id) { return column.raws[id].text == text; },
          [&] {
            return Raw{SQLITE_TEXT, 0, 0, std::string(text)};
          });
    }
  }
}

void StoredFile::Reserve(uint32_t rows) {
  // Remembered for columns that are not read yet: they get their room in ReadColumns, on the first
  // pass.
  expected_rows_ = rows;
  for (Column& column : columns_) {
    if (column.read) column.ids.reserve(rows);
  }
}

void StoredFile::Want(int column) { columns_[column].wanted = true; }

bool StoredFile::Read(int column, std::string& failure) {
  if (rows_known_ && (column < 0 || columns_[column].read)) return true;
  // A statement holds no more columns than a table may have, and the rowid takes one: the column asked for comes
  // first, and the wanted columns that do not fit wait for a later pass.
  const auto room = static_cast<size_t>(std::max(1, sqlite3_limit(connection_, SQLITE_LIMIT_COLUMN, -1) - 1));
  // May stay empty, when the rows alone are asked for and no column is wanted. The statement then
  // selects just the rowid, and the pass still makes the rows known.
  std::vector<int> unread;
  if (column >= 0 && !columns_[column].read) unread.push_back(column);
  for (int index = 0; index < ColumnCount() && unread.size() < room; ++index) {
    const Column& one = columns_[index];
    if (!one.read && one.wanted && index != column) unread.push_back(index);
  }
  return ReadColumns(unread, failure);
}

bool StoredFile::ReadColumns(const std::vector<int>& columns, std::string& failure) {
  std::string sql = "SELECT rowid";
  for (const int index : columns) sql += "," + sqlite::QuoteName(columns_[index].info.name);
  // The ordering is what lets a later pass pair the rows: the rowids coming from the table and
  // those kept in the runs both rise, so one walk forward through each is enough.
  sql += " FROM " + sqlite::QuoteName(table_) + " ORDER BY rowid";
  const sqlite::Statement prepared = sqlite::Prepare(connection_, sql, failure);
  if (!prepared) return false;
  sqlite3_stmt* statement = prepared.get();
  const bool first = !rows_known_;
  std::vector<std::vector<uint32_t>> ids(columns.size());
  for (std::vector<uint32_t>& one : ids) {
    if (first) {
      one.reserve(expected_rows_);
    } else {
      // Rows start as id 0, the null, so a row whose rowid no longer turns up is left null.
      one.assign(row_count_, 0);
    }
  }
  // Committed only once every row is read, so that a failed read leaves the file as it was.
  std::vector<RowidRun> runs = first ? std::vector<RowidRun>() : rowid_runs_;
  uint32_t rows = first ? 0 : row_count_;
  uint32_t row = 0;
  int64_t previous = 0;
  size_t run = 0;
  // Rowids 1, 2, 3, 7, 8 are kept as two runs, row 0 from 1 and row 3 from 7, so row 4 has 7 + (4
  // - 3) = 8. The run only moves forward, so the rows asked for must not go down from one call to
  // the next.
  const auto rowid_of = [&](uint32_t wanted_row) {
    while (run + 1 < runs.size() && runs[run + 1].first_row <= wanted_row) ++run;
    return runs[run].first_rowid + (wanted_row - runs[run].first_row);
  };
  int status;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    const int64_t rowid = sqlite3_column_int64(statement, 0);
    uint32_t place = row;
    if (first) {
      // A table without gaps in its rowids needs a single run, however many rows it has.
      if (runs.empty() || rowid != previous + 1) runs.push_back({row, rowid});
      previous = rowid;
      ++rows;
    } else {
      while (row < rows && rowid_of(row) < rowid) ++row;
      // The known rows are used up, so what is left was added later. The loop ends with the status
      // still at SQLITE_ROW, which is why the check after it accepts that as success.
      if (row == rows) break;
      // The rowid lies between two known ones and belongs to an added row. With 1, 2, 3, 7 known
      // and 1, 3, 5, 7 in the table now, 2 is passed over and stays null, 5 is skipped here, and 7
      // still finds its row.
      if (rowid_of(row) != rowid) continue;
      // The runs stay in file order even after OrderBy has moved the rows, so the row's new place
      // is looked up.
      place = arranged_ ? (*file_order_)[row] : row;
    }
    for (size_t index = 0; index < columns.size(); ++index) {
      const uint32_t id = Intern(columns_[columns[index]], statement, static_cast<int>(index) + 1);
      if (first) {
        ids[index].push_back(id);
      } else {
        ids[index][place] = id;
      }
    }
    ++row;
  }
  if (status != SQLITE_DONE && status != SQLITE_ROW) {
    failure = sqlite3_errmsg(connection_);
    return false;
  }
  for (size_t index = 0; index < columns.size(); ++index) {
    Column& column = columns_[columns[index]];
    column.ids = std::move(ids[index]);
    column.read = true;
  }
  row_count_ = rows;
  rowid_runs_ = std::move(runs);
  rows_known_ = true;
  return true;
}

bool StoredFile::Load(sqlite3_stmt* statement, std::string& failure) {
  int status;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    for (int index = 0; index < ColumnCount(); ++index) {
      Column& column = columns_[index];
      column.ids.push_back(Intern(column, statement, index));
    }
    ++row_count_;
  }
  if (status == SQLITE_DONE) return true;
  // A file that is loaded whole may have no connection of its own, so the message comes from the
  // statement's.
  failure = sqlite3_errmsg(sqlite3_db_handle(statement));
  return false;
}

const CXValeur& StoredFile::ValueAt(int column, uint32_t row) const {
  const Column& stored = columns_[column];
  return stored.values[stored.ids[row]];
}

// As SQLite orders them: nulls, then numbers, then texts.
int StoredFile::CompareRaw(const Column& column, const Raw& left, const Raw& right) const {
  // Integers and reals share a rank, because they are compared with each other by number.
  const auto rank = [](int storage) { return storage == SQLITE_NULL ? 0 : storage == SQLITE_TEXT ? 2 : 1; };
  if (rank(left.storage) != rank(right.storage)) return rank(left.storage) - rank(right.storage);
  switch (rank(left.storage)) {
    case 0: return 0;
    case 1: {
      if (left.storage == SQLITE_INTEGER && right.storage == SQLITE_INTEGER) {
        // Compared, not subtracted: the difference of two 64-bit integers can overflow.
        return (left.integer > right.integer) - (left.integer < right.integer);
      }
      const auto number = [](const Raw& raw) {
        return raw.storage == SQLITE_INTEGER ? static_cast<double>(raw.integer) : raw.real;
      };
      return Sign(number(left) - number(right));
    }
    default:
      return column.info.ignores_case ? Sign(sqlite3_stricmp(left.text.c_str(), right.text.c_str()))
                                      : Sign(left.text.compare(right.text));
  }
}

// Until the rows are arranged this is simply 0, 1, 2 and so on. Arranging puts its own list here,
// in which entry r tells where the r-th row of the file now stands.
StoredFile::Rows StoredFile::FileOrder() {
  if (!file_order_ || file_order_->size() != row_count_) {
    auto rows = std::make_shared<std::vector<uint32_t>>(row_count_);
    for (uint32_t row = 0; row < row_count_; ++row) (*rows)[row] = row;
    file_order_ = std::move(rows);
  }
  return file_order_;
}

StoredFile::Rows StoredFile::OrderBy(int column) {
  Column& stored = columns_[column];
  // The size is checked because rows loaded after the order was made would be missing from it.
  if (stored.order && stored.order->size() == row_count_) return stored.order;
  // Ranks the distinct values, then counts the rows of each rank.
  std::vector<uint32_t> by_value(stored.values.size());
  for (uint32_t id = 0; id < by_value.size(); ++id) by_value[id] = id;
  std::ranges::stable_sort(by_value, [&](uint32_t left, uint32_t right) {
    return CompareRaw(stored, stored.raws[left], stored.raws[right]) < 0;
  });
  // Distinct ids can compare as equal, such as 1 and 1.0, or a and A in a column that ignores
  // case. They share a rank, so that the order of the file decides between their rows.
  std::vector<uint32_t> rank(by_value.size());
  for (uint32_t place = 0, current = 0; place < by_value.size(); ++place) {
    if (place > 0 && CompareRaw(stored, stored.raws[by_value[place - 1]], stored.raws[by_value[place]]) != 0) {
      ++current;
    }
    rank[by_value[place]] = current;
  }
  // For rows b, a, b the ranks are null 0, a 1, b 2. The counts, summed up, give starts 0, 0, 1,
  // 3: the a goes to place 0 and the b rows from place 1 on. A start is moved up by one as each
  // row is placed.
  std::vector<uint32_t> starts(by_value.size() + 1, 0);
  for (const uint32_t id : stored.ids) ++starts[rank[id] + 1];
  for (size_t place = 1; place < starts.size(); ++place) starts[place] += starts[place - 1];
  auto order = std::make_shared<std::vector<uint32_t>>(row_count_);

  // The first_rows tables hold row numbers, which moving the rows would make wrong. Once one of
  // them has been filled, the rows stay where they are and only a list of them is sorted.
  const bool sought = std::ranges::any_of(columns_, [](const Column& one) { return !one.first_rows.empty(); });
  if (!arranged_ && !sought) {
    // Row r moves to place[r], and the file's own order follows it. The rows are read in sequence and written to one
    // run per value, which stays in the cache where reading them in the new order would miss on almost every row.
    auto place = std::make_shared<std::vector<uint32_t>>(row_count_);
    for (uint32_t row = 0; row < row_count_; ++row) (*place)[row] = starts[rank[stored.ids[row]]]++;
    for (Column& one : columns_) {
      // An unread column has no ids to move. When it is read later, ReadColumns puts its ids
      // straight into the new places.
      if (!one.read) continue;
      std::vector<uint32_t> ids(row_count_);
      for (uint32_t row = 0; row < row_count_; ++row) ids[(*place)[row]] = one.ids[row];
      one.ids = std::move(ids);
    }
    // The rows now lie in this very order, so the list just counts up. In the example of b, a, b
    // the places are 1, 0, 2, and these become the file order.
    std::iota(order->begin(), order->end(), 0U);
    file_order_ = std::move(place);
    arranged_ = true;
  } else {
    // Walking in file order keeps rows of equal rank in that order.
    for (const uint32_t row : *FileOrder()) (*order)[starts[rank[stored.ids[row]]]++] = row;
  }
  stored.order = std::move(order);
  return stored.order;
}

int StoredFile::CompareWithBound(const Column& column, uint32_t id, const CXValeur& bound,
                                 std::u16string_view limit) const {
  const Raw& raw = column.raws[id];
  // A null lies below any bound: it fails a lower one and passes an upper one, so a range with
  // only an upper bound takes in the nulls.
  if (raw.storage == SQLITE_NULL) return -1;
  // An integer in a date column is compared by its digits, like the dates beside it: 20240305 as a
  // number and 2024-03-05 as a text both have the text 20240305.
  const bool numeric = raw.storage != SQLITE_TEXT && !IsDateColumn(column.info);
  if (numeric) {
    CXValeur converted = bound;
    double number_limit = 0;
    // A bound that is no number is above every number.
    if (IsValueFailure(converted.nConvertit(ValueType::kReal)) || converted.nGetReel(number_limit) != kValueOk) {
      return -1;
    }
    const double number = raw.storage == SQLITE_INTEGER ? static_cast<double>(raw.integer) : raw.real;
    return Sign(number - number_limit);
  }
  const std::u16string& text = column.texts[id];
  if (!column.info.ignores_case) return Sign(std::u16string_view(text).compare(limit));
  const auto folded = [](std::u16string_view value) {
    std::u16string upper(value);
    std::ranges::transform(upper, upper.begin(), [](char16_t unit) { return ascii::ToUpper(unit); });
    return upper;
  };
  return Sign(folded(text).compare(folded(limit)));
}

std::u16string StoredFile::BoundText(const Column& column, const CXValeur& bound, bool upper) {
  std::u16string text = ComparisonText(bound);
  if (!IsDateColumn(column.info)) return text;
  // Dates are kept as their digits, and a bound is compared the same way. An upper bound that names a day, or any
  // start of a date-time, takes in the whole of it.
  std::u16string digits;
  std::ranges::copy_if(text, std::back_inserter(digits), ascii::IsDigit<char16_t>);
  if (digits.empty()) return text;
  const size_t width = column.info.type == ItemType::kDate ? kDateDigits : kDateTimeDigits;
  // In a date column the bound 202403 becomes 20240399 as an upper one, above all the days of
  // March. As a lower one it stays 202403, which as a shorter text sorts before 20240301. A bound
  // that is too long is cut to the column's width.
  digits.resize(upper ? width : std::min(width, digits.size()), u'9');
  return digits;
}

StoredFile::Rows StoredFile::WithinRange(int column, const std::vector<uint32_t>& order, const Bound& low,
                                         const Bound& high) const {
  const Column& stored = columns_[column];
  const std::u16string low_text = low ? BoundText(stored, *low, false) : std::u16string();
  const std::u16string high_text = high ? BoundText(stored, *high, true) : std::u16string();
  std::vector<char> inside(stored.values.size());
  // The bounds are tested once for each distinct value, however many rows share it. The rows are
  // then picked in the sequence of `order`, so a sorted list stays sorted.
  for (uint32_t id = 0; id < inside.size(); ++id) {
    inside[id] = (!low || CompareWithBound(stored, id, *low, low_text) >= 0) &&
                 (!high || CompareWithBound(stored, id, *high, high_text) <= 0);
  }
  auto rows = std::make_shared<std::vector<uint32_t>>();
  std::ranges::copy_if(order, std::back_inserter(*rows), [&](uint32_t row) { return inside[stored.ids[row]] != 0; });
  return rows;
}

std::optional<uint32_t> StoredFile::FirstEqual(int column, const CXValeur& value) {
  Column& stored = columns_[column];
  // A column that collates without case finds its values whatever their case.
  const auto key = [&](std::u16string text) {
    if (stored.info.ignores_case)
      std::ranges::transform(text, text.begin(), [](char16_t unit) { return ascii::ToUpper(unit); });
    return text;
  };
  if (stored.first_rows.empty()) {
    const std::vector<uint32_t>& rows = *FileOrder();
    // Goes from the last row to the first, so that where a text occurs more than once, the
    // earliest row is written last and remains.
    for (const uint32_t row : std::views::reverse(rows)) {
      if (stored.ids[row] != 0) stored.first_rows[key(stored.texts[stored.ids[row]])] = row;
    }
  }
  // A null is equal to no row, not even to one that holds a null; those were left out of the table
  // too.
  if (value.IsNull()) return std::nullopt;
  const auto found = stored.first_rows.find(key(ComparisonText(value)));
  return found == stored.first_rows.end() ? std::nullopt : std::optional(found->second);
}

std::optional<StoredFile::Rows> StoredFile::RowsEqual(int column, const Literal& literal, size_t date_digits) {
  Column& stored = columns_[column];
  std::vector<uint32_t> matching;
  // Starts after the null, which equals nothing. The test runs over the distinct values, and a
  // single one that cannot be decided gives up the whole answer, as a partial list could lack
  // rows.
  for (uint32_t id = 1; id < stored.values.size(); ++id) {
    const Raw& raw = stored.raws[id];
    bool equal = false;
    if (date_digits > 0) {
      // As the SQL function does it: the digits of the stored text, cut or padded with zeros.
      const auto* text = std::get_if<std::string>(&literal);
      if (!text) return std::nullopt;
      const std::string stored_text = raw.storage == SQLITE_TEXT      ? raw.text
                                      : raw.storage == SQLITE_INTEGER ? std::to_string(raw.integer)
                                                                      : "";
      if (raw.storage == SQLITE_FLOAT) return std::nullopt;
      std::string digits = MomentDigits(stored_text, date_digits);
      digits.resize(date_digits, '0');
      equal = digits == *text;
    } else if (raw.storage == SQLITE_TEXT) {
      const auto* text = std::get_if<std::string>(&literal);
      // Whether a number equals a stored text depends on the conversions that SQLite would apply,
      // so the question is left to it. The same holds below for a text against a stored number.
      if (!text) return std::nullopt;
      equal = stored.info.ignores_case ? sqlite3_stricmp(raw.text.c_str(), text->c_str()) == 0 : raw.text == *text;
    } else {
      if (std::holds_alternative<std::string>(literal)) return std::nullopt;
      const double number = raw.storage == SQLITE_INTEGER ? static_cast<double>(raw.integer) : raw.real;
      equal = std::visit(
          [&](const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int64_t>) {
              // Two integers are compared as such, because doubles cannot tell all of them apart:
              // 9007199254740993 would turn into 9007199254740992.
              return raw.storage == SQLITE_INTEGER ? raw.integer == value : number == static_cast<double>(value);
            } else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>) {
              return number == value;
            } else {
              // Texts have been turned away above, but std::visit needs a result for whatever the
              // literal can hold.
              return false;
            }
          },
          literal);
    }
    if (equal) matching.push_back(id);
  }
  // Lists the rows under their value's id in one walk, so that later questions about this column
  // only have to join the lists of the ids that match.
  if (stored.rows_of_values.empty()) {
    stored.rows_of_values.resize(stored.values.size());
    for (const uint32_t row : *FileOrder()) stored.rows_of_values[stored.ids[row]].push_back(row);
  }
  auto rows = std::make_shared<std::vector<uint32_t>>();
  for (const uint32_t id : matching) {
    rows->insert(rows->end(), stored.rows_of_values[id].begin(), stored.rows_of_values[id].end());
  }
  if (matching.size() > 1) std::ranges::sort(*rows);
  return rows;
}

int CompareInColumn(const ColumnInfo& column, const CXValeur& left, const CXValeur& right) {
  // A null comes before any other value, and two nulls are equal: null against 5 gives 0 - 1 = -1.
  if (left.IsNull() || right.IsNull()) return static_cast<int>(!left.IsNull()) - static_cast<int>(!right.IsNull());
  // Compared as UTF-8 bytes, as CompareRaw does with stored texts; UTF-16 units would put
  // characters beyond U+FFFF before some that come earlier.
  const std::string a = Utf16ToUtf8(ComparisonText(left));
  const std::string b = Utf16ToUtf8(ComparisonText(right));
  return Sign(column.ignores_case ? sqlite3_stricmp(a.c_str(), b.c_str()) : a.compare(b));
}

}  // namespace kz::host
