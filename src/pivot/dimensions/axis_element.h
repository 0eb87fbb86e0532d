#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "pivot/dimensions/dimension.h"
#include "pivot/dimensions/display_state.h"

namespace kz {

using ElementList = std::vector<Ref<CElementAxeTCD>>;
using ElementSpan = std::span<const Ref<CElementAxeTCD>>;

// What makes two elements equal.
enum class ElementMatch {
  kSameLevel = 0,     // Equal levels of dimensions with one description.
  kAnyDimension = 1,  // Equal levels.
  kSameDateItem = 4,  // As kSameLevel, but all the parts of one date item are equal.
};

// The paths of the display state and of the filter have one position for each element of the calculation, in the
// calculation's order. The operations that take a path take that list too.
class CElementAxeTCD final : public IElementAxeTCD, private ProcedureOwner {
 public:
  // Detached when the dimension has no such level.
  CElementAxeTCD(CDimensionTCD* dimension, int level_index);
  ~CElementAxeTCD() override;

  const char16_t* pszGetNomDimension() const override;
  void GetValeurCourante(CXValeur& value) const override;
  const char16_t* pszGetTexte() const override { return text_.c_str(); }
  void SetTexte(TextView text) override { text_.Affecte(text); }
  Ref<IDimensionTCD> pclGetDimension() const override { return dimension_; }
  bool bValeursEgales(const CXValeur& left, const CXValeur& right) const override;
  int nCompareValeursOrdre(const CXValeur& left, const CXValeur& right, SortMode mode) const override;
  CElementAxeTCD* pclGetElement() override { return this; }
  bool bAUnNiveauSuivant() const override;
  bool bEstNiveauSuivantDe(IElementAxeTCD& other) const override;
  const char16_t* pszGetFichier() const override { return ItemText(&CNiveauRubriqueTCD::file); }
  void SetFichier(TextView file) override;
  void SetRubriqueLien(TextView item) override;
  void SetRubrique(TextView item) override;
  DatePart nGetPartieDate() const override;
  const char16_t* pszGetRubriqueAffichee() const override { return ItemText(&CNiveauRubriqueTCD::display_item); }
  void SetRubriqueAffichee(TextView item) override;
  bool bCalculeValeur(ParameterSource* row, CXValeur& value, CXError* error) override;
  void GetLibelleValeur(const CXValeur& value, IContexteLibelles* context, CXChaine& caption) override;
  const char16_t* pszGetRubrique() const override { return ItemText(&CNiveauRubriqueTCD::item); }
  const char16_t* pszGetRubriqueLien() const override { return ItemText(&CNiveauRubriqueTCD::link_item); }
  const char16_t* pszGetRubriqueCle() const override { return ItemText(&CNiveauRubriqueTCD::key_item); }
  const char16_t* pszGetMasque() const override;
  void SetMasque(TextView mask) override;
  bool bEgal(IElementAxeTCD& other) const override { return bEgalElements(*other.pclGetElement()); }
  void GetBorne(CXValeur& value, Bound bound) const override;
  bool bGetBorneTexte(CXValeur& value, Bound bound) const override;
  void SetProcedureSelection(TextView name) override;
  const char16_t* pszGetProcedureSelection() const override;
  void CopieParametresNiveau(IElementAxeTCD& other) override;
  void SetRubriqueCle(TextView item) override;
  CParamProcTCD* pclGetProcedureSelection() const override;
  CParamProcTCD* pclGetProcedureValeur() const override;
  bool bCroissant() const override;
  void SetCroissant(bool ascending) override;
  JoinOption nGetOptionJointure() const override;
  void SetOptionJointure(JoinOption option) override;
  CParamProcTCD* pclGetProcedureAffichage() const override;
  bool bGetValeurEtat(CXValeur* value) const override;
  bool bAMarques() const override { return state_.HasMarks(); }
  void OublieMarques() override { state_.OublieMarques(); }
  bool bAFiltre() const override { return !filter_.empty() || day_filter_; }
  void VideFiltre() override { filter_.Vide(); }
  int32_t nGetOptionCompletion() const override;
  void SetOptionCompletion(int32_t option) override;
  Ref<IElementAxeTCD> piClone() const override;
  void CleDeValeur(IElementAxeTCD& target, TextView key, CXValeur& value) const override;
  bool bEstPartieDate() const override { return bEstNiveauPartieDate(); }
  void SupprimeEtat() override { state_ = {}; }

  // Null, or -1, when detached.
  CDimensionTCD* Dimension() const { return dimension_.get(); }
  int LevelIndex() const { return level_index_; }
  CNiveauTCD* Level() const { return dimension_ ? dimension_->Level(level_index_) : nullptr; }
  CNiveauRubriqueTCD* ItemLevel() const { return dimension_ ? &Level()->ItemLevel() : nullptr; }
  int nGetIndexRubrique() const;
  // Moves to the same level of another dimension; nothing happens when that has another kind of level there.
  void RemplaceDimension(CDimensionTCD& dimension);
  void Detache();

  bool bEgalElements(const CElementAxeTCD& other, ElementMatch match = ElementMatch::kSameLevel) const;
  const char16_t* pszGetFichierNiveau() const { return pszGetFichier(); }
  // The name that the item level is bound by.
  const char16_t* pszGetRubriqueNiveau() const;
  bool bEstNiveauPartieDate() const { return dimension_ && dimension_->bNEstPasRubrique(level_index_); }
  bool bEstDate() const { return dimension_ && dimension_->bEstDate(level_index_); }
  bool bEstJour() const { return dimension_ && dimension_->bEstJour(level_index_); }
  bool bComparaisonHote() const { return dimension_ && dimension_->bComparaisonParHote(level_index_); }
  // The direction that nCompareValeursOrdre takes.
  bool IsAscending(SortMode mode) const;
  // A new element on the level before this one, when `held` has its equal.
  Ref<CElementAxeTCD> pclCreeParent(ElementSpan held) const;

  // The database.
  bool bRelieNiveaux(IContexteNXDB* database, BindMode mode, CXError* error);
  // The bound description of the item, or null.
  IDescriptionRubrique* pclGetDescriptionLien() const;
  bool IsKey() const { return dimension_ && dimension_->bGetOptionDescriptionNiveau(level_index_); }
  std::optional<LevelLink> bGetJointure() const;
  bool bEstPremierNiveau() const { return level_index_ == 0; }
  // An item at either end of its dimension, or a date part of the first item.
  bool bEstNiveauExtreme() const;
  bool bJointureExterne() const;
  // Whether a deeper level needs an outer join.
  bool bSousNiveauxJoints() const;
  bool bABornesSousNiveau() const { return level_index_ > 0 && HasBounds(); }
  bool bARestriction() const { return HasBounds() || bAProcedureSelection(); }

  // Procedures. bPrepareProcedures binds those of value and selection.
  bool bPrepareProcedures(IChercheurProcedures* finder, CXError* error);
  bool BindDisplayProcedure(IChercheurProcedures* finder, CXError* error);
  bool bAProcedureSelection() const;
  bool bAppelleProcedureSelection(ParameterSource& row, bool& selected, CXError* error) const;
  // Replaces the value by the value procedure's result for the row.
  bool bAppelleProcedureValeur(ParameterSource& row, CXValeur& value, CXError* error) const;
  // The display procedure's result for the value, with no row.
  bool bAppelleProcedureAffichage(const CXValeur& value, CXValeur& result, CXError* error) const;

  // The display state. bAEtat does not count the marks.
  const CEtatAffichageTCD& State() const { return state_; }
  // Visits the collapsed paths with true, then the explicitly expanded ones with false.
  void ParcourtEtat(const std::function<void(const CTupleValeursTCD& path, bool collapsed)>& visit) const;
  bool bAEtat() const { return !state_.bEstVide(); }
  bool bEstReduit(const CTupleValeursTCD& path, ElementSpan list) const;
  bool bEstMarque(const CTupleValeursTCD& path, ElementSpan list) const;
  // Whether `value`, which may be null, is the chosen value.
  bool bEstValeur(const CXValeur* value) const;
  bool bDeveloppe(const CTupleValeursTCD& path, ElementSpan list);
  // `state_empty` tells whether the display state holds nothing afterwards, as when the path was only expanded.
  bool bReduit(const CTupleValeursTCD& path, ElementSpan list, bool& state_empty);
  void bMarque(const CTupleValeursTCD& path, ElementSpan list);
  void FixeValeurEtat(const CXValeur& value) { state_.FixeValeur(value); }

  // Filters. Both tests answer true for a row that is to be left out; `position` is this element's in the list.
  void AjouteFiltre(const CTupleValeursTCD& path, ElementSpan list);
  void SetDayFilter(IFiltreElements* filter) { day_filter_ = filter; }
  bool HasDayFilter() const { return day_filter_ != nullptr; }
  bool bFiltre(const CTupleValeursTCD& row, ElementSpan list, int position) const;
  bool bFiltreJour(const CXValeur& value) const;

  // Set while the engine that holds the element calculates or refreshes.
  void SetInCalculation(bool in_calculation) { in_calculation_ = in_calculation; }
  bool InCalculation() const { return in_calculation_; }

  // Rewrites every path for another list, whose element i was at origins[i], or nowhere for -1.
  void RearrangePaths(std::span<const int> origins, ElementSpan new_list);

  // Periods. The first day of a key is "YYYYMMDD".
  std::u16string TexteDebutPeriode(TextView key) const;
  // False when the date would leave the calendar.
  bool bAvancePeriode(CXDateHeure& date) const;

  void EcritTexte(CXBufferBinaire& buffer) const;
  bool bLitTexte(CXBufferBinaire& buffer);

 private:
  friend class CDimensionTCD;  // It shifts level_index_.

  std::u16string_view OwnFile(std::u16string_view) const override { return pszGetFichierNiveau(); }
  std::u16string_view OwnItem() const override { return pszGetRubriqueNiveau(); }
  CElementAxeTCD* AsElement() override { return this; }

  void Attach(CDimensionTCD& dimension, int level_index);
  const char16_t* ItemText(CXTexte CNiveauRubriqueTCD::*text) const;
  void SetItemText(CXTexte CNiveauRubriqueTCD::*text, TextView value);
  bool HasBounds() const;

  Ref<CDimensionTCD> dimension_;
  int level_index_ = -1;
  CXTexte text_;
  CEtatAffichageTCD state_;
  CEnsembleTuplesTCD filter_;
  void VideLibelles() { captions_.clear(); }

  IFiltreElements* day_filter_ = nullptr;
  bool in_calculation_ = false;
  std::unordered_map<std::u16string, std::u16string> captions_;  // By the text of the value.
};

}  // namespace kz
