#pragma once

#include <cstdint>

#include "component/object/collection.h"
#include "foundation/containers/chained_hash_table.h"
#include "foundation/text/plain_text.h"
#include "pivot/api/position.h"
#include "pivot/position/header_position.h"

namespace kz {

// The type `tcdPosition`: a header position for each dimension name.
class CTcdPosition final : public VmObject<CTcdPosition, ghTypeTcdPosition>, public ITcdPosition, public ICollectionVM {
 public:
  // The validator, which the language's own positions lack, must outlive the adding of entries.
  explicit CTcdPosition(INomsDimensions* validator = nullptr) : validator_(validator) {}

  static Ref<CTcdPosition> pclCree() { return MakeRef<CTcdPosition>(); }
  void Copie(const CTcdPosition& source);
  void Vide();
  int32_t Flag() const { return flag_; }
  Ref<ICollectionVM> piGetInterfaceEntetes() { return this; }

  // Finds or creates an entry; null when the validator refuses the name.
  Ref<CTcdEntetePosition> pclEntree(TextView name, CXError* error);
  Ref<IObjetVM> piGetEntree(const CXValeur& key, Lookup lookup, CXError* error);

  const CXValeur* pValeurDimension(TextView name) const override;
  bool bValideEntrees(INomsDimensions& validator, CXError* error) const override;
  Ref<IValeurObjetVM> piGetValeurVM() override { return this; }
  void FixeEntree(TextView name, const CXValeur* value, bool all_values) override;
  void SetIndicateur(int32_t flag) override { flag_ = flag; }

  CollectionKind Kind() const override { return CollectionKind::kByName; }
  Ref<IObjetVM> ItemByKey(const CXValeur& key, Lookup lookup, CXError* error) override {
    return piGetEntree(key, lookup, error);
  }

  ITcdPosition* piTcdPosition() override { return this; }
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
    return AssignWith<&CTcdPosition::Copie>(call, error, source);
  }

 private:
  // Names that differ only in case or accents are one.
  struct NameKeys {
    static uint32_t Hash(TextView name);
    static bool Equal(TextView stored, TextView name);
  };
  static constexpr int kBuckets = 43;

  CXTableHachageChainee<CXTexte, Ref<CTcdEntetePosition>, NameKeys> entries_{kBuckets};
  INomsDimensions* validator_;
  int32_t flag_ = 0;
};

}  // namespace kz
