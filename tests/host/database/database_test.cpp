#include "host/database/database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "foundation/text/encoding.h"
#include "host/vm/values/callbacks.h"

namespace kz::host {
namespace {

// Browsing a table of the stand-in database as the pivot engine does.
class StandInDatabase : public testing::Test {
 protected:
  StandInDatabase() {
    // Values are converted as the VM converts them.
    InstallValueCallbacks();
    path_ = testing::TempDir() + "stand-in-" + std::to_string(getpid()) + ".db";
    std::filesystem::remove(path_);
    sqlite3* writer = nullptr;
    EXPECT_EQ(sqlite3_open(path_.c_str(), &writer), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(writer,
                           "CREATE TABLE T (K INTEGER, N TEXT COLLATE NOCASE, D DATE, X TEXT);"
                           "CREATE INDEX BY_K ON T (K);"
                           "INSERT INTO T VALUES (3, 'b', '2024-05-01', 'one'), (NULL, 'A', '2023-12-31', 'two'),"
                           " (1, 'a', '2024-01-15T10:00', 'three'), (2, 'B', '2025-01-01', 'four');"
                           "CREATE VIEW V AS SELECT K, X FROM T WHERE X <> 'two';"
                           "CREATE TABLE G (K INTEGER, X TEXT, Y TEXT);"
                           "INSERT INTO G VALUES (5, 'a', 'p'), (4, 'b', 'q'), (3, 'c', 'r'), (2, 'd', 's'),"
                           " (1, 'e', 't'), (0, 'f', 'u');"
                           "DELETE FROM G WHERE K IN (4, 1);"
                           "CREATE TABLE W (P TEXT PRIMARY KEY, K INTEGER, X TEXT) WITHOUT ROWID;"
                           "INSERT INTO W VALUES ('q', 5, 'a'), ('p', 3, 'c'), ('r', 2, 'd'), ('o', 0, 'f');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(writer);
    std::string failure;
    database_ = SqliteDatabase::Open(path_, {}, failure);
    EXPECT_TRUE(database_) << failure;
  }
  ~StandInDatabase() override {
    database_ = nullptr;
    std::filesystem::remove(path_);
  }

  // The item X of every record, browsed by `key`.
  std::string Browse(const char16_t* key, const char16_t* file = u"T") {
    std::string seen;
    const auto item = database_->DescribeItem(file, u"X");
    for (bool read = database_->ReadFirst(file, key, ReadOption::kPlain); read;
         read = database_->ReadNext(file, key, ReadOption::kPlain)) {
      CXValeur value;
      EXPECT_TRUE(item->Read(value, kNoArrayIndex, nullptr));
      seen += (seen.empty() ? "" : " ") + Utf16ToUtf8(value.nGetTexteUnicode(text_) == kValueOk ? text_ : u"?");
    }
    EXPECT_FALSE(database_->LastError().IsRaised());
    bool out = false;
    EXPECT_TRUE(database_->IsOutOfFile(file, out) && out);
    return seen;
  }

  void Range(const char16_t* key, const CXValeur& low, const CXValeur& high, const char16_t* file = u"T") {
    ASSERT_TRUE(database_->SetKeyRange(file, key, low, high));
  }

  static CXValeur OpenHigh() { return CXValeur::Text(std::u16string(1, char16_t{0xFFFF})); }

  std::string path_;
  std::unique_ptr<SqliteDatabase> database_;
  std::u16string_view text_;
};

TEST_F(StandInDatabase, BrowsesByAKeyInItsCollationWithinItsRange) {
  EXPECT_EQ(Browse(u""), "one two three four");
  EXPECT_EQ(Browse(u"K"), "two three four one");
  EXPECT_EQ(Browse(u"N"), "two three one four");
  EXPECT_EQ(Browse(u"D"), "two three one four");
  // Browsing by the first key moved the rows in memory; the file's own order is still the one read.
  EXPECT_EQ(Browse(u""), "one two three four");

  // An empty low end and the U+FFFF high end are no ends at all, for a number as well.
  Range(u"K", CXValeur::Text(u"", ValueType::kHeapText), OpenHigh());
  EXPECT_EQ(Browse(u"K"), "two three four one");
  Range(u"K", CXValeur(2), OpenHigh());
  EXPECT_EQ(Browse(u"K"), "four one");
  // Dates are compared by their digits, a shorter bound as a text.
  Range(u"D", CXValeur::Text(u"2024"), CXValeur::Text(u"20249999"));
  EXPECT_EQ(Browse(u"D"), "three one");
}

TEST_F(StandInDatabase, ASavedStateComesBackAndASeekLeavesTheBrowsingAlone) {
  const auto item = database_->DescribeItem(u"T", u"X");
  CXValeur value;
  const auto current = [&] {
    return item->Read(value, kNoArrayIndex, nullptr) && value.nGetTexteUnicode(text_) == kValueOk ? Utf16ToUtf8(text_)
                                                                                                  : "none";
  };
  ASSERT_TRUE(database_->ReadFirst(u"T", u"K", ReadOption::kPlain));
  int32_t outer = -1;
  int32_t inner = -1;
  ASSERT_TRUE(database_->SaveState(u"T", u"K", outer));
  database_->ReadNext(u"T", u"K", ReadOption::kPlain);
  ASSERT_TRUE(database_->SaveState(u"T", u"K", inner));
  database_->ReadNext(u"T", u"K", ReadOption::kPlain);
  EXPECT_EQ(current(), "four");
  ASSERT_TRUE(database_->RestoreState(inner, RestoreOption::kAfterLookUp));
  EXPECT_EQ(current(), "three");
  ASSERT_TRUE(database_->RestoreState(outer, RestoreOption::kAtEnd));
  EXPECT_EQ(current(), "two");
  EXPECT_FALSE(database_->RestoreState(outer, RestoreOption::kAtEnd));

  ASSERT_TRUE(database_->Seek(u"T", u"K", CXValeur(3), SeekOption::kLink));
  EXPECT_EQ(current(), "one");
  database_->ReadNext(u"T", u"K", ReadOption::kPlain);
  EXPECT_EQ(current(), "three");
  EXPECT_FALSE(database_->Seek(u"T", u"K", CXValeur(9), SeekOption::kLink));
  ASSERT_TRUE(database_->Seek(u"T", u"N", CXValeur::Text(u"a"), SeekOption::kLink));
  EXPECT_EQ(current(), "two");
}

// A column is read when it is first needed, and finds the rows of the first read wherever browsing has moved them,
// through gaps in their rowids, and after another program has changed the table. A table without rowids of its own
// is read whole.
TEST_F(StandInDatabase, AColumnReadLateFindsItsRows) {
  const auto column = [&](const char16_t* file, const char16_t* item) {
    std::string seen;
    const auto described = database_->DescribeItem(file, item);
    for (bool read = database_->ReadFirst(file, u"K", ReadOption::kPlain); read;
         read = database_->ReadNext(file, u"K", ReadOption::kPlain)) {
      CXValeur value;
      EXPECT_TRUE(described->Read(value, kNoArrayIndex, nullptr));
      seen += value.IsNull() ? "-" : Utf16ToUtf8(ComparisonText(value));
    }
    return seen;
  };
  for (const char16_t* file : {u"G", u"W"}) {
    SCOPED_TRACE(Utf16ToUtf8(file));
    ASSERT_TRUE(database_->OpenFile(file));
    // Browsing by K reads K alone and arranges the rows in its order; X comes after.
    EXPECT_EQ(column(file, u"K"), "0235");
    EXPECT_EQ(column(file, u"X"), "fdca");
  }

  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &writer), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(writer,
                         "DELETE FROM G WHERE K = 3; INSERT INTO G VALUES (-1, 'g', 'v');"
                         "UPDATE G SET Y = upper(Y) WHERE K = 0;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(writer);
  EXPECT_EQ(column(u"G", u"Y"), "Us-p");
}

// A state saved before the rows were read again, after another program changed the file, holds places in rows that
// are gone: it comes back without a current record, keeping its range, and the browse fails to go on until it starts
// again.
TEST_F(StandInDatabase, AStateSavedBeforeTheFileChangedComesBackWithoutARecord) {
  ASSERT_TRUE(database_->OpenFile(u"G"));
  Range(u"K", CXValeur(1), OpenHigh(), u"G");
  ASSERT_TRUE(database_->ReadFirst(u"G", u"K", ReadOption::kPlain));
  int32_t handle = 0;
  ASSERT_TRUE(database_->SaveState(u"G", u"K", handle));

  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &writer), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(writer, "DELETE FROM G WHERE K IN (2, 3);", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(writer);
  ASSERT_TRUE(database_->OpenFile(u"G"));
  ASSERT_TRUE(database_->RestoreState(handle, RestoreOption::kAfterLookUp));

  bool out = false;
  EXPECT_TRUE(database_->IsOutOfFile(u"G", out) && out);
  EXPECT_EQ(database_->CurrentRecord(u"G"), 0);
  EXPECT_FALSE(database_->ReadNext(u"G", u"K", ReadOption::kPlain));
  EXPECT_EQ(database_->LastError().Level(), ErrorLevel::kError);
  EXPECT_EQ(Browse(u"K", u"G"), "a");
}

// While another program holds the file, what has not been read yet cannot be: the read fails and says why, a browse
// that failed to start hands back no record of an earlier one, and everything is read once the file is free.
TEST_F(StandInDatabase, ALockedFileFailsAReadUntilItIsFree) {
  const auto read = [&](const char16_t* item) {
    CXValeur value;
    CXError error;
    if (!database_->DescribeItem(u"G", item)->Read(value, kNoArrayIndex, &error)) {
      return error.Level() == ErrorLevel::kError ? std::string("error") : std::string("?");
    }
    return Utf16ToUtf8(ComparisonText(value));
  };
  const auto failed = [&] { return database_->LastError().Level() == ErrorLevel::kError; };
  ASSERT_TRUE(database_->OpenFile(u"G"));
  ASSERT_TRUE(database_->ReadFirst(u"G", u"K", ReadOption::kPlain));
  EXPECT_EQ(read(u"K"), "0");

  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &writer), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE; UPDATE G SET Y = 'w';", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(read(u"Y"), "error");
  EXPECT_FALSE(database_->ReadFirst(u"G", u"X", ReadOption::kPlain));
  EXPECT_TRUE(failed());
  EXPECT_FALSE(database_->ReadNext(u"G", u"X", ReadOption::kPlain));
  EXPECT_TRUE(failed());

  ASSERT_EQ(sqlite3_exec(writer, "ROLLBACK;", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(writer);
  ASSERT_TRUE(database_->ReadNext(u"G", u"X", ReadOption::kPlain));
  EXPECT_EQ(read(u"X") + read(u"Y") + read(u"K"), "ap5");
  EXPECT_FALSE(database_->LastError().IsRaised());
}

// One statement holds no more columns than the file allows a table to have, so a table as wide as that, every column
// of it asked for, is read in more than one pass.
TEST_F(StandInDatabase, EveryColumnOfTheWidestTableIsRead) {
  constexpr int kWidest = 2000;
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &writer), SQLITE_OK);
  ASSERT_EQ(sqlite3_limit(writer, SQLITE_LIMIT_COLUMN, -1), kWidest);
  std::string sql = "CREATE TABLE WIDE (C0";
  for (int index = 1; index < kWidest; ++index) sql += ",C" + std::to_string(index);
  sql += "); INSERT INTO WIDE (C0, C1000, C1999) VALUES (2, 'b', 'y'), (1, 'a', 'x');";
  EXPECT_EQ(sqlite3_exec(writer, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(writer);
  std::string failure;
  database_ = SqliteDatabase::Open(path_, {.every_column_is_key = true}, failure);
  ASSERT_TRUE(database_) << failure;

  ASSERT_TRUE(database_->OpenFile(u"WIDE"));
  for (int index = 0; index < kWidest; ++index) {
    ASSERT_TRUE(database_->HasItem(u"WIDE", Utf8ToUtf16("C" + std::to_string(index))));
  }
  ASSERT_TRUE(database_->ReadFirst(u"WIDE", u"C1999", ReadOption::kPlain))
      << Utf16ToUtf8(database_->LastError().Message());
  std::string seen;
  for (const char16_t* item : {u"C0", u"C1000", u"C1999", u"C1998"}) {
    CXValeur value;
    ASSERT_TRUE(database_->DescribeItem(u"WIDE", item)->Read(value, kNoArrayIndex, nullptr));
    seen += value.IsNull() ? "-" : Utf16ToUtf8(ComparisonText(value));
  }
  EXPECT_EQ(seen, "1ax-");
}

TEST_F(StandInDatabase, DescribesFilesAndItemsAsTheEngineAsks) {
  CXValeur kind;
  ASSERT_TRUE(database_->GetFileProperty(u"t", FileProperty::kKind, kind));
  EXPECT_EQ(kind.nEnEntier(), 1);
  ASSERT_TRUE(database_->GetFileProperty(u"V", FileProperty::kKind, kind));
  EXPECT_EQ(kind.nEnEntier(), kFileKindQuery);
  EXPECT_FALSE(database_->GetFileProperty(u"NOPE", FileProperty::kKind, kind));
  EXPECT_EQ(Browse(u"", u"V"), "one three four");

  const auto key = database_->DescribeItem(u"T", u"k");
  ASSERT_TRUE(key);
  EXPECT_TRUE(key->IsKey());
  EXPECT_EQ(key->TypeCode(), static_cast<int>(ItemType::kInteger));
  EXPECT_FALSE(database_->DescribeItem(u"T", u"X")->IsKey());
  EXPECT_TRUE(database_->DescribeItem(u"T", u"N")->HasTextOrderOption(TextOrderOption::kThird));
  EXPECT_EQ(database_->DescribeItem(u"T", u"D")->TypeCode(), static_cast<int>(ItemType::kDate));
  EXPECT_FALSE(database_->DescribeItem(u"T", u"NOPE"));
  EXPECT_TRUE(database_->LastError().IsRaised());
  EXPECT_TRUE(database_->KnowsFile(u"v"));
  EXPECT_FALSE(database_->LastError().IsRaised());

  // A read before any record is current fails, and says so.
  CXValeur value;
  CXError error;
  EXPECT_FALSE(database_->DescribeItem(u"V", u"X")->Read(value, kNoArrayIndex, &error));
  EXPECT_EQ(error.Level(), ErrorLevel::kError);
}

}  // namespace
}  // namespace kz::host
