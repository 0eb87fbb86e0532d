/*
 * Calculates a cube: the elements are bound to the source, a reader delivers its rows, and RowLoop
 * adds each accepted row to a cell of the result tree before the builder makes the totals. A full
 * calculation and a restart from a start value share Prepare and RowLoop; they differ in how the
 * reader is bound and in what the tree holds before the first row. Two further entry points set up
 * a reader without reading rows, to tell the statement text or the driving element.
 */
#include "pivot/result/calculation.h"

#include <algorithm>
#include <utility>

#include "pivot/definition/position_paths.h"
#include "pivot/result/tree_builder.h"

namespace kz {
namespace {

// Checks the source, binds the levels and hands out the day filter.
bool Prepare(const CubeSetup& setup, ElementSpan elements, CXError& error) {
  if (!CheckSourceFile(setup.database, setup.source, &error)) return false;
  for (const auto& element : elements) {
    if (!element->bRelieNiveaux(setup.database, BindMode::kStrict, &error)) return false;
    if (element->bEstJour()) element->SetDayFilter(setup.element_filter);
  }
  // Tested last, so that a source that fails its check is reported rather than the lack of
  // elements.
  return !elements.empty() || RaiseError(&error, ErrorId::kNoAxisElement);
}

// Pours the rows of a bound reader into a tree.
class RowLoop {
 public:
  RowLoop(const CubeSetup& setup, CLecteurTableFait& reader, CXError& error)
      : setup_(setup), reader_(reader), error_(error), progress_(setup.progress, reader) {}

  // A false from the reader means the end of the rows or a failure, and only error_ tells which,
  // so it must come in unraised. Reaching the row limit is no failure: the totals are made over
  // what was read.
  bool Run(TreeBuilder& builder, const MeasureLayout& measures) {
    std::vector<CXValeur> values(measures.nNbCumuls());
    // Lends the reader's value for the current row; the builder copies the keys that it has to
    // keep.
    const auto key_at = [&](int level) -> const CXValeur& { return reader_.vbGetValeurElement(level); };
    for (bool read = reader_.vbPremiereLigne(error_, progress_); SkipRejected(read);
         read = reader_.vbLigneSuivante(error_)) {
      // Only accepted rows are counted. With a limit of 3, the fourth accepted row makes rows_ 4
      // and ends the loop before its figures are added.
      if (++rows_ > 1) {
        if (rows_ > setup_.row_limit) break;
        if (!progress_.Report(rows_, error_)) return false;
      }
      reader_.vbGetValeursMesures(values);
      if (!measures.bCumule(builder.CellOf(key_at), values, &error_)) return false;
    }
    return !error_.IsRaised() && builder._bFermeNoeudsAll(error_);
  }

 private:
  // Whether there is an accepted row, at or after the one just read.
  bool SkipRejected(bool read) {
    for (; read; read = reader_.vbLigneSuivante(error_)) {
      if (reader_.vbAccepteLigne(error_) && PassesRowFilter()) return true;
      // A rejected row and a failure both give false above, and the error tells them apart.
      // Reporting here lets a long run of rejected rows be stopped too.
      if (error_.IsRaised() || !progress_.Report(rows_, error_)) return false;
    }
    return false;
  }

  bool PassesRowFilter() {
    IAppelProcedure* call = setup_.row_filter ? setup_.row_filter->CallObject() : nullptr;
    if (!call) return true;
    // The procedure gets the items as arguments in the order of filter_items, and Accepts is told
    // how many there are.
    for (const auto& [file, item] : setup_.filter_items) {
      CXValeur value;
      if (!reader_.vbGetValeurRubrique(file, item, value, error_) || !PushArgument(*call, value, &error_)) return false;
    }
    return setup_.row_filter->Accepts(static_cast<int>(setup_.filter_items.size()), &error_);
  }

  const CubeSetup& setup_;
  CLecteurTableFait& reader_;
  CXError& error_;
  ProgressState progress_;
  uint64_t rows_ = 0;
};

}  // namespace

CContexteCalculTCD::CContexteCalculTCD(ElementList elements, MeasureLayout measures, ResultTree tree)
    : elements_(std::move(elements)), measures_(std::move(measures)), tree_(std::move(tree)) {}

bool CContexteCalculTCD::bCalcule(const CubeSetup& setup, const ReaderChoice& choose_reader, CXError& error) {
  elements_ = setup.elements;
  measures_ = MeasureLayout(setup.measures);
  return Prepare(setup, elements_, error) && ReadAll(setup, choose_reader, error);
}

bool CContexteCalculTCD::ReadAll(const CubeSetup& setup, const ReaderChoice& choose_reader, CXError& error) {
  const Ref<CLecteurTableFait> reader = choose_reader(setup, elements_);
  if (!reader || !reader->vbPrepareElements(elements_, DrivingMode::kCalculate, error) ||
      !reader->vbLie(elements_, measures_.Measures(), error) || !reader->vbOuvre(error)) {
    return false;
  }
  // Made only now, because vbPrepareElements takes the list by reference and can change it, while
  // the tree fixes its levels from the list as it stands. The builder sizes its path from the
  // tree, so it comes after.
  tree_ = ResultTree(elements_, nNbCumuls());
  TreeBuilder builder(tree_, measures_);
  return RowLoop(setup, *reader, error).Run(builder, measures_);
}

bool CContexteCalculTCD::bRecalculeDepuis(const CContexteCalculTCD& previous, const CXValeur& start,
                                          const CubeSetup& setup, const ReaderChoice& choose_reader, CXError& error) {
  // The order of the previous levels is taken over, since KeepBefore copies cells level by level
  // from that tree.
  elements_ = previous.elements_;
  measures_ = MeasureLayout(previous.measures_.Measures());
  if (!Prepare(setup, elements_, error)) return false;
  const int date_level = DateGroupEnd(elements_);
  if (!elements_[date_level]->bEstDate()) {
    error.SetErreur(ErrorId::kNotADateDimension);
    error.AjouteLigne(elements_[date_level]->pszGetTexte());
    return false;
  }

  tree_ = ResultTree(elements_, nNbCumuls());
  TreeBuilder builder(tree_, measures_);
  // Cells made under other aggregation codes are of no use.
  if (previous.measures_.IsCurrent() && !builder.KeepBefore(previous.tree_, date_level, start, error)) return false;
  // Nothing was kept, because the previous tree was empty, its measures were not current or no key
  // lay before the start. A full read then replaces the tree.
  if (bArbreVide()) return ReadAll(setup, choose_reader, error);

  // There is no vbPrepareElements on this way, as the previous result has settled the order of the
  // levels. With dates 1 to 4 and a start of 3, the cells of 1 and 2 are already in the tree, the
  // rows from 3 on are read, and Run totals both together.
  const Ref<CLecteurTableFait> reader = choose_reader(setup, elements_);
  return reader && reader->vbLieDepuis(start, elements_, measures_.Measures(), error) && reader->vbOuvre(error) &&
         RowLoop(setup, *reader, error).Run(builder, measures_);
}

CXValeur CContexteCalculTCD::ValeurDepartDefaut() const {
  const int date_level = DateGroupEnd(elements_);
  // Follows the last child at each level, so the key found is the last one under the last keys
  // above it, not necessarily the greatest date in the tree.
  int32_t node = tree_.Root();
  for (int level = 0; node != ResultTree::kNone && !tree_.NodeAt(node).children.empty(); ++level) {
    const ResultTree::Entry& last = tree_.NodeAt(node).children.back();
    // Returned before the step down: at the last level a target is a cell, whose index must not be
    // taken for a node's.
    if (level == date_level) return last.key;
    node = last.target;
  }
  return {};
}

const CXValeur* CContexteCalculTCD::pclCalculeValeurCellule(const ITcdPosition& position, INomsDimensions& names,
                                                            int measure) {
  if (measure < 0 || measure >= measures_.size()) return nullptr;
  const auto cell = tree_.pclValeursCellule(PathOfPosition(elements_, position, names));
  if (!cell) return nullptr;
  current_value_ = measures_.FinalValue(measure, *cell);
  return &current_value_;
}

void CContexteCalculTCD::EnumereTextesRequetes(const CubeSetup& setup, const ReaderChoice& choose_reader,
                                               IRecepteurTextes& receiver) {
  CXError dropped;
  ElementList elements = setup.elements;
  const Ref<CLecteurTableFait> reader = Prepare(setup, elements, dropped) ? choose_reader(setup, elements) : nullptr;
  if (!reader) return;
  // A reader without a query has no statement, so the source is handed over instead. Otherwise the
  // text is asked for only after the elements are prepared and the measures bound.
  if (!reader->pclGetLecteurRequete()) {
    receiver.Receive(setup.source);
  } else if (std::u16string statement; reader->vbPrepareElements(elements, DrivingMode::kProbe, dropped) &&
                                       reader->vbLie(elements, setup.measures, dropped) &&
                                       reader->StatementText(statement, dropped)) {
    receiver.Receive(statement);
  }
}

ReadingPlan PlanReading(const CubeSetup& setup, BindMode mode, const ReaderChoice& choose_reader) {
  ReadingPlan plan{setup.elements, nullptr};
  if (plan.elements.empty()) return plan;
  CXError dropped;
  for (const auto& element : plan.elements) element->bRelieNiveaux(setup.database, mode, &dropped);
  const Ref<CLecteurTableFait> reader = choose_reader(setup, plan.elements);
  // If the preparation fails, the plan still holds the elements, with a null driving element.
  if (reader && reader->vbPrepareElements(plan.elements, DrivingMode::kProbe, dropped)) {
    plan.driving = reader->pclGetElementPilote();
  }
  return plan;
}

}  // namespace kz
