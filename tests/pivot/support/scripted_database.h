/*
 * Answers a small set of database requests from public fields that a test sets, and refuses the
 * rest. DescribeItem finds an item by file and name and returns a description that reads the live
 * entry; Seek records each request as text for the test to compare. No records are held, so
 * moving, ranges and queries have nothing to act on.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/text/text_service.h"
#include "pivot/api/database.h"
#include "pivot/dimensions/level.h"

namespace kz::cube_parts {

// A database that only describes items, gives their current values and logs its seeks.
class ScriptedDatabase final : public IContexteNXDB {
 public:
  struct Item {
    int type = 2;
    CXValeur value;
    bool key = false;
    bool ignores_case = false;
  };

  const CXError& LastError() override { return last_error; }
  // The file and the property are ignored, so whatever is asked, the answer is file_kind.
  bool GetFileProperty(TextView, FileProperty, CXValeur& value) override {
    value.SetEntier(file_kind);
    return true;
  }
  // One field drives both answers: raising last_error makes the check fail and is also what
  // LastError then reports.
  bool CheckFile(const FileCheckRequest&) override { return !last_error.IsRaised(); }
  Ref<IDescriptionRubrique> DescribeItem(TextView file, TextView item) override {
    const auto found = items.find(Format(u"%s.%s", file, item));
    return found == items.end() ? nullptr : MakeRef<Description>(found->second);
  }
  bool GetRelation(TextView, TextView, TextView, TextView, std::optional<int>& kind) override {
    // The call succeeds even while relation is empty, so "answered, but no relation" can be told
    // from a failed call.
    kind = relation;
    return true;
  }
  bool Seek(TextView file, TextView item, const CXValeur& value, SeekOption) override {
    // Logged before the outcome is decided, so refused seeks appear too. Seeking Paris in item
    // CITY of file SALES gives "SALES.CITY=Paris"; the option is not recorded.
    seeks.push_back(Format(u"%s.%s=%s", file, item, TextOf(value)));
    return seeks_succeed;
  }
  int64_t CurrentRecord(TextView) override { return current_record; }

  // From here on requests are refused with false or null, and output arguments are left untouched.
  bool OpensByName(TextView) override { return false; }
  bool KnowsFile(TextView) override { return false; }
  bool OpenFile(TextView) override { return false; }
  bool HasItem(TextView, TextView) override { return false; }
  Ref<IObjetNomme> FindNamedObject(TextView) override { return nullptr; }
  bool SaveState(TextView, TextView, int32_t&) override { return false; }
  bool RestoreState(int32_t, RestoreOption) override { return false; }
  bool SetKeyRange(TextView, TextView, const CXValeur&, const CXValeur&) override { return false; }
  bool ReadFirst(TextView, TextView, ReadOption) override { return false; }
  bool ReadLast(TextView, TextView, ReadOption) override { return false; }
  bool ReadNext(TextView, TextView, ReadOption) override { return false; }
  bool IsOutOfFile(TextView, bool&) override { return false; }
  bool RunSql(TextView, TextView) override { return false; }
  bool FreeQuery(TextView) override { return false; }
  bool GetKeyText(TextView, TextView, std::optional<std::u16string>&) override { return false; }
  bool CompareValues(TextView, TextView, const CXValeur&, const CXValeur&, int&) override { return false; }

  std::map<std::u16string, Item> items;  // By "FILE.ITEM".
  int file_kind = 1;
  std::optional<int> relation;
  bool seeks_succeed = true;
  int64_t current_record = 1;
  std::vector<std::u16string> seeks;
  CXError last_error;

 private:
  class Description final : public IDescriptionRubrique {
   public:
    explicit Description(const Item& item) : item_(item) {}

    // The array index is ignored: each index gives the item's one value.
    bool Read(CXValeur& value, int, CXError*) override {
      value = item_.value;
      return true;
    }
    bool GetProperty(ItemProperty, CXValeur&) override { return false; }
    int TypeCode() override { return item_.type; }
    bool IsKey() override { return item_.key; }
    bool HasTextOrderOption(TextOrderOption option) override {
      // Only the third option follows ignores_case; the others are denied whatever the item says.
      return item_.ignores_case && option == TextOrderOption::kThird;
    }
    bool Compare(const CXValeur& left, const CXValeur& right, int& order) override {
      // Scaled by 5 so that a result of 1 arrives as 5: callers may rely on the sign and on zero,
      // not on the values -1 and 1.
      order = 5 * nCompareTexteSansCasse(TextOf(left), TextOf(right));
      return true;
    }
    bool IsValid() override { return true; }

   private:
    // Refers to the entry in the items map, so a value changed later is seen by descriptions
    // already handed out. Adding entries to a std::map does not move this one, but erasing it
    // would leave the reference dangling.
    const Item& item_;
  };
};

}  // namespace kz::cube_parts
