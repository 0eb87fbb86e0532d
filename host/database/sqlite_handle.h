#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The few SQLite calls that the stand-in database makes, with their handles owned.

namespace kz::host::sqlite {

struct ConnectionCloser {
  void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Read-only, with double quotes reserved for names, so that a misspelt column never reads as a text.
// Null, with the reason in `failure`, when the file does not open as a database.
Connection OpenReadOnly(const std::string& path, std::string& failure);

// Null, with the reason in `failure`, when the text is no statement.
Statement Prepare(sqlite3* connection, std::string_view sql, std::string& failure);

// "name" with its double quotes doubled.
std::string QuoteName(std::string_view name);

// The UTF-8 text of a column of the current row; empty for a null.
inline std::string_view TextAt(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : "";
}

}  // namespace kz::host::sqlite
