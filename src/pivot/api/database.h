#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "component/value/value.h"
#include "foundation/core/ref.h"
#include "foundation/errors/error.h"
#include "foundation/errors/module_descriptor.h"
#include "foundation/text/text_view.h"

// The host's database engine, NXDB, as a pivot table uses it. A file is a table or a query; an item is a column.

namespace kz {

// The array index that stands for the item itself.
inline constexpr int kNoArrayIndex = -1;

// The kind of a file that only opens by name. Files of this kind, and of a few others, are read without a key.
inline constexpr int kFileKindQuery = 57;
// The kind of relation that every record takes part in, so that an inner join loses none.
inline constexpr int kRelationMandatory = 1;

enum class FileProperty {
  kKind = 12,        // an integer
  kConnection = 93,  // a text: what the file is reached through
  kDatabase = 107,   // a text, asked of a connection's name
};

// Where the values of a query's item come from. Both are texts.
enum class ItemProperty { kOriginItem = 71, kOriginFile = 72 };

enum class TextOrderOption { kFirst, kSecond, kThird };
enum class ReadOption { kPlain = 0x80, kNextValue = 0x800 };
enum class SeekOption { kLink = 0x203000, kCaption = 0x80080 };
enum class RestoreOption { kAfterLookUp = 4, kAtEnd = 12 };

struct FileCheckRequest {
  TextView file;
  TextView second_text;
  uint32_t component = kComponentNumber;
  uint32_t options = 128;
};

// One item of one file. It may be kept from record to record, and may outlive its file.
class IDescriptionRubrique : public virtual Counted {
 public:
  // The item's value in the file's current record.
  virtual bool Read(CXValeur& value, int array_index, CXError* error) = 0;
  virtual bool GetProperty(ItemProperty property, CXValeur& value) = 0;
  virtual int TypeCode() = 0;
  // Whether the file can be browsed by this item.
  virtual bool IsKey() = 0;
  // Any of these options gives a text key another order than the VM's, which Compare then knows.
  virtual bool HasTextOrderOption(TextOrderOption option) = 0;
  virtual bool Compare(const CXValeur& left, const CXValeur& right, int& order) = 0;
  // False once the item can no longer be read through this description.
  virtual bool IsValid() = 0;
};

// A query that the host knows by name.
class IObjetNomme : public virtual Counted {
 public:
  // The item by which its records are ordered; empty when there is none.
  virtual std::u16string OrderItem() = 0;
};

// The database context. The host keeps it alive for as long as any pivot object that was given it is used.
//
// An operation that fails leaves the reason in LastError. When a read of a record fails and LastError is not raised,
// there is no more data.
class IContexteNXDB {
 public:
  virtual const CXError& LastError() = 0;

  virtual bool GetFileProperty(TextView file, FileProperty property, CXValeur& value) = 0;
  virtual bool OpensByName(TextView name) = 0;
  virtual bool CheckFile(const FileCheckRequest& request) = 0;
  virtual bool KnowsFile(TextView file) = 0;
  virtual bool OpenFile(TextView file) = 0;
  virtual bool HasItem(TextView file, TextView item) = 0;
  // Both answer null for an unknown name.
  virtual Ref<IDescriptionRubrique> DescribeItem(TextView file, TextView item) = 0;
  virtual Ref<IObjetNomme> FindNamedObject(TextView name) = 0;

  // A file's state is its key, range and position. Restoring a state frees its handle; saves may nest.
  virtual bool SaveState(TextView file, TextView key, int32_t& handle) = 0;
  virtual bool RestoreState(int32_t handle, RestoreOption option) = 0;
  // Restricts the browsing of a key, both ends included, until another range or a restore. An empty kHeapText as `low`
  // and the text U+FFFF as `high` leave that end open.
  virtual bool SetKeyRange(TextView file, TextView key, const CXValeur& low, const CXValeur& high) = 0;
  // An empty key gives the records in the file's own order.
  virtual bool ReadFirst(TextView file, TextView key, ReadOption option) = 0;
  virtual bool ReadLast(TextView file, TextView key, ReadOption option) = 0;
  virtual bool ReadNext(TextView file, TextView key, ReadOption option) = 0;
  virtual bool IsOutOfFile(TextView file, bool& out) = 0;

  // The rows of the statement become a file called `query`, in place of those of an earlier run.
  virtual bool RunSql(TextView query, TextView statement) = 0;
  virtual bool FreeQuery(TextView query) = 0;
  // False when the host does not answer; it may also answer with no text.
  virtual bool GetKeyText(TextView file, TextView item, std::optional<std::u16string>& text) = 0;

  // False when the host knows nothing of relations. Else `kind` is empty when the two items have none.
  virtual bool GetRelation(TextView file, TextView item, TextView other_file, TextView other_item,
                           std::optional<int>& kind) = 0;
  virtual bool CompareValues(TextView file, TextView item, const CXValeur& left, const CXValeur& right, int& order) = 0;
  // Makes the first record whose item holds the value the current one; false when there is none.
  virtual bool Seek(TextView file, TextView item, const CXValeur& value, SeekOption option) = 0;
  // What identifies the current record; 0 when there is none.
  virtual int64_t CurrentRecord(TextView file) = 0;

 protected:
  ~IContexteNXDB() = default;
};

}  // namespace kz
