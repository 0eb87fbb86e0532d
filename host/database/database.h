#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/database/sql_translation.h"
#include "host/database/sqlite_handle.h"
#include "pivot/api/database.h"

namespace kz::host {

struct DatabaseOptions {
  // A user's own database may have no index on what a cube is browsed by: then any column can be a key.
  bool every_column_is_key = false;
};

// The host database, stood in for by an SQLite file opened read-only. A table or a view is read once, at its first
// use, and browsed in memory: by a key, its rows come in the order of that column, and in the order of the file
// within one value. A statement becomes a file of its own, under the query's name.
class SqliteDatabase final : public IContexteNXDB, private Schema {
 public:
  // Null, with the reason in `failure`, when the file does not open as a database.
  static std::unique_ptr<SqliteDatabase> Open(const std::string& path, DatabaseOptions options, std::string& failure);
  ~SqliteDatabase();

  // The table and the column that a column's foreign key refers to, as the database names them; none without one.
  std::optional<std::pair<std::string, std::string>> ForeignKeyOf(std::string_view table,
                                                                  std::string_view column) const;

  const CXError& LastError() override { return last_error_; }
  bool GetFileProperty(TextView file, FileProperty property, CXValeur& value) override;
  bool OpensByName(TextView) override { return false; }
  bool CheckFile(const FileCheckRequest& request) override { return KnowsFile(request.file); }
  bool KnowsFile(TextView file) override;
  bool OpenFile(TextView file) override;
  bool HasItem(TextView file, TextView item) override;
  Ref<IDescriptionRubrique> DescribeItem(TextView file, TextView item) override;
  Ref<IObjetNomme> FindNamedObject(TextView) override { return nullptr; }
  bool SaveState(TextView file, TextView key, int32_t& handle) override;
  bool RestoreState(int32_t handle, RestoreOption option) override;
  bool SetKeyRange(TextView file, TextView key, const CXValeur& low, const CXValeur& high) override;
  bool ReadFirst(TextView file, TextView key, ReadOption option) override;
  bool ReadLast(TextView file, TextView key, ReadOption option) override;
  bool ReadNext(TextView file, TextView key, ReadOption option) override;
  bool IsOutOfFile(TextView file, bool& out) override;
  bool RunSql(TextView query, TextView statement) override;
  bool FreeQuery(TextView query) override;
  bool GetKeyText(TextView, TextView, std::optional<std::u16string>&) override { return false; }
  bool GetRelation(TextView file, TextView item, TextView other_file, TextView other_item,
                   std::optional<int>& kind) override;
  bool CompareValues(TextView file, TextView item, const CXValeur& left, const CXValeur& right, int& order) override;
  bool Seek(TextView file, TextView item, const CXValeur& value, SeekOption option) override;
  int64_t CurrentRecord(TextView file) override;

 private:
  struct ForeignKey {
    std::string column;
    std::string table;
    std::string other_column;
  };
  struct Table {
    std::string name;
    bool is_view = false;
    std::vector<ColumnInfo> columns;
    std::vector<ForeignKey> foreign_keys;
    std::string primary_key;  // Its first column.
  };
  // Where a file is browsed, and which record is current.
  struct Cursor {
    std::string key;  // Of the range.
    Bound low;
    Bound high;
    std::string browsed_key;
    std::u16string browsed_as;  // As the caller wrote it.
    StoredFile::Rows browse;
    size_t position = 0;
    bool out = true;
    std::optional<uint32_t> current;
    // Restored from a state saved on rows that have been read again since: the browse cannot go on.
    bool lost = false;
  };
  struct File {
    const Table* table = nullptr;  // Null for a query.
    std::vector<int> wanted;       // The columns described, to be read together when the rows are first needed.
    std::shared_ptr<StoredFile> rows;
    StoredFile::Rows subset;  // Of a query, the rows that it has of those; null for all.
    Cursor cursor;
  };
  class Description;

  SqliteDatabase(sqlite::Connection connection, DatabaseOptions options);
  bool ReadSchema(std::string& failure);

  std::optional<std::string> TableName(std::string_view name) const override;
  std::optional<ColumnInfo> Column(std::string_view table, std::string_view column) const override;
  const Table* FindTable(std::string_view name) const;

  // Each starts an operation: the last error is cleared.
  void Begin() {
    if (last_error_.IsRaised()) last_error_ = CXError();
  }
  bool Fail(const std::string& reason);
  // The file, its rows read; null with the error raised when it is unknown or cannot be read.
  File* Loaded(TextView name);
  // Null when there is none. The engine names the same few files again and again.
  File* Find(TextView name);
  // The column of that name, -1 when there is none.
  static int TableColumnIndex(const File& file, TextView item);
  static void Want(File& file, int column);
  // The rows of the file, with the column read unless it is -1; false with the error raised when they cannot be read.
  bool ReadColumn(File& file, int column);
  bool Browse(File& file, TextView key, bool from_end);
  sqlite3_stmt* CachedStatement(const std::string& sql, std::string& failure);
  // The rows of a statement; null with the reason in `failure`.
  std::shared_ptr<StoredFile> Run(const std::string& sql, const std::vector<Literal>& parameters,
                                  const std::vector<ColumnInfo>& columns, std::string& failure);
  // Another program may have written to the file since its tables were read: they are then read again.
  void ForgetChangedTables();

  sqlite::Connection connection_;
  DatabaseOptions options_;
  std::vector<std::unique_ptr<Table>> tables_;
  std::unordered_map<std::string, std::unique_ptr<File>> files_;   // By name in upper case.
  std::unordered_map<std::string, sqlite::Statement> statements_;  // By their SQL.
  struct SavedState {
    File* file;
    Cursor cursor;
    std::weak_ptr<StoredFile> rows;  // Those that the cursor's places are in.
  };
  std::unordered_map<int32_t, SavedState> saved_;
  int32_t next_handle_ = 1;
  int64_t data_version_ = -1;
  // The rows of the last statement that was run without its last equality, and what it was run with.
  std::string shape_key_;
  std::shared_ptr<StoredFile> shape_rows_;
  std::u16string last_name_;
  File* last_file_ = nullptr;
  CXError last_error_;
};

}  // namespace kz::host
