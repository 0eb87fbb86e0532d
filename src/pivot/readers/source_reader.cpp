/*
 * Feeds a calculation from the elements of a variable that the setup's source context finds by
 * name. vbLie binds one column for each cube element and measure, trying its expression on the
 * source's first element. vbPremiereLigne then walks the whole source, calls the bound columns on
 * each element, applies the selections and keeps the rows as one sorted batch. During that walk
 * current_ points to the element being read, which is how parameters asked for by calculations and
 * selections find their value.
 */
#include "pivot/readers/source_reader.h"

#include <algorithm>

#include "pivot/database/files.h"

namespace kz {
namespace {

// Walks an indexed collection from its first element.
class IndexCursor final : public ICurseurSource {
 public:
  explicit IndexCursor(Ref<ICollectionSource> collection) : collection_(std::move(collection)) {}

  CursorAnswer First(Ref<Counted>& element, const CXBlocParametres& call, CXError* error) override {
    index_ = 0;
    return At(element, call, error);
  }
  CursorAnswer Next(Ref<Counted>& element, const CXBlocParametres& call, CXError* error) override {
    // -1 stands for both "not started" and "ended", so Next after the end stays at the end instead
    // of starting again from 0.
    if (index_ != -1) ++index_;
    return At(element, call, error);
  }

 private:
  CursorAnswer At(Ref<Counted>& element, const CXBlocParametres& call, CXError* error) {
    // The count is asked again at each step, so a collection that changes size during the walk is
    // not read past its present end.
    if (index_ < 0 || index_ >= collection_->Count(call, error)) {
      index_ = -1;
      return CursorAnswer::kEnd;
    }
    element = collection_->ElementAt(index_, call, error);
    // An absent element leaves index_ in place, unlike the end, so a further Next would try the
    // following index.
    return element ? CursorAnswer::kElement : CursorAnswer::kAbsent;
  }

  Ref<ICollectionSource> collection_;
  int32_t index_ = -1;
};

// An item text ":VARIABLE.MEMBER" names the member of each element.
std::u16string_view ExpressionOf(std::u16string_view text) {
  // Only the first point cuts: ":CLIENT.ADDRESS.CITY" gives "ADDRESS.CITY", while "NAME" and
  // ":CLIENT" stay whole.
  const size_t point = text.find(u'.');
  return text.starts_with(u':') && point != std::u16string_view::npos ? text.substr(point + 1) : text;
}

}  // namespace

// A VM source has one leading character that is not part of the variable's name.
CLecteurTableFaitSource::CLecteurTableFaitSource(const CubeSetup& setup)
    : setup_(setup), source_name_(setup.source.view().substr(IsVmSource(setup.source) ? 1 : 0)) {}

CXBlocParametres CLecteurTableFaitSource::CallBlock() const {
  return CXBlocParametres(setup_.source_context ? setup_.source_context->Vm() : nullptr);
}

// The first kind of access that the source offers wins. Indexed collections come last and are
// wrapped in an IndexCursor, so that callers see one interface; null means that the source cannot
// be walked.
Ref<ICurseurSource> CLecteurTableFaitSource::CursorOf(IObjetSource& source) const {
  if (auto cursor = source.Cursor()) return cursor;
  if (auto cursor = source.Enumerator()) return cursor;
  if (auto cursor = source.SecondEnumerator()) return cursor;
  if (auto collection = source.Collection()) return MakeRef<IndexCursor>(std::move(collection));
  if (auto collection = source.SecondCollection()) return MakeRef<IndexCursor>(std::move(collection));
  return nullptr;
}

bool CLecteurTableFaitSource::vbPrepareElements(ElementList& elements, DrivingMode, CXError&) {
  SortElements(elements, nullptr);
  // The search follows the sort, so the driving element is the first day level in the tree's
  // order. Having none is accepted here and leaves driving_ null.
  const auto day =
      std::ranges::find_if(elements, [](const auto& one) { return one->nGetPartieDate() == DatePart::kDay; });
  driving_ = day == elements.end() ? nullptr : day->get();
  return true;
}

bool CLecteurTableFaitSource::AddColumn(std::u16string_view expression, CXError& error) {
  // A column is added even when there is nothing to bind, because FillRow uses a column's index as
  // the index in the row.
  const auto& column = columns_.emplace_back(MakeRef<Column>(setup_.value_context));
  if (expression.empty()) return true;
  if (!source_) return false;
  const Ref<ICurseurSource> cursor = CursorOf(*source_);
  Ref<Counted> first;
  // Binding needs a real element to try the expression on, so a source that gives no first element
  // fails here.
  if (!cursor || cursor->First(first, CallBlock(), &error) != CursorAnswer::kElement) return false;
  if (!column->nAppelAvecCookie(first.get(), source_name_, expression, &error)) {
    error.InsereLigneDebut(expression);
    return false;
  }
  column->bound = true;
  return true;
}

bool CLecteurTableFaitSource::vbLie(ElementSpan elements, MeasureSpan measures, CXError& error) {
  BindLists(elements, measures);
  source_ = setup_.source_context ? setup_.source_context->FindVariable(source_name_) : nullptr;
  if (!source_) return RaiseError(&error, ErrorId::kUnknownSourceVariable, source_name_);
  columns_.clear();
  for (const auto& element : elements) {
    if (!AddColumn(ExpressionOf(element->pszGetRubriqueAffichee()), error)) return false;
  }
  for (const auto& measure : measures) {
    // A count of rows reads nothing, whatever the measure is called.
    const std::u16string_view expression = measure->bCompteLignes() ? u"" : ExpressionOf(measure->pszGetNom());
    // With neither an expression nor a named source block, nothing could fill the slot of such a
    // measure.
    if (expression.empty() && measure->pclAgregation()->bPasComptage() && !measure->pclBlocSource()->IsNamed()) {
      return RaiseError(&error, ErrorId::kMeasureWithoutExpression, measure->pszGetLibelle());
    }
    if (!AddColumn(expression, error)) return false;
  }
  return true;
}

bool CLecteurTableFaitSource::vbLieDepuis(const CXValeur& start, ElementSpan elements, MeasureSpan measures,
                                          CXError& error) {
  if (!vbLie(elements, measures, error)) return false;
  // A start value makes vbPremiereLigne drop the rows that lie before it; while start_ is null
  // none is dropped for that reason.
  start_ = &start;
  return true;
}

bool CLecteurTableFaitSource::vbOuvre(CXError& error) {
  if (!setup_.source_context) return false;
  // Opening looks nothing up: it relies on the variable that vbLie found.
  return source_ || RaiseError(&error, ErrorId::kUnknownSourceVariable, source_name_);
}

// Fills a row in three passes whose order matters: the bound columns write the raw values, then
// elements and measures work on their own slots. With 2 elements and 3 measures, columns 0 and 1
// are keys and 2 to 4 are measures.
bool CLecteurTableFaitSource::FillRow(Counted& element, std::span<CXValeur> row, CXError& error) {
  for (size_t index = 0; index < columns_.size(); ++index) {
    if (columns_[index]->bound && !columns_[index]->nAppelSansCookie(&element, row[index], &error)) return false;
  }
  for (size_t index = 0; index < elements_.size(); ++index) {
    if (!elements_[index]->bCalculeValeur(this, row[index], &error)) return false;
  }
  for (size_t index = 0; index < measures_.size(); ++index) {
    const CMesureTCD& measure = *measures_[index];
    // A measure that counts rows has no bound column either, so its slot is not written here.
    if (!measure.bCompteLignes() && !measure.bValeurSource(*this, row[elements_.size() + index], &error)) {
      return false;
    }
  }
  return true;
}

// Stops at the first element that refuses. A refusal is a true return with `selected` false; a
// false return is a failure.
bool CLecteurTableFaitSource::Selected(bool& selected, CXError& error) {
  selected = true;
  for (const auto& element : elements_) {
    if (!selected) break;
    if (element->bAProcedureSelection() && !element->bAppelleProcedureSelection(*this, selected, &error)) return false;
  }
  return true;
}

bool CLecteurTableFaitSource::vbPremiereLigne(CXError& error, ProgressState&) {
  rows_.Vide();
  // The variable is looked up afresh for the walk, and if it is gone the method returns false
  // without raising an error.
  const Ref<IObjetSource> source = setup_.source_context ? setup_.source_context->FindVariable(source_name_) : nullptr;
  if (!source) return false;
  const Ref<ICurseurSource> cursor = CursorOf(*source);
  if (!cursor) return RaiseError(&error, ErrorId::kSourceNotEnumerable, source_name_);

  const CXBlocParametres call = CallBlock();
  const int date_level = DateGroupEnd(elements_);
  Ref<Counted> element;
  for (CursorAnswer answer = cursor->First(element, call, &error); answer == CursorAnswer::kElement;
       answer = cursor->Next(element, call, &error)) {
    current_ = element.get();
    const std::span<CXValeur> row = rows_.DraftRow();
    bool selected = false;
    const bool filled = FillRow(*element, row, error) && Selected(selected, error);
    // Cleared before any return, so that a later parameter request is refused instead of reaching
    // an element that may have been released.
    current_ = nullptr;
    if (!filled) return false;
    // A refresh takes again only what lies from its start on.
    const bool before_start =
        start_ && elements_[date_level]->nCompareValeursOrdre(row[date_level], *start_, SortMode::kTree) < 0;
    if (selected && !before_start) rows_.nInsereTrie();
    element = nullptr;
  }
  // The loop ends on any answer other than kElement, so a raised error is what separates a failed
  // walk from a finished one.
  if (error.IsRaised()) return false;
  return StartBatch();
}

bool CLecteurTableFaitSource::vbGetValeurRubrique(TextView, TextView, CXValeur&, CXError& error) {
  // vbLie reserves no extra slots in the rows, so there is no filter item to give back.
  return RaiseError(&error, ErrorId::kResultTreeInconsistent);
}

bool CLecteurTableFaitSource::vbGetValParamFoncQM(const CParametreProcTCD& parameter, CXValeur& value, CXError* error) {
  // Outside the walk in vbPremiereLigne there is no element to read from.
  if (!current_ || !setup_.value_context) return RaiseError(error, ErrorId::kResultTreeInconsistent);
  // Unlike the columns of vbLie, this one is bound anew at each call, against the current element,
  // and then read from that same element.
  const auto column = MakeRef<Column>(setup_.value_context);
  return column->nAppelAvecCookie(current_, source_name_, ExpressionOf(parameter.Item()), error) &&
         column->nAppelSansCookie(current_, value, error);
}

}  // namespace kz
