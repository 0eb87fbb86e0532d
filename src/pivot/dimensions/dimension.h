#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "pivot/dimensions/date_level.h"

namespace kz {

// How an item level is reached from the item level before it. The texts are the levels' own.
struct LevelLink {
  std::u16string_view file;
  std::u16string_view key_item;
  std::u16string_view upper_file;
  std::u16string_view upper_link_item;
  int32_t link_type = 0;
};

// The first level is an item level, and the date parts of an item follow it, from the week to the year.
//
// A dimension knows the elements that stand on it: when a level comes or goes, each stays on its own or is detached.
class CDimensionTCD final : public IDimensionTCD {
 public:
  CDimensionTCD();

  bool bAnalyseDescription(TextView description, IContexteNXDB* database, CXError* error) override;
  int nGetNbNiveaux() const override { return static_cast<int>(levels_.size()); }
  Ref<IElementAxeTCD> piCreeElementAxe(int level) override;
  bool bEstPrefixeDe(IDimensionTCD& other) const override;
  CDimensionTCD* pclGetObjet() override { return this; }
  Ref<IDimensionTCD> piClone() const override;
  Ref<IElementAxeTCD> piCreeElementAxeDate(DatePart part) override;

  const CXTexte& Description() const { return description_; }
  bool bEgalDescription(const CDimensionTCD& other) const { return description_ == other.description_; }

  // Levels by index. For one outside the list these answer null, -1, false or the empty text.
  bool bEstNiveauValide(int index) const { return index >= 0 && index < nGetNbNiveaux(); }
  CNiveauTCD* Level(int index) const { return bEstNiveauValide(index) ? levels_[index].get() : nullptr; }
  // Null for a date part.
  CNiveauRubriqueTCD* pclGetNiveauRubrique(int index) const;
  bool bNEstPasRubrique(int index) const { return pclGetParent(index) != nullptr; }
  CNiveauRubriqueTCD* pclGetParent(int index) const;
  int nGetIndexParent(int index) const;
  // The nearest item level at or before the index, and the index of the next one after it.
  CNiveauRubriqueTCD* pclGetRubriquePrecedente(int index) const;
  int nGetRubriqueSuivante(int index) const;
  bool bEstDate(int index) const;
  bool bEstJour(int index) const;
  // Whether the level's item is bound and is a key.
  bool bGetOptionDescriptionNiveau(int index) const;
  bool bComparaisonParHote(int index) const;
  // The name of the first level.
  const char16_t* pszGetLibelle(int index) const;
  const char16_t* pszGetFichierNiveau(int index) const;
  const char16_t* pszGetNomNiveau(int index) const;
  // The first item level on that file, whatever the case.
  int nChercheNiveauFichier(TextView file) const;

  // Binds every item level. Under BindMode::kStrict the level at `index` goes first, so that its error is the one told.
  bool bLieNiveaux(int index, IContexteNXDB* database, BindMode mode, CXError* error);
  // Another database undoes the binding of the levels.
  void SetDatabase(IContexteNXDB* database);

  // Empty for the first level and for a date part.
  std::optional<LevelLink> bGetLien(int index) const;
  // The links that lead from the first level to the first level on `file`, as "UPPER.LINK=FILE.KEY;" each, passing
  // over a level read from the same record as the one before it; empty when no level is on it. Two uses of a file are
  // one table of a statement when their paths are equal.
  std::u16string ConstruitCheminJointure(std::u16string_view file) const;
  // Whether the database says that some records have nothing at the other end of the level's link.
  bool bLienAJoindre(int index) const;
  // The level's raw value for the current record of the first level's file. It moves the linked files' records.
  bool bLitValeurNiveau(int index, CXValeur& value) const;
  int nCompareValeursNiveau(int index, const CXValeur& left, const CXValeur& right, bool ascending) const;
  // Dates first, then the longer, then by description, then the older. A missing dimension comes last.
  static int nCompareDimensions(const CDimensionTCD* left, const CDimensionTCD* right);

  // A level of the user's periods goes just before the element's date part. Refused for a day, which nothing precedes.
  Ref<CElementAxeTCD> piInsereNiveauProcedure(const CElementAxeTCD& element, IRegroupementDates* grouping);
  // An item level stays as long as it has date parts.
  void SupprimeNiveau(const CElementAxeTCD& element);
  // Gives a date dimension loaded from the first version of the block the week level that it lacks.
  void AjouteSemaineVersion1();

  void Ecrit(CXBufferBinaire& buffer) const;
  // For a new dimension. The levels read are not bound.
  bool bLit(CXBufferBinaire& buffer);

 private:
  friend class CElementAxeTCD;  // It enters and leaves elements_.

  bool ParsePiece(std::u16string_view piece, CXError* error);
  bool BindLevel(int index, BindMode mode, CXError* error);
  CNiveauDateTCD& InsertDatePart(int index, DatePart part);
  std::optional<DatePart> DatePartAt(int index) const;

  CXTexte description_;
  std::vector<std::unique_ptr<CNiveauTCD>> levels_;
  std::vector<CElementAxeTCD*> elements_;
  IContexteNXDB* database_ = nullptr;
  uint32_t loaded_version_ = 0;
  const uint64_t creation_number_;
};

}  // namespace kz
