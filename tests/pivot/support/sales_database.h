/*
 * Creates a temporary SQLite file per object, fills it through a direct connection and opens the
 * host's database class on the same path. The schema runs in the constructor, Execute adds data,
 * and Open can then be called as often as needed. The file is removed with the object.
 */
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/database/database.h"
#include "tests/support/values.h"

namespace kz::cube_parts {

// An SQLite file of the test's own, written through a connection of its own, and the stand-in database over it.
class SalesDatabase {
 public:
  explicit SalesDatabase(const std::string& schema) {
    static int files = 0;
    // The process id separates test processes running at once and the counter separates objects
    // within one: the first two files of process 4711 end in 4711-1.db and 4711-2.db.
    path_ = testing::TempDir() + "pivot-" + std::to_string(getpid()) + "-" + std::to_string(++files) + ".db";
    // A file left by an earlier run with the same process id would make the schema fail on tables
    // that already exist.
    std::filesystem::remove(path_);
    EXPECT_EQ(sqlite3_open(path_.c_str(), &writer_), SQLITE_OK);
    Execute(schema);
  }
  ~SalesDatabase() {
    sqlite3_close(writer_);
    std::filesystem::remove(path_);
  }

  void Execute(const std::string& sql) {
    char* failure = nullptr;
    // SQLite leaves the message null on success, hence the test before it is streamed. The message
    // is SQLite's memory and goes back through sqlite3_free, which accepts null.
    EXPECT_EQ(sqlite3_exec(writer_, sql.c_str(), nullptr, nullptr, &failure), SQLITE_OK) << (failure ? failure : "");
    sqlite3_free(failure);
  }

  std::unique_ptr<host::SqliteDatabase> Open(bool every_column_is_key) const {
    std::string failure;
    auto database = host::SqliteDatabase::Open(path_, {.every_column_is_key = every_column_is_key}, failure);
    EXPECT_TRUE(database) << failure;
    return database;
  }

  sqlite3* writer() const { return writer_; }

 private:
  std::string path_;
  sqlite3* writer_ = nullptr;
};

}  // namespace kz::cube_parts
