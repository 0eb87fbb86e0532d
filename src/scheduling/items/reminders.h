#pragma once

#include <cstdint>

#include "component/object/collection.h"
#include "component/object/object_base.h"
#include "foundation/containers/array.h"

namespace kz {

// The VM type Rappel: a reminder that an item carries for the program. The module never fires it.
class CRappel final : public VmObject<CRappel, ghTypeRappel> {
 public:
  static Ref<CRappel> pclNouveau() { return MakeRef<CRappel>(); }
  void CopieValeurVM(const CRappel& source) {
    value_ = source.value_;
    type_ = source.type_;
  }
  void Reinitialise() { value_ = type_ = 0; }
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
    return AssignWith<&CRappel::CopieValeurVM>(call, error, source);
  }

  int32_t Value() const { return value_; }
  void SetValue(int32_t value) { value_ = value; }
  int32_t Type() const { return type_; }
  void SetType(int32_t type) { type_ = type; }

 private:
  int32_t value_ = 0;
  int32_t type_ = 0;
};

// The reminders of an item. Its keys are 0-based indexes, and a reminder that is added is shared, not copied.
class CListeRappels final : public ICollectionVM {
 public:
  int32_t Count() override { return reminders_.size(); }
  // Reading past the end first lengthens the list with default reminders.
  Ref<IObjetVM> ItemAt(int32_t index) override;
  uint32_t Append(IValeurObjetVM* item, int32_t* index, CXValeur* key) override;
  uint32_t Insert(int32_t position, IValeurObjetVM* item, int32_t* index, CXValeur* key) override;
  uint32_t Remove(const CXValeur& key) override;
  uint32_t RemoveAll() override;
  uint32_t Swap(const CXValeur& first, const CXValeur& second) override;
  uint32_t Move(const CXValeur& from, const CXValeur& to) override;

  // Replaces the reminders by new ones with the other's values.
  void CopyFrom(const CListeRappels& source);

 private:
  // -1 when the key is no index of the list.
  int32_t IndexOf(const CXValeur& key) const;

  CXTableauObjetsRef<CRappel> reminders_;
};

}  // namespace kz
