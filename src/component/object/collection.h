#pragma once

#include <cstdint>

#include "component/object/object_interfaces.h"

namespace kz {

class CXValeur;

enum class CollectionKind {
  kByName = 2,
  kByNumberOrName = 4,
  kByIndex = 7,
};

// What a member of a type answers: objects that the VM indexes. A collection overrides the operations that it supports.
//
// An index is 0-based. A key is a number or a name, as the collection's kind says.
class ICollectionVM : public virtual Counted {
 public:
  enum class Lookup { kFindOrCreate = 0, kFind = 1 };

  virtual CollectionKind Kind() const { return CollectionKind::kByIndex; }
  virtual int32_t Count() { return 0; }
  // Null when there is no such item.
  virtual Ref<IObjetVM> ItemAt(int32_t /*index*/) { return nullptr; }
  virtual Ref<IObjetVM> ItemByKey(const CXValeur& /*key*/, Lookup, CXError*) { return nullptr; }
  virtual uint32_t KeyAt(int32_t /*index*/, CXValeur& /*key*/) { return kVmUnsupported; }

  // The changes answer kVmDone or a failure. A null item stands for a new default one; `index` and `key`, when given,
  // receive those of the item added.
  virtual uint32_t Append(IValeurObjetVM* /*item*/, int32_t* /*index*/, CXValeur* /*key*/) { return kVmUnsupported; }
  virtual uint32_t Insert(int32_t /*position*/, IValeurObjetVM* /*item*/, int32_t* /*index*/, CXValeur* /*key*/) {
    return kVmUnsupported;
  }
  virtual uint32_t Remove(const CXValeur& /*key*/) { return kVmUnsupported; }
  virtual uint32_t RemoveAll() { return kVmUnsupported; }
  virtual uint32_t Swap(const CXValeur& /*first*/, const CXValeur& /*second*/) { return kVmUnsupported; }
  virtual uint32_t Move(const CXValeur& /*from*/, const CXValeur& /*to*/) { return kVmUnsupported; }
};

}  // namespace kz
