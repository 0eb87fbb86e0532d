/*
 * Opens SQLite files for reading and compiles statements on them, handing each raw handle to an
 * owning pointer and each SQLite error to the caller as a text.
 */
#include "host/database/sqlite_handle.h"

namespace kz::host::sqlite {

Connection OpenReadOnly(const std::string& path, std::string& failure) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  // Owned before the status is looked at, since SQLite usually gives a handle even when the open
  // fails, and that handle must be closed too.
  Connection connection(opened);
  if (status != SQLITE_OK) {
    failure = opened ? sqlite3_errmsg(opened) : sqlite3_errstr(status);
    return nullptr;
  }
  sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  // A file that is no database opens, and fails at its first read.
  if (sqlite3_exec(opened, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
    failure = sqlite3_errmsg(opened);
    return nullptr;
  }
  return connection;
}

Statement Prepare(sqlite3* connection, std::string_view sql, std::string& failure) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &prepared, nullptr) != SQLITE_OK) {
    failure = sqlite3_errmsg(connection);
    sqlite3_finalize(prepared);
    return nullptr;
  }
  return Statement(prepared);
}

// The name a"b comes out as "a""b", so a quote inside a name cannot end it early.
std::string QuoteName(std::string_view name) {
  std::string quoted = "\"";
  for (const char unit : name) {
    if (unit == '"') quoted += '"';
    quoted += unit;
  }
  return quoted += '"';
}

}  // namespace kz::host::sqlite
