// The element and the values of its level: keys, captions, procedures, periods, filters and display state.

#include <utility>

#include "foundation/time/digit_text.h"
#include "pivot/dimensions/axis_element.h"
#include "pivot/dimensions/element_list.h"

namespace kz {
namespace {

// No text of a value holds a zero, so this one can stand for the null in the caption cache.
constexpr std::u16string_view kNullKey{u"\0", 1};

// Added as days, so a step of a week crosses the ends of months and years without any case of its
// own.
constexpr int kDaysInWeek = 7;
constexpr int kMiddleOfMonth = 15;

// Meant for the first days of half-months: 1 March moves to 16 March, and 16 March to 1 April. The
// month is added before the day is set, so the second step lands on the first of the new month.
bool AdvanceHalfMonth(CXDateHeure& date) {
  if (date.Day() < kMiddleOfMonth) return date.bFixeJour(kMiddleOfMonth + 1);
  return date.bAjouteMois(1) && date.bFixeJour(1);
}

}  // namespace

// Has no way to report a failure: without a dimension, or when the level's record cannot be
// reached, the value becomes an empty text.
void CElementAxeTCD::GetValeurCourante(CXValeur& value) const {
  if (!dimension_ || !dimension_->bLitValeurNiveau(level_index_, value)) value.SetTexte(u"");
}

// The value comes in raw and leaves as the level's key. A null row skips the procedure, so the
// value is then only turned into its key. Without a level the result is false and the error is
// left as it was.
bool CElementAxeTCD::bCalculeValeur(ParameterSource* row, CXValeur& value, CXError* error) {
  CNiveauTCD* level = Level();
  if (!level) return false;
  // The item's value procedure works on the item's value, which a date part then turns into its own key.
  if (row && level->vpclGetParamProcA()->IsNamed() && !bAppelleProcedureValeur(*row, value, error)) return false;
  // On a date part this replaces the date by its period: for quarters, 20240315 becomes 2024T1.
  level->vCalculeCle(value);
  return true;
}

// Captions are cached by the text of the value. A hit looks at neither the procedure nor the mask,
// so a change to either of them shows only once captions_ has been cleared.
void CElementAxeTCD::GetLibelleValeur(const CXValeur& value, IContexteLibelles* context, CXChaine& caption) {
  if (!dimension_) return;
  // A null gets a key of its own, so its caption is not mixed up with that of an empty text.
  std::u16string key = value.IsNull() ? std::u16string(kNullKey) : TextOf(value);
  if (const auto cached = captions_.find(key); cached != captions_.end()) {
    caption.Affecte(cached->second);
    return;
  }

  caption.Vide();
  if (pclGetProcedureAffichage()->IsNamed()) {
    CXValeur result;
    CXError dropped;
    // Leaves before the caption is cached, so a procedure that failed or gave nothing is called
    // again next time. Until then the caption is empty.
    if (!bAppelleProcedureAffichage(value, result, &dropped) || result.IsEmpty()) return;
    caption.Affecte(TextOf(result));
  } else {
    Level()->vCalculeLibelle(value, context, caption);
  }
  captions_.emplace(std::move(key), caption.view());
}

// Uses the level unchecked: the caller must have made sure that there is one, as bCalculeValeur
// does.
bool CElementAxeTCD::bAppelleProcedureValeur(ParameterSource& row, CXValeur& value, CXError* error) const {
  return Level()->vpclGetParamProcA()->ComputeValue(row, value, error);
}

// Unlike the value procedure it gets no row: the value is passed as its single argument.
bool CElementAxeTCD::bAppelleProcedureAffichage(const CXValeur& value, CXValeur& result, CXError* error) const {
  return pclGetProcedureAffichage()->bAppelleProcedure(nullptr, result, error, {&value, 1});
}

CParamProcTCD* CElementAxeTCD::pclGetProcedureValeur() const {
  return dimension_ ? Level()->vpclGetParamProcA() : nullptr;
}

CParamProcTCD* CElementAxeTCD::pclGetProcedureSelection() const {
  return dimension_ ? Level()->vpclGetParamProcB() : nullptr;
}

CParamProcTCD* CElementAxeTCD::pclGetProcedureAffichage() const {
  return dimension_ ? Level()->vpclGetParamProc() : nullptr;
}

const char16_t* CElementAxeTCD::pszGetProcedureSelection() const {
  return dimension_ ? pclGetProcedureSelection()->pszGetNom() : u"";
}

// Parameters that are already there are kept when the name changes. A procedure without any gets
// the item of the level: for file ORDERS and item DATE, the text ORDERS.DATE.
void CElementAxeTCD::SetProcedureSelection(TextView name) {
  CParamProcTCD* procedure = pclGetProcedureSelection();
  if (!procedure) return;
  procedure->SetNom(name);
  if (procedure->nGetNbParametres() == 0) {
    procedure->piAjouteParametre()->bSetTexte(Format(u"%s.%s", pszGetFichierNiveau(), pszGetRubriqueNiveau()));
  }
}

// Leaves out the display procedure, which BindDisplayProcedure binds on its own. An element
// without a dimension has nothing to bind and succeeds.
bool CElementAxeTCD::bPrepareProcedures(IChercheurProcedures* finder, CXError* error) {
  return !dimension_ || (pclGetProcedureValeur()->bLieProcedure(finder, this, error) &&
                         pclGetProcedureSelection()->bLieProcedure(finder, this, error));
}

bool CElementAxeTCD::BindDisplayProcedure(IChercheurProcedures* finder, CXError* error) {
  return !dimension_ || pclGetProcedureAffichage()->bLieProcedure(finder, this, error);
}

bool CElementAxeTCD::bAProcedureSelection() const { return dimension_ && pclGetProcedureSelection()->IsNamed(); }

// The flag is written only on success, so the caller must not read it after false. An empty result
// is an error and not a refusal. Numbers are taken as well as booleans: 0 refuses the row and 2
// selects it.
bool CElementAxeTCD::bAppelleProcedureSelection(ParameterSource& row, bool& selected, CXError* error) const {
  const CParamProcTCD* procedure = pclGetProcedureSelection();
  CXValeur result;
  if (!procedure || !procedure->bAppelleProcedure(&row, result, error)) return false;
  if (result.IsEmpty()) return RaiseError(error, ErrorId::kSelectionGaveNoValue, procedure->pszGetNom());
  if (result.type() != ValueType::kBoolean && !result.bEstNumerique()) {
    return RaiseError(error, ErrorId::kSelectionNotBoolean, procedure->pszGetNom(), TextOf(result));
  }
  selected = result.nEnEntier() != 0;
  return true;
}

// A date part works the day out from its key: 2024T2 gives 20240401. Other levels have the date
// itself at the head of the key, which is cut after the day.
std::u16string CElementAxeTCD::TexteDebutPeriode(TextView key) const {
  if (!dimension_) return {};
  const CNiveauDateTCD* part = Level()->vpclGetNiveauDate();
  return part ? part->FirstDayOf(key) : std::u16string(key.substr(0, digit_text::kDateLength));
}

// Goes by way of the first day of the period, so a target with finer periods gets the first of
// them: the quarter 2024T2 becomes 202404 for months, and 2024 for years. If the target has no
// level, the value stays the text of that day.
void CElementAxeTCD::CleDeValeur(IElementAxeTCD& target, TextView key, CXValeur& value) const {
  value.SetTexte110(TexteDebutPeriode(key));
  if (const CNiveauTCD* level = target.pclGetElement()->Level()) level->vCalculeCle(value);
}

bool CElementAxeTCD::bAvancePeriode(CXDateHeure& date) const {
  switch (nGetPartieDate()) {
    case DatePart::kYear: return date.bAjouteAnnees(1);
    case DatePart::kSemester: return date.bAjouteMois(6);
    case DatePart::kQuarter: return date.bAjouteMois(3);
    case DatePart::kMonth: return date.bAjouteMois(1);
    case DatePart::kHalfMonth: return AdvanceHalfMonth(date);
    case DatePart::kWeek: return date.bAjouteJours(kDaysInWeek);
    // Also covers the levels that are no date part.
    default: return date.bAjouteJours(1);
  }
}

// A null pointer is allowed and only asks whether there is a value, as bEstValeur does.
bool CElementAxeTCD::bGetValeurEtat(CXValeur* value) const {
  if (state_.Value().IsEmpty()) return false;
  if (value) *value = state_.Value();
  return true;
}

bool CElementAxeTCD::bEstValeur(const CXValeur* value) const {
  return value && bGetValeurEtat(nullptr) && nCompareValeursOrdre(state_.Value(), *value, SortMode::kTree) == 0;
}

// The flag passed to the visitor is true for a collapsed path and false for an expanded one.
void CElementAxeTCD::ParcourtEtat(const std::function<void(const CTupleValeursTCD&, bool)>& visit) const {
  for (const CTupleValeursTCD& path : state_.Collapsed().Paths()) visit(path, true);
  for (const CTupleValeursTCD& path : state_.Expanded().Paths()) visit(path, false);
}

// The list supplies the order by which paths are compared, here and in the methods below. When the
// list changes, RearrangePaths must bring the stored paths into the new order.
bool CElementAxeTCD::bEstReduit(const CTupleValeursTCD& path, ElementSpan list) const {
  return !state_.bEstDeveloppe(path, CContexteTriTuples(list));
}

bool CElementAxeTCD::bEstMarque(const CTupleValeursTCD& path, ElementSpan list) const {
  return state_.bEstMarque(path, CContexteTriTuples(list));
}

bool CElementAxeTCD::bDeveloppe(const CTupleValeursTCD& path, ElementSpan list) {
  return state_.bDeveloppe(path, CContexteTriTuples(list));
}

// The emptiness is read after the change, and is reported even when nothing changed.
bool CElementAxeTCD::bReduit(const CTupleValeursTCD& path, ElementSpan list, bool& state_empty) {
  state_empty = false;
  const bool changed = state_.bReduit(path, CContexteTriTuples(list));
  state_empty = state_.bEstVide();
  return changed;
}

void CElementAxeTCD::bMarque(const CTupleValeursTCD& path, ElementSpan list) {
  state_.bMarque(path, CContexteTriTuples(list));
}

void CElementAxeTCD::AjouteFiltre(const CTupleValeursTCD& path, ElementSpan list) {
  filter_.Insere(path, CContexteTriTuples(list));
}

// True when a filter catches the row: the day filter does not accept its value at the position, or
// its path was found among those given to AjouteFiltre. A row without a value there is tested by
// its path alone.
bool CElementAxeTCD::bFiltre(const CTupleValeursTCD& row, ElementSpan list, int position) const {
  return (row[position] && bFiltreJour(*row[position])) || filter_.bCherche(row, CContexteTriTuples(list));
}

// Works on a copy, since the conversion changes the value. What cannot be converted to a date is
// not caught by this filter.
bool CElementAxeTCD::bFiltreJour(const CXValeur& value) const {
  if (!day_filter_) return false;
  CXValeur date = value;
  return !IsValueFailure(date.nConvertit(ValueType::kDateTime)) &&
         !day_filter_->Accepts(date.payload().As<CXDateHeure>());
}

// State and filter are rearranged with the same origins and order, since both hold paths over the
// same list.
void CElementAxeTCD::RearrangePaths(std::span<const int> origins, ElementSpan new_list) {
  const CContexteTriTuples order(new_list);
  state_.Rearrange(origins, order);
  filter_.Rearrange(origins, order);
}

}  // namespace kz
