/*
 * Keeps the setup of a pivot table and its latest result, and runs the calculations that replace
 * that result. Each run marks the axis elements, fills a new result from the setup and installs it
 * only on success, so a failed run leaves the previous result readable. Cell values come from the
 * result, while measure indexes refer to the setup. Changes of definition are handled by comparing
 * the reading orders before and after.
 */
#include "pivot/engine/engine.h"

#include <algorithm>
#include <new>

#include "foundation/text/editing.h"
#include "pivot/position/position.h"

namespace kz {

bool CMoteurTCD::bAttacheHote(IContexteNXDB* database, IContexteSourceVM* source_context) {
  setup_.database = database;
  setup_.source_context = source_context;
  return true;
}

void CMoteurTCD::SetRubriquesFiltre(TextView items) {
  setup_.filter_items.clear();
  text_editing::ForEachField(items, u"\r\n", [&](std::u16string_view line, bool) {
    if (line.empty()) return false;
    // "A.B" gives the pair A and B; a part that is missing becomes an empty text.
    const auto field = [&](int index) { return text_editing::Field(line, index, u".").value_or(u""); };
    setup_.filter_items.push_back({field(0), field(1)});
    return true;
  });
}

void CMoteurTCD::SetFiltreElements(IFiltreElements* filter) {
  setup_.element_filter = filter;
  // Only removing the filter touches the elements: the day filters they hold are cleared along
  // with it.
  if (filter) return;
  for (const auto& element : setup_.elements) element->SetDayFilter(nullptr);
}

bool CMoteurTCD::bLieProcedures(IChercheurProcedures* finder, CXError* error) {
  // Stops at the first failure, leaving later elements and measures unprepared. Measures are bound
  // only when every element has succeeded.
  return std::ranges::all_of(setup_.elements,
                             [&](const auto& one) { return one->bPrepareProcedures(finder, error); }) &&
         std::ranges::all_of(setup_.measures, [&](const auto& one) { return one->bLieProcedures(finder, error); });
}

// Marks every axis element as in calculation for as long as it lives, whatever way the run ends.
class CMoteurTCD::CalculationMark {
 public:
  explicit CalculationMark(const ElementList& elements) : elements_(elements) { Set(true); }
  ~CalculationMark() { Set(false); }
  CalculationMark(const CalculationMark&) = delete;
  CalculationMark& operator=(const CalculationMark&) = delete;

 private:
  void Set(bool in_calculation) const {
    for (const auto& element : elements_) element->SetInCalculation(in_calculation);
  }
  // A copy of the list, so that the mark is taken off the very elements it was put on, even if the
  // setup's list changes during the run.
  const ElementList elements_;
};

// A run tells the end of the data from a failure by its error, so it gets a fresh one whatever the caller gave.
template <class Fill>
bool CMoteurTCD::ReplaceResult(CXError* error, Fill fill) {
  CXError failure;
  try {
    auto result = MakeRef<CContexteCalculTCD>();
    if (fill(*result, failure)) {
      // Reached only when the fill succeeds. On a failure or a lack of memory the former result
      // stays in place.
      result_ = std::move(result);
      return true;
    }
  } catch (const std::bad_alloc&) {
    failure.SetErreur(ErrorId::kPivotOutOfMemory);
  }
  // The caller's error is written only on failure, and is then replaced as a whole.
  if (error) *error = failure;
  return false;
}

bool CMoteurTCD::bCalcule(CXError* error) {
  const CalculationMark mark(setup_.elements);
  return ReplaceResult(error, [&](CContexteCalculTCD& result, CXError& failure) {
    return result.bCalcule(setup_, choose_reader_, failure);
  });
}

bool CMoteurTCD::bRecalculeDepuis(const CXValeur* start, CXError* error) {
  // Holds the old result for the whole run, because the new one is computed from it and then takes
  // its place in `result_`.
  const Ref<CContexteCalculTCD> previous = result_;
  if (!previous || previous->bArbreVide()) return RaiseError(error, ErrorId::kNotCalculated);
  const CalculationMark mark(setup_.elements);
  return ReplaceResult(error, [&](CContexteCalculTCD& result, CXError& failure) {
    return result.bRecalculeDepuis(*previous, start ? *start : previous->ValeurDepartDefaut(), setup_, choose_reader_,
                                   failure);
  });
}

void CMoteurTCD::EnumereRequetes(IRecepteurTextes& receiver) {
  CContexteCalculTCD::EnumereTextesRequetes(setup_, choose_reader_, receiver);
}

// Answers null without a result, or when the index falls outside the setup's measures.
const CXValeur* CMoteurTCD::pclValeurCellule(const ITcdPosition& position, INomsDimensions& names, int measure) {
  if (!result_ || measure < 0 || measure >= std::ssize(setup_.measures)) return nullptr;
  // A loaded result may hold the measures in another order.
  return result_->pclCalculeValeurCellule(position, names, result_->Measures().IndexOf(*setup_.measures[measure]));
}

Ref<ITcdPosition> CMoteurTCD::piNouvellePosition(INomsDimensions* validator) const {
  return MakeRef<CTcdPosition>(validator);
}

bool CMoteurTCD::bResultatSurBase(CXError* error) const {
  // A missing result is an error, whereas an empty one just answers false.
  if (!result_) return RaiseError(error, ErrorId::kNotCalculated);
  return !result_->bArbreVide() && !bSourceVM();
}

void CMoteurTCD::ReordonneValeurs(IDefinitionTCD& definition) {
  // A temporary engine with the same database, contexts, source and reader choice, so that the two
  // reading orders differ only by the definition.
  CMoteurTCD next({setup_.database, setup_.source_context, setup_.value_context, setup_.source}, choose_reader_);
  next.TakeDefinition(*definition.pclObjet(), BindMode::kStrict);
  // The values are keyed by the levels alone.
  next.setup_.measures.clear();
  const ElementList old_order = PlanReading(setup_, BindMode::kLenient, choose_reader_).elements;
  const ElementList new_order = PlanReading(next.setup_, BindMode::kLenient, choose_reader_).elements;

  std::vector<int> origins;
  // For each new position, the old position of the same level, or -1 when it was not there. Going
  // from A, B to B, C gives 1, -1.
  for (const auto& element : new_order) origins.push_back(IndexOfElement(old_order, *element));
  // The paths belong to the present elements, so these are rearranged, but their sets are sorted
  // by the comparisons of the new order.
  for (const auto& element : setup_.elements) element->RearrangePaths(origins, new_order);
}

Ref<IElementAxeTCD> CMoteurTCD::piAjouteNiveauProcedure(IElementAxeTCD& element, IRegroupementDates* grouping) {
  const CElementAxeTCD& next = *element.pclGetElement();
  // A detached element has no dimension to receive a level, so the answer is null.
  return next.Dimension() ? next.Dimension()->piInsereNiveauProcedure(next, grouping) : nullptr;
}

void CMoteurTCD::SupprimeNiveauProcedure(IElementAxeTCD* element) {
  // A null or detached element is ignored.
  if (CDimensionTCD* dimension = element ? element->pclGetElement()->Dimension() : nullptr) {
    dimension->SupprimeNiveau(*element->pclGetElement());
  }
}

}  // namespace kz
