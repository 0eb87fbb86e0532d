/*
 * Keeps one entry per dimension name, found without regard to case or accents. New entries go
 * through pclEntree, which asks the validator, if there is one, only for names not yet in the
 * table.
 */
#include "pivot/position/position.h"

#include "foundation/errors/error.h"
#include "foundation/text/text_service.h"

namespace kz {

// Names that Equal takes for one must hash alike, or a lookup would search the wrong bucket; hence
// the mapping before hashing.
uint32_t CTcdPosition::NameKeys::Hash(TextView name) { return nHacheTexte(MapText(kMapSearchKey, name)); }

bool CTcdPosition::NameKeys::Equal(TextView stored, TextView name) { return nCompareTexteSansCasse(stored, name) == 0; }

void CTcdPosition::Copie(const CTcdPosition& source) {
  // Without this test, Vide would empty the source before it is read.
  if (&source == this) return;
  Vide();
  flag_ = source.flag_;
  for (const auto& [name, original] : source.entries_) {
    if (const auto entry = pclEntree(name, nullptr)) {
      entry->SetValeur(original->KeptValue());
      // The choice is set last because SetValeur resets it to 0, which would lose an all-values
      // choice. Names that this position's validator refuses are left out.
      entry->SetChoix(original->Choice());
    }
  }
}

void CTcdPosition::Vide() {
  entries_.Vide();
  flag_ = 0;
}

Ref<CTcdEntetePosition> CTcdPosition::pclEntree(TextView name, CXError* error) {
  Ref<CTcdEntetePosition> entry;
  if (entries_.bCherche(name, &entry)) return entry;
  const uint32_t answer = validator_ ? validator_->Validate(name) : 0;
  if (validator_ && answer == 0) {
    RaiseError(error, ErrorId::kUnknownDimension, name);
    return nullptr;
  }
  entry = MakeRef<CTcdEntetePosition>(answer);
  entries_.Ajoute(name, entry);
  return entry;
}

Ref<IObjetVM> CTcdPosition::piGetEntree(const CXValeur& key, Lookup lookup, CXError* error) {
  CXValeur scratch;
  const TextView name = pszValeurEnTexte(key, scratch);
  if (lookup != Lookup::kFind) return pclEntree(name, error);
  Ref<CTcdEntetePosition> entry;
  entries_.bTrouve(name, &entry);
  return entry;
}

const CXValeur* CTcdPosition::pValeurDimension(TextView name) const {
  Ref<CTcdEntetePosition> entry;
  return entries_.bTrouve(name, &entry) ? entry->pGetValeurChoisie() : nullptr;
}

bool CTcdPosition::bValideEntrees(INomsDimensions& validator, CXError* error) const {
  for (const auto& [name, entry] : entries_) {
    if (validator.Validate(name) == 0) return RaiseError(error, ErrorId::kUnknownDimension, name);
  }
  return true;
}

void CTcdPosition::FixeEntree(TextView name, const CXValeur* value, bool all_values) {
  const auto entry = pclEntree(name, nullptr);
  if (!entry) return;
  // Without a value the entry keeps its earlier one, which applies again if all_values is false.
  if (value) entry->SetValeur(*value);
  entry->SetChoix(all_values);
}

}  // namespace kz
