#pragma once

#include "pivot/database/files.h"
#include "pivot/dimensions/level.h"

namespace kz {

// A level on an item of a file. Its values are their own keys; on a date item it is the day level.
class CNiveauRubriqueTCD final : public CNiveauTCD {
 public:
  CNiveauRubriqueTCD* vpclGetNiveauRubrique() override { return this; }
  void vCalculeLibelle(const CXValeur& key, IContexteLibelles* context, CXChaine& caption) const override;
  LevelKind vnGetGenre() const override { return LevelKind::kItem; }
  void vEcrit(CXBufferBinaire& buffer) const override;
  bool vbLit(CXBufferBinaire& buffer) override;
  bool vbEgal(const CNiveauTCD& other) const override;
  bool vbEstJour() const override { return bEstTypeDate(item_type); }
  bool vbGetCroissantTri1() const override { return ascending_ || vbEstJour(); }
  CNiveauRubriqueTCD& ItemLevel() override { return *this; }

  // The item that the level is bound to: its own, or its key item when it names no other.
  const char16_t* pszGetNom() const;

  // Looks the item up, unless its description is still valid. `dimension_text` goes into the errors.
  bool Bind(IContexteNXDB& database, BindMode mode, TextView dimension_text, CXError* error);
  // The item's value in the current record of its file; false when unbound.
  bool Read(CXValeur& value) const { return description && description->Read(value, array_index, nullptr); }
  // The order of a level that is not compared plainly.
  int CompareThroughHost(IContexteNXDB* database, const CXValeur& left, const CXValeur& right) const;

  CXTexte file;
  CXTexte item;
  int32_t array_index = kNoArrayIndex;
  // The file is reached where its key item equals the link item of the item level before.
  CXTexte key_item;
  CXTexte link_item;
  CXTexte display_item;
  JoinOption join_option = JoinOption::kDatabaseDecides;
  // The host's type codes; 0 until known.
  int32_t item_type = 0;
  int32_t link_type = 0;
  bool plain_comparison = true;
  Ref<IDescriptionRubrique> description;
  CParamProcTCD value_procedure;
  CParamProcTCD selection_procedure;

 private:
  CXValeur DisplayValue(const CXValeur& key, IContexteLibelles* context) const;
};

}  // namespace kz
