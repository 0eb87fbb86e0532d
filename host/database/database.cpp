/*
 * Serves an SQLite connection, opened read-only, as named files with cursors, keys and items.
 * ReadSchema enters tables and views in files_, and RunSql enters query results in the same map,
 * so the reading calls treat both alike. Loaded() gives a table its rows at first use, Browse()
 * chooses an order of row numbers, and the file's one cursor walks it; descriptions read the value
 * at the cursor's current row. OpenFile drops the rows of tables once the database has changed,
 * and they are read again on demand. Fail() keeps the reason of a failure in last_error_.
 */
#include "host/database/database.h"

#include <algorithm>

#include "foundation/text/ascii.h"
#include "foundation/text/encoding.h"

namespace kz::host {
namespace {

constexpr int kTableKind = 1;
constexpr int kViewKind = kFileKindQuery;
constexpr const char16_t* kSchemaName = u"main";
// As the whole text of a high bound, this one unit means that the range has no upper end;
// SetKeyRange tests for it.
constexpr char16_t kOpenHighEnd = 0xFFFF;

// Folds one byte at a time as ASCII, so accented letters in UTF-8 keep their case: "é" and "É"
// stay different names.
std::string Upper(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), [](char unit) { return ascii::ToUpper(unit); });
  return upper;
}

// The keys of files_ and the key names in cursors are folded here, so two spellings of one name
// meet in the same entry.
std::string KeyOf(TextView name) { return Upper(Utf16ToUtf8(name)); }

// Digits of the text, cut or padded with zeros to the width given as the second argument.
void DateDigits(sqlite3_context* context, int, sqlite3_value** arguments) {
  if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) return sqlite3_result_null(context);
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
  // A text that the files read as no date is none here either.
  if (!text || !IsIsoDate(text)) return sqlite3_result_null(context);
  // The clamp keeps a negative or huge width in a query from reaching resize.
  const int width = std::clamp(sqlite3_value_int(arguments[1]), 0, 32);
  std::string digits = MomentDigits(text, width);
  // Eight digits 20240315 at width 14 become 20240315000000, and at width 6 they become 202403.
  digits.resize(width, '0');
  // SQLITE_TRANSIENT makes SQLite copy the text, which dies when this function returns.
  sqlite3_result_text(context, digits.c_str(), static_cast<int>(digits.size()), SQLITE_TRANSIENT);
}

// Rows of a statement that takes one name.
template <class Row>
bool ForEachRow(sqlite3* connection, const char* sql, const std::string& name, std::string& failure, Row row) {
  const sqlite::Statement statement = sqlite::Prepare(connection, sql, failure);
  if (!statement) return false;
  sqlite3_bind_text(statement.get(), 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  int status;
  while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) row(statement.get());
  // Any status but a row or the end is an error. Rows already handed over are not taken back, so a
  // caller that gets false may hold a part of the result.
  if (status == SQLITE_DONE) return true;
  failure = sqlite3_errmsg(connection);
  return false;
}

}  // namespace

// One column of one file. A table's rows are read at the first read of one of its items, and a description follows
// the rows of a query when a new run replaces them.
class SqliteDatabase::Description final : public IDescriptionRubrique {
 public:
  Description(SqliteDatabase& database, File& file, int column, ColumnInfo info)
      : database_(database), file_(file), rows_(file.rows), column_(column), info_(std::move(info)) {}

  bool Read(CXValeur& value, int array_index, CXError* error) override {
    database_.Begin();
    // Follow() comes before the look at the cursor because it may load the file or bind to new
    // rows. Loading sets no current record, so a read before any ReadFirst, ReadLast or Seek still
    // fails here.
    if (array_index != kNoArrayIndex || !Follow() || !file_.cursor.current) {
      database_.Fail("the item " + info_.name + " has no current record to be read from");
      if (error) *error = database_.last_error_;
      return false;
    }
    // Columns may be read one by one, so having rows does not mean having this column's values.
    // The first read fetches the column, and later records skip the call.
    if (!rows_->IsRead(column_) && !database_.ReadColumn(file_, column_)) {
      if (error) *error = database_.last_error_;
      return false;
    }
    // The cursor holds a row number of file_.rows, and Follow() has made rows_ the same object, so
    // the number fits.
    value = rows_->ValueAt(column_, *file_.cursor.current);
    return true;
  }
  bool GetProperty(ItemProperty, CXValeur&) override { return false; }
  int TypeCode() override { return static_cast<int>(info_.type); }
  bool IsKey() override { return info_.is_key; }
  bool HasTextOrderOption(TextOrderOption) override { return info_.ignores_case; }
  bool Compare(const CXValeur& left, const CXValeur& right, int& order) override {
    order = CompareInColumn(info_, left, right);
    return true;
  }
  // A description that has not been bound to rows yet counts as valid. One whose rows were
  // replaced or dropped does not, until a Read binds it again.
  bool IsValid() override { return !rows_ || file_.rows == rows_; }

 private:
  bool Follow() {
    if (rows_ && file_.rows == rows_) return true;
    // A table can be loaded again after its rows were dropped. A freed query has no table behind
    // it, so its descriptions fail until it is run again.
    if (!file_.rows && (!file_.table || !database_.Loaded(Utf8ToUtf16(file_.table->name)))) return false;
    // A new run may put the column elsewhere, so it is looked up by name. If it is gone, the old
    // binding stays and the description remains invalid.
    const int column = file_.rows->ColumnIndex(Utf8ToUtf16(info_.name));
    if (column < 0) return false;
    rows_ = file_.rows;
    column_ = column;
    return true;
  }

  SqliteDatabase& database_;
  File& file_;
  std::shared_ptr<StoredFile> rows_;  // Null until the first read.
  int column_;
  ColumnInfo info_;
};

SqliteDatabase::SqliteDatabase(sqlite::Connection connection, DatabaseOptions options)
    : connection_(std::move(connection)), options_(options) {}

SqliteDatabase::~SqliteDatabase() = default;

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::string& path, DatabaseOptions options,
                                                     std::string& failure) {
  sqlite::Connection connection = sqlite::OpenReadOnly(path, failure);
  if (!connection) return nullptr;
  // The function must be registered before a statement that calls it is prepared.
  // SQLITE_DETERMINISTIC tells SQLite that equal arguments give equal results.
  sqlite3_create_function_v2(connection.get(), kDateDigitsFunction, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                             DateDigits, nullptr, nullptr, nullptr);
  std::unique_ptr<SqliteDatabase> database(new SqliteDatabase(std::move(connection), options));
  if (!database->ReadSchema(failure)) return nullptr;
  // Takes the starting data version while no rows are loaded, so that the first OpenFile has
  // something to compare with.
  database->ForgetChangedTables();
  return database;
}

bool SqliteDatabase::ReadSchema(std::string& failure) {
  sqlite3* db = connection_.get();
  // An underscore is a wildcard in LIKE, hence the escape: sqlite_sequence is left out, but a
  // table named sqliteX is kept.
  const sqlite::Statement names = sqlite::Prepare(
      db,
      "SELECT type, name FROM sqlite_schema WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
      failure);
  if (!names) return false;
  while (sqlite3_step(names.get()) == SQLITE_ROW) {
    auto table = std::make_unique<Table>();
    table->is_view = sqlite::TextAt(names.get(), 0) == "view";
    table->name = sqlite::TextAt(names.get(), 1);
    tables_.push_back(std::move(table));
  }
  for (const auto& table : tables_) {
    std::vector<std::string> keys;
    const bool read = ForEachRow(db, "SELECT name, type, pk FROM pragma_table_info(?)", table->name, failure,
                                 [&](sqlite3_stmt* row) {
                                   ColumnInfo column{.name = std::string(sqlite::TextAt(row, 0)),
                                                     .type = ItemTypeOfDeclared(sqlite::TextAt(row, 1))};
                                   // The pk column counts from 1 within the primary key and is 0
                                   // outside it. Of PRIMARY KEY (a, b) only a becomes a key here.
                                   if (sqlite3_column_int(row, 2) == 1) {
                                     keys.push_back(column.name);
                                     table->primary_key = column.name;
                                   }
                                   table->columns.push_back(std::move(column));
                                 }) &&
                      ForEachRow(db, "SELECT name FROM pragma_index_list(?)", table->name, failure,
                                 [&](sqlite3_stmt* row) {
                                   // A failure inside one index goes to this string and is
                                   // ignored: it costs the key of that index, not the whole
                                   // schema.
                                   std::string dropped;
                                   // Only the leading column of an index becomes a key: an index
                                   // on (city, name) gives city.
                                   ForEachRow(db, "SELECT name FROM pragma_index_info(?) WHERE seqno = 0",
                                              std::string(sqlite::TextAt(row, 0)), dropped,
                                              [&](sqlite3_stmt* part) { keys.emplace_back(sqlite::TextAt(part, 0)); });
                                 }) &&
                      ForEachRow(db, "SELECT \"from\", \"table\", \"to\" FROM pragma_foreign_key_list(?)", table->name,
                                 failure, [&](sqlite3_stmt* row) {
                                   table->foreign_keys.push_back({std::string(sqlite::TextAt(row, 0)),
                                                                  std::string(sqlite::TextAt(row, 1)),
                                                                  std::string(sqlite::TextAt(row, 2))});
                                 });
    if (!read) return false;
    for (ColumnInfo& column : table->columns) {
      column.is_key = options_.every_column_is_key || std::ranges::find(keys, column.name) != keys.end();
      const char* collation = nullptr;
      // SQLite reports column metadata for tables only, so the columns of a view keep their
      // default for ignores_case.
      if (!table->is_view &&
          sqlite3_table_column_metadata(db, "main", table->name.c_str(), column.name.c_str(), nullptr, &collation,
                                        nullptr, nullptr, nullptr) == SQLITE_OK) {
        column.ignores_case = collation && sqlite3_stricmp(collation, "NOCASE") == 0;
      }
    }
    // Each File has its own allocation, so its address holds while the map grows. last_file_, the
    // descriptions and the saved states all rely on that.
    files_[Upper(table->name)] = std::make_unique<File>(File{.table = table.get()});
  }
  return true;
}

std::optional<std::pair<std::string, std::string>> SqliteDatabase::ForeignKeyOf(std::string_view table_name,
                                                                                std::string_view column) const {
  const Table* table = FindTable(table_name);
  if (!table) return std::nullopt;
  for (const ForeignKey& key : table->foreign_keys) {
    if (Upper(key.column) != Upper(column)) continue;
    const Table* target = FindTable(key.table);
    if (!target) return std::nullopt;
    // A foreign key declared without a target column, as in REFERENCES city, means the primary key
    // of the target.
    const std::string other = key.other_column.empty() ? target->primary_key : key.other_column;
    // If the target lacks that column, the loop goes on to a further foreign key on the same
    // column; a missing target table ends the search at once.
    if (const auto found = Column(target->name, other)) return std::pair(target->name, found->name);
  }
  return std::nullopt;
}

// Replaces the previous error and returns false, so that a caller can fail and return in one
// statement.
bool SqliteDatabase::Fail(const std::string& reason) {
  last_error_ = CXError();
  last_error_.SetNiveau(ErrorLevel::kError);
  last_error_.AjouteLigneMessage(Utf8ToUtf16(reason));
  return false;
}

const SqliteDatabase::Table* SqliteDatabase::FindTable(std::string_view name) const {
  const auto found =
      std::ranges::find_if(tables_, [&](const auto& table) { return Upper(table->name) == Upper(name); });
  return found == tables_.end() ? nullptr : found->get();
}

std::optional<std::string> SqliteDatabase::TableName(std::string_view name) const {
  const Table* table = FindTable(name);
  return table ? std::optional(table->name) : std::nullopt;
}

std::optional<ColumnInfo> SqliteDatabase::Column(std::string_view table_name, std::string_view column) const {
  const Table* table = FindTable(table_name);
  if (!table) return std::nullopt;
  const auto found =
      std::ranges::find_if(table->columns, [&](const ColumnInfo& info) { return Upper(info.name) == Upper(column); });
  return found == table->columns.end() ? std::nullopt : std::optional(*found);
}

SqliteDatabase::File* SqliteDatabase::Find(TextView name) {
  // Repeated calls for one file mostly use one spelling, and an exact match skips the conversion
  // and folding of the name. The pointer stays good because entries of files_ are emptied but not
  // erased.
  if (last_file_ && name == std::u16string_view(last_name_)) return last_file_;
  const auto found = files_.find(KeyOf(name));
  if (found == files_.end()) return nullptr;
  last_name_ = name;
  last_file_ = found->second.get();
  return last_file_;
}

SqliteDatabase::File* SqliteDatabase::Loaded(TextView name) {
  File* found = Find(name);
  // An entry can have neither table nor rows: that is a query that was freed.
  if (!found || (!found->table && !found->rows)) {
    Fail("no such file: " + Utf16ToUtf8(name));
    return nullptr;
  }
  File& file = *found;
  if (file.rows) return &file;
  const Table& table = *file.table;
  std::string failure;
  // The greatest rowid is found at once, and is seldom far from the number of rows.
  const auto reserve = [&](StoredFile& rows) {
    const std::string count_sql = "SELECT max(rowid) FROM " + sqlite::QuoteName(table.name);
    std::string ignored;
    if (const sqlite::Statement count = sqlite::Prepare(connection_.get(), count_sql, ignored);
        count && sqlite3_step(count.get()) == SQLITE_ROW) {
      // An empty table gives NULL, which reads as 0. The upper limit, 1 << 28 or 268435456 rows,
      // keeps one very large rowid from reserving memory for rows that do not exist.
      rows.Reserve(static_cast<uint32_t>(std::clamp<int64_t>(sqlite3_column_int64(count.get(), 0), 0, 1 << 28)));
    }
  };
  // A table with rowids is read a column at a time, when the column is first needed, unless a column takes the name.
  const bool shadowed = std::ranges::any_of(table.columns, [](const ColumnInfo& column) {
    return ascii::EqualIgnoringCase(std::string_view(column.name), std::string_view("rowid"));
  });
  // Preparing this statement is only a test: it does not compile for a table without rowid, and
  // such a table goes on to the full read below.
  if (!table.is_view && !shadowed &&
      sqlite::Prepare(connection_.get(), "SELECT rowid FROM " + sqlite::QuoteName(table.name), failure)) {
    auto rows = std::make_shared<StoredFile>(table.columns, connection_.get(), table.name);
    reserve(*rows);
    // Columns asked for before the rows existed are passed on now.
    for (const int column : file.wanted) rows->Want(column);
    file.rows = std::move(rows);
    return &file;
  }
  std::string sql = "SELECT ";
  for (const ColumnInfo& column : table.columns) {
    sql += (&column == &table.columns.front() ? "" : ",") + sqlite::QuoteName(column.name);
  }
  sql += " FROM " + sqlite::QuoteName(table.name);
  // A table without rowid, or a view, is read in its own order.
  sqlite::Statement statement =
      sqlite::Prepare(connection_.get(), sql + (table.is_view ? "" : " ORDER BY rowid"), failure);
  // The ORDER BY does not compile for a table without rowid, so the plain statement is tried next.
  if (!statement) statement = sqlite::Prepare(connection_.get(), sql, failure);
  auto rows = std::make_shared<StoredFile>(table.columns);
  if (!table.is_view) reserve(*rows);
  // On failure file.rows stays null, so the next call tries to load again.
  if (!statement || !rows->Load(statement.get(), failure)) {
    Fail(failure);
    return nullptr;
  }
  file.rows = std::move(rows);
  return &file;
}

// Answers without loading the file. The index from the table's columns also fits the rows loaded
// later, which are made from the same list; -1 means no such column.
int SqliteDatabase::TableColumnIndex(const File& file, TextView item) {
  if (file.rows) return file.rows->ColumnIndex(item);
  if (!file.table) return -1;
  const auto& columns = file.table->columns;
  const std::string wanted = Upper(Utf16ToUtf8(item));
  const auto named = std::ranges::find_if(columns, [&](const ColumnInfo& one) { return Upper(one.name) == wanted; });
  return named == columns.end() ? -1 : static_cast<int>(named - columns.begin());
}

void SqliteDatabase::Want(File& file, int column) {
  // This list outlives the rows: when a changed table is loaded again, the same columns are wanted
  // without being asked for anew.
  if (std::ranges::find(file.wanted, column) == file.wanted.end()) file.wanted.push_back(column);
  if (file.rows) file.rows->Want(column);
}

// The rows must be loaded already. Browse also passes -1 here, for file order without a key.
bool SqliteDatabase::ReadColumn(File& file, int column) {
  std::string failure;
  return file.rows->Read(column, failure) || Fail(failure);
}

bool SqliteDatabase::GetFileProperty(TextView file, FileProperty property, CXValeur& value) {
  Begin();
  const Table* table = FindTable(Utf16ToUtf8(file));
  switch (property) {
    case FileProperty::kKind:
      if (!table) return false;
      value.SetEntier(table->is_view ? kViewKind : kTableKind);
      return true;
    case FileProperty::kConnection:
      if (!table) return false;
      value.SetTexte(kSchemaName);
      return true;
    case FileProperty::kDatabase:
      // This property is about the database itself, so the name given must be that of the schema;
      // a table's name gets false.
      if (!ascii::EqualIgnoringCase(std::u16string_view(file), std::u16string_view(kSchemaName))) return false;
      value.SetTexte(kSchemaName);
      return true;
  }
  return false;
}

bool SqliteDatabase::KnowsFile(TextView file) {
  Begin();
  const File* found = Find(file);
  return found && (found->table || found->rows);
}

bool SqliteDatabase::OpenFile(TextView file) {
  Begin();
  // Changes are looked for when a file is opened, not at each read, so a loop of reads between two
  // openings sees one state of each loaded table.
  ForgetChangedTables();
  return Loaded(file) != nullptr;
}

void SqliteDatabase::ForgetChangedTables() {
  std::string failure;
  // SQLite changes this number when another connection has committed to the database; it means
  // something only in comparison with an earlier value from the same connection.
  sqlite3_stmt* version = CachedStatement("PRAGMA data_version", failure);
  if (!version || sqlite3_step(version) != SQLITE_ROW) return;
  const int64_t now = sqlite3_column_int64(version, 0);
  // An unfinished statement would keep its read transaction open, and the connection would go on
  // seeing the old state.
  sqlite3_reset(version);
  if (now == data_version_) return;
  data_version_ = now;
  // The rows shared between runs of a query were read from the old state as well.
  shape_key_.clear();
  shape_rows_ = nullptr;
  for (auto& [name, file] : files_) {
    // Results of queries stay as they are until they are run again or freed.
    if (!file->table) continue;
    file->rows = nullptr;
    file->cursor = {};
  }
}

bool SqliteDatabase::HasItem(TextView file, TextView item) {
  Begin();
  File* found = Find(file);
  if (!found) return false;
  const int column = TableColumnIndex(*found, item);
  // Asking after an item already marks its column as wanted, though nothing is read yet.
  if (column >= 0) Want(*found, column);
  return column >= 0;
}

Ref<IDescriptionRubrique> SqliteDatabase::DescribeItem(TextView file, TextView item) {
  Begin();
  File* found = Find(file);
  if (!found || (!found->table && !found->rows)) {
    Fail("no such file: " + Utf16ToUtf8(file));
    return nullptr;
  }
  const int column = TableColumnIndex(*found, item);
  if (column < 0) {
    Fail("no such item: " + Utf16ToUtf8(file) + "." + Utf16ToUtf8(item));
    return nullptr;
  }
  Want(*found, column);
  // Before the table is loaded, the schema's own entry serves, so describing an item reads no
  // rows.
  ColumnInfo info = found->rows ? found->rows->Info(column) : found->table->columns[column];
  return MakeRef<Description>(*this, *found, column, std::move(info));
}

bool SqliteDatabase::SaveState(TextView file, TextView, int32_t& handle) {
  Begin();
  File* found = Find(file);
  if (!found) return Fail("no such file: " + Utf16ToUtf8(file));
  handle = next_handle_++;
  // The rows are saved beside the cursor because its row numbers mean nothing without them;
  // RestoreState compares the two.
  saved_.emplace(handle, SavedState{found, found->cursor, found->rows});
  return true;
}

bool SqliteDatabase::RestoreState(int32_t handle, RestoreOption) {
  Begin();
  const auto found = saved_.find(handle);
  if (found == saved_.end()) return Fail("no such saved state");
  SavedState& saved = found->second;
  // Neither owner coming before the other means that both share one control block. Two empty ones
  // pass as well, so a state saved before the file was loaded can be restored while it is still
  // not loaded.
  const bool same_rows = !saved.rows.owner_before(saved.file->rows) && !saved.file->rows.owner_before(saved.rows);
  if (same_rows) {
    saved.file->cursor = std::move(saved.cursor);
  } else {
    // The rows were read again since, or replaced by a new run of the query: the places are of rows that are gone.
    saved.file->cursor = {.key = std::move(saved.cursor.key),
                          .low = std::move(saved.cursor.low),
                          .high = std::move(saved.cursor.high),
                          .browsed_key = std::move(saved.cursor.browsed_key),
                          .browsed_as = std::move(saved.cursor.browsed_as),
                          .lost = saved.cursor.browse != nullptr};
  }
  // A handle can be restored once. The entry goes last because `saved` refers into it.
  saved_.erase(found);
  return true;
}

bool SqliteDatabase::SetKeyRange(TextView file, TextView key, const CXValeur& low, const CXValeur& high) {
  Begin();
  File* found = Find(file);
  if (!found) return Fail("no such file: " + Utf16ToUtf8(file));
  Cursor& cursor = found->cursor;
  // The range is only stored here; it takes effect when Browse next starts on the same key.
  cursor.key = KeyOf(key);
  std::u16string_view text;
  // An empty value or an empty text leaves the low end open. An empty low with a high of the
  // single unit 0xFFFF thus spans all values.
  const bool open_low = low.IsEmpty() || (low.nGetTexteUnicode(text) == kValueOk && text.empty());
  const bool open_high = high.nGetTexteUnicode(text) == kValueOk && text == std::u16string_view(&kOpenHighEnd, 1);
  cursor.low = open_low ? Bound() : Bound(low);
  cursor.high = open_high ? Bound() : Bound(high);
  return true;
}

bool SqliteDatabase::Browse(File& file, TextView key, bool from_end) {
  Cursor& cursor = file.cursor;
  // A browse that cannot start leaves the cursor as it was: a next read by that key starts it again.
  const int column = key.empty() ? -1 : file.rows->ColumnIndex(key);
  if (!key.empty() && column < 0) return Fail("no such key: " + Utf16ToUtf8(key));
  if (!ReadColumn(file, column)) return false;
  cursor.browsed_key = KeyOf(key);
  cursor.browsed_as = key;
  cursor.lost = false;
  if (key.empty()) {
    // A query that shares its rows with other runs walks only its own subset; anything else walks
    // the whole file.
    cursor.browse = file.subset ? file.subset : file.rows->FileOrder();
  } else {
    cursor.browse = file.rows->OrderBy(column);
    // A range counts only for the key it was set for. Browsing by another key ignores it but
    // leaves it stored.
    if (cursor.key == cursor.browsed_key && (cursor.low || cursor.high)) {
      cursor.browse = file.rows->WithinRange(column, *cursor.browse, cursor.low, cursor.high);
    }
  }
  const std::vector<uint32_t>& rows = *cursor.browse;
  cursor.out = rows.empty();
  // From the end of five rows the position is 4. The test for an empty list keeps size() - 1 from
  // wrapping around.
  cursor.position = from_end && !cursor.out ? rows.size() - 1 : 0;
  cursor.current = cursor.out ? std::nullopt : std::optional(rows[cursor.position]);
  // An empty result is false without an error; IsOutOfFile then tells the caller that the end was
  // reached.
  return !cursor.out;
}

bool SqliteDatabase::ReadFirst(TextView file, TextView key, ReadOption) {
  Begin();
  File* found = Loaded(file);
  return found && Browse(*found, key, false);
}

bool SqliteDatabase::ReadLast(TextView file, TextView key, ReadOption) {
  Begin();
  File* found = Loaded(file);
  return found && Browse(*found, key, true);
}

bool SqliteDatabase::ReadNext(TextView file, TextView key, ReadOption) {
  Begin();
  File* found = Loaded(file);
  if (!found) return false;
  Cursor& cursor = found->cursor;
  // The exact spelling is compared first to spare the folding at each record. A different key
  // starts a new browse, whose first row is the answer.
  if (key != std::u16string_view(cursor.browsed_as) && cursor.browsed_key != KeyOf(key)) {
    return Browse(*found, key, false);
  }
  if (cursor.lost) return Fail("the file " + Utf16ToUtf8(file) + " has changed since its browse was saved");
  // The position moves only while a browse is under way. With three rows, position 2 becomes 3,
  // which is out; further calls stop at cursor.out and do not count on.
  if (cursor.out || !cursor.browse || ++cursor.position >= cursor.browse->size()) {
    cursor.out = true;
    cursor.current.reset();
    return false;
  }
  cursor.current = (*cursor.browse)[cursor.position];
  return true;
}

bool SqliteDatabase::IsOutOfFile(TextView file, bool& out) {
  Begin();
  const File* found = Find(file);
  if (!found) return Fail("no such file: " + Utf16ToUtf8(file));
  // The return value tells whether the file is known; the answer itself is in `out`.
  out = found->cursor.out;
  return true;
}

sqlite3_stmt* SqliteDatabase::CachedStatement(const std::string& sql, std::string& failure) {
  auto found = statements_.find(sql);
  if (found == statements_.end()) {
    sqlite::Statement statement = sqlite::Prepare(connection_.get(), sql, failure);
    if (!statement) return nullptr;
    found = statements_.emplace(sql, std::move(statement)).first;
  }
  sqlite3_stmt* statement = found->second.get();
  // The map owns the statement, so callers must not finalize it. There is one per SQL text: asking
  // for the same text again resets it, so its rows must be used up by then.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return statement;
}

std::shared_ptr<StoredFile> SqliteDatabase::Run(const std::string& sql, const std::vector<Literal>& parameters,
                                                const std::vector<ColumnInfo>& columns, std::string& failure) {
  sqlite3_stmt* prepared = CachedStatement(sql, failure);
  if (!prepared) return nullptr;
  for (int index = 0; index < std::ssize(parameters); ++index) {
    std::visit(
        [&](const auto& value) {
          using Type = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<Type, int64_t>) {
            // SQLite counts parameters from 1, the vector from 0.
            sqlite3_bind_int64(prepared, index + 1, value);
          } else if constexpr (std::is_same_v<Type, double>) {
            sqlite3_bind_double(prepared, index + 1, value);
          } else {
            sqlite3_bind_text(prepared, index + 1, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
          }
        },
        parameters[index]);
  }
  auto rows = std::make_shared<StoredFile>(columns);
  const bool loaded = rows->Load(prepared, failure);
  // Reset after success and failure alike, so that the kept statement holds no read transaction
  // open between runs.
  sqlite3_reset(prepared);
  return loaded ? rows : nullptr;
}

// The engine runs one statement for each value of its driving item, which differ only in that value. Without an
// index each would read every row, so the rows of all values are read once, and each run takes its own.
bool SqliteDatabase::RunSql(TextView query, TextView statement) {
  Begin();
  // Queries and tables share files_, so a query of that name would put its rows in place of the
  // table's.
  if (FindTable(Utf16ToUtf8(query))) return Fail("a query cannot take the name of a table: " + Utf16ToUtf8(query));
  TranslatedQuery translated;
  std::string failure;
  if (!TranslateStatement(statement, *this, translated, failure)) return Fail(failure);
  std::shared_ptr<StoredFile> rows;
  StoredFile::Rows subset;
  if (const auto& last = translated.last_equality) {
    std::string key = last->sql;
    for (const Literal& parameter : last->parameters) {
      // The zero unit keeps neighbouring parameters apart, and the letter keeps types apart: the
      // text "5" gives "t5" and the integer 5 gives "n5".
      key += '\0' + std::visit(
                        [](const auto& value) {
                          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                            return "t" + value;
                          } else {
                            return "n" + std::to_string(value);
                          }
                        },
                        parameter);
    }
    // For runs that end in city = 5 and then city = 6, the statement without that equality is the
    // same. The first run reads its rows, and the second finds the key unchanged and only picks
    // others.
    if (key != shape_key_ || !shape_rows_) {
      shape_rows_ = Run(last->sql, last->parameters, translated.columns, failure);
      // After a failed read the key is cleared, so that the next run does not take it for a match.
      shape_key_ = shape_rows_ ? key : "";
    }
    if (shape_rows_) {
      // Without an answer from RowsEqual, `rows` stays null and the statement is run with its
      // equality below.
      if (auto equal = shape_rows_->RowsEqual(last->column, last->value, last->date_digits)) {
        rows = shape_rows_;
        subset = std::move(*equal);
      }
    }
  }
  // Also the way for a statement that has no such equality, or whose shared rows could not be
  // read.
  if (!rows) rows = Run(translated.sql, translated.parameters, translated.columns, failure);
  if (!rows) return Fail(failure);
  auto& file = files_[KeyOf(query)];
  if (!file) {
    file = std::make_unique<File>();
    last_file_ = nullptr;
  }
  // Descriptions notice a new run by comparing this pointer. When two runs take the same shared
  // rows, they stay bound and only the subset differs.
  file->rows = std::move(rows);
  file->subset = std::move(subset);
  // Positions and ranges of the earlier run do not apply to the new rows.
  file->cursor = {};
  return true;
}

bool SqliteDatabase::FreeQuery(TextView query) {
  Begin();
  const auto found = files_.find(KeyOf(query));
  if (found == files_.end() || found->second->table) return false;
  // The entry is emptied rather than erased, because descriptions and saved states may still hold
  // its address.
  found->second->rows = nullptr;
  found->second->subset = nullptr;
  found->second->cursor = {};
  return true;
}

bool SqliteDatabase::GetRelation(TextView file, TextView item, TextView other_file, TextView other_item,
                                 std::optional<int>& kind) {
  Begin();
  // An empty kind with a true return means that no relation is declared between the two.
  kind.reset();
  const std::string a_file = Upper(Utf16ToUtf8(file));
  const std::string a_item = Upper(Utf16ToUtf8(item));
  const std::string b_file = Upper(Utf16ToUtf8(other_file));
  const std::string b_item = Upper(Utf16ToUtf8(other_item));
  // Within one file every record is related to itself.
  if (a_file == b_file && (a_item == b_item || a_item.empty() || b_item.empty())) {
    kind = kRelationMandatory;
    return true;
  }
  const auto declares = [&](const std::string& from_file, const std::string& from_item, const std::string& to_file,
                            const std::string& to_item) {
    const Table* table = FindTable(from_file);
    return table && std::ranges::any_of(table->foreign_keys, [&](const ForeignKey& key) {
             return Upper(key.column) == from_item && Upper(key.table) == to_file &&
                    (key.other_column.empty() || Upper(key.other_column) == to_item);
           });
  };
  // Either side may declare the foreign key, so orders.city to city.id is found whichever file is
  // named first.
  if (declares(a_file, a_item, b_file, b_item) || declares(b_file, b_item, a_file, a_item)) kind = kRelationMandatory;
  return true;
}

bool SqliteDatabase::CompareValues(TextView file, TextView item, const CXValeur& left, const CXValeur& right,
                                   int& order) {
  Begin();
  File* found = Loaded(file);
  const int column = found ? found->rows->ColumnIndex(item) : -1;
  if (column < 0) return Fail("no such item: " + Utf16ToUtf8(item));
  order = CompareInColumn(found->rows->Info(column), left, right);
  return true;
}

bool SqliteDatabase::Seek(TextView file, TextView item, const CXValeur& value, SeekOption) {
  Begin();
  File* found = Loaded(file);
  const int column = found ? found->rows->ColumnIndex(item) : -1;
  // Fail is skipped when the file itself was not found, so that the reason given by Loaded() is
  // kept.
  if (column < 0) return found && Fail("no such item: " + Utf16ToUtf8(item));
  if (!ReadColumn(*found, column)) return false;
  const auto row = found->rows->FirstEqual(column, value);
  if (!row) return false;
  // Only the current record moves. A browse under way keeps its position, so the next ReadNext
  // goes on from there and not from the record found.
  found->cursor.current = row;
  return true;
}

int64_t SqliteDatabase::CurrentRecord(TextView file) {
  Begin();
  const File* found = Find(file);
  if (!found || !found->cursor.current) return 0;
  // Rows count from 0 inside and records from 1 outside, which leaves 0 to mean that there is no
  // current record.
  return *found->cursor.current + 1;
}

}  // namespace kz::host
