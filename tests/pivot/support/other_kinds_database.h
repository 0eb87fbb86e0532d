/*
 * Wraps another database and overrides a few of its answers from tables that a test fills in. A
 * file kind, an item's origin, a named object's order item or a key text comes from those tables;
 * other requests go on to the inner database with their arguments unchanged. The tables are
 * consulted at each call, so a test can change them between calls. Descriptions and named objects
 * copy what they need and do not depend on the tables afterwards.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "pivot/api/database.h"

namespace kz::cube_parts {

// A database that answers what the SQLite stand-in never does: other kinds of file, the order and origin of a query's
// items, and key texts. Everything else goes to the database underneath.
class OtherKindsDatabase final : public IContexteNXDB {
 public:
  explicit OtherKindsDatabase(IContexteNXDB& inner) : inner_(inner) {}

  // By file name; the inner database answers for the others.
  std::map<std::u16string, int> kinds;
  // By file name: the item by which its records come.
  std::map<std::u16string, std::u16string> order_items;
  // By "FILE.ITEM": the file and the item that its values come from.
  std::map<std::u16string, std::pair<std::u16string, std::u16string>> origins;
  // Not answered while empty; an answer may hold no text.
  std::optional<std::optional<std::u16string>> key_text;

  bool GetFileProperty(TextView file, FileProperty property, CXValeur& value) override {
    const auto kind = kinds.find(std::u16string(file));
    // Both conditions must hold for an override: a listed file still gets its other properties
    // from the inner database.
    if (property != FileProperty::kKind || kind == kinds.end()) return inner_.GetFileProperty(file, property, value);
    value.SetEntier(kind->second);
    return true;
  }
  Ref<IDescriptionRubrique> DescribeItem(TextView file, TextView item) override {
    // The inner database is asked first, so an item unknown to it stays null even when an origin
    // is listed for it.
    Ref<IDescriptionRubrique> described = inner_.DescribeItem(file, item);
    // The key joins file and item with a dot, so item CITY of file SALES is looked up as
    // "SALES.CITY".
    const auto origin = origins.find(std::u16string(file) + u"." + std::u16string(item));
    if (!described || origin == origins.end()) return described;
    return MakeRef<WithOrigin>(std::move(described), origin->second);
  }
  Ref<IObjetNomme> FindNamedObject(TextView name) override {
    const auto order = order_items.find(std::u16string(name));
    // The inner database is not consulted here: a name without an order item gives null.
    return order == order_items.end() ? nullptr : MakeRef<Named>(order->second);
  }
  bool GetKeyText(TextView, TextView, std::optional<std::u16string>& text) override {
    // The caller's text is left as it was when there is no answer.
    if (!key_text) return false;
    text = *key_text;
    return true;
  }

  // Errors are those of the inner database alone; an answer given from the tables neither sets nor
  // clears one.
  const CXError& LastError() override { return inner_.LastError(); }
  bool OpensByName(TextView name) override { return inner_.OpensByName(name); }
  bool CheckFile(const FileCheckRequest& request) override { return inner_.CheckFile(request); }
  bool KnowsFile(TextView file) override { return inner_.KnowsFile(file); }
  bool OpenFile(TextView file) override { return inner_.OpenFile(file); }
  bool HasItem(TextView file, TextView item) override { return inner_.HasItem(file, item); }
  // Handles are made and understood by the inner database, so a saved state has to be restored
  // through the same one.
  bool SaveState(TextView file, TextView key, int32_t& handle) override { return inner_.SaveState(file, key, handle); }
  bool RestoreState(int32_t handle, RestoreOption option) override { return inner_.RestoreState(handle, option); }
  bool SetKeyRange(TextView file, TextView key, const CXValeur& low, const CXValeur& high) override {
    return inner_.SetKeyRange(file, key, low, high);
  }
  bool ReadFirst(TextView file, TextView key, ReadOption option) override {
    return inner_.ReadFirst(file, key, option);
  }
  bool ReadLast(TextView file, TextView key, ReadOption option) override { return inner_.ReadLast(file, key, option); }
  bool ReadNext(TextView file, TextView key, ReadOption option) override { return inner_.ReadNext(file, key, option); }
  bool IsOutOfFile(TextView file, bool& out) override { return inner_.IsOutOfFile(file, out); }
  bool RunSql(TextView query, TextView statement) override { return inner_.RunSql(query, statement); }
  bool FreeQuery(TextView query) override { return inner_.FreeQuery(query); }
  bool GetRelation(TextView file, TextView item, TextView other_file, TextView other_item,
                   std::optional<int>& kind) override {
    return inner_.GetRelation(file, item, other_file, other_item, kind);
  }
  bool CompareValues(TextView file, TextView item, const CXValeur& left, const CXValeur& right, int& order) override {
    return inner_.CompareValues(file, item, left, right, order);
  }
  bool Seek(TextView file, TextView item, const CXValeur& value, SeekOption option) override {
    return inner_.Seek(file, item, value, option);
  }
  // Record positions belong to the inner database as well, so moves made directly on it show up
  // here.
  int64_t CurrentRecord(TextView file) override { return inner_.CurrentRecord(file); }

 private:
  class Named final : public IObjetNomme {
   public:
    // Owns its copy of the item name, so the object stays valid after the table entry changes or
    // goes.
    explicit Named(std::u16string order_item) : order_item_(std::move(order_item)) {}
    std::u16string OrderItem() override { return order_item_; }

   private:
    std::u16string order_item_;
  };

  // Changes only where an item says it comes from; its values, type, key state and order stay
  // those of the wrapped description.
  class WithOrigin final : public IDescriptionRubrique {
   public:
    WithOrigin(Ref<IDescriptionRubrique> inner, std::pair<std::u16string, std::u16string> origin)
        : inner_(std::move(inner)), origin_(std::move(origin)) {}

    bool GetProperty(ItemProperty property, CXValeur& value) override {
      // The origin file is given for kOriginFile and the origin item for any other property. The
      // wrapped description is not asked, so its own properties are hidden.
      value = CXValeur::Text(property == ItemProperty::kOriginFile ? origin_.first : origin_.second);
      return true;
    }
    bool Read(CXValeur& value, int array_index, CXError* error) override {
      return inner_->Read(value, array_index, error);
    }
    int TypeCode() override { return inner_->TypeCode(); }
    bool IsKey() override { return inner_->IsKey(); }
    bool HasTextOrderOption(TextOrderOption option) override { return inner_->HasTextOrderOption(option); }
    bool Compare(const CXValeur& left, const CXValeur& right, int& order) override {
      return inner_->Compare(left, right, order);
    }
    bool IsValid() override { return inner_->IsValid(); }

   private:
    // This reference keeps the wrapped description alive for as long as the wrapper is.
    Ref<IDescriptionRubrique> inner_;
    std::pair<std::u16string, std::u16string> origin_;
  };

  // Not owned: the inner database must outlive this object.
  IContexteNXDB& inner_;
};

}  // namespace kz::cube_parts
