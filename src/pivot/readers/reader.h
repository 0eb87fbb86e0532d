#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "pivot/containers/fact_rows.h"
#include "pivot/definition/cube_setup.h"
#include "pivot/dimensions/element_list.h"
#include "pivot/readers/progress.h"

namespace kz {

class CLecteurTableFaitRequete;

// Why a reader looks for the element that drives its reading.
enum class DrivingMode { kProbe = 1, kCalculate = 2, kAnyItem = 4 };

// Gives a calculation the rows of its source, one at a time. A row has a key for each element, then a value for each
// measure, then whatever else the reader keeps with it.
//
// A reader is prepared, bound, opened, then read. It works by batches, each sorted in the order of the result tree.
class CLecteurTableFait : public virtual Counted, public ParameterSource {
 public:
  // Chooses the driving element, and sorts the list into the order of the result tree's levels.
  virtual bool vbPrepareElements(ElementList& elements, DrivingMode mode, CXError& error) = 0;
  // Both lists, and the start value, must outlive the reader. A refresh calls vbLieDepuis without preparing; it wants
  // the rows whose key at DateGroupEnd(elements) is not below `start`.
  virtual bool vbLie(ElementSpan elements, MeasureSpan measures, CXError& error) = 0;
  virtual bool vbLieDepuis(const CXValeur& start, ElementSpan elements, MeasureSpan measures, CXError& error) = 0;
  virtual bool vbOuvre(CXError& error) = 0;

  // False with no error raised is the end of the rows. The progress state lives until the last row has been read.
  virtual bool vbPremiereLigne(CXError& error, ProgressState& progress) = 0;
  virtual bool vbLigneSuivante(CXError& error) = 0;

  // Of the current row. The key is lent until the next row; the slots must be empty before the first.
  const CXValeur& vbGetValeurElement(int index) const { return rows_.pCourant()[index]; }
  void vbGetValeursMesures(std::span<CXValeur> slots) const;
  // One of the setup's filter items.
  virtual bool vbGetValeurRubrique(TextView file, TextView item, CXValeur& value, CXError& error) = 0;
  // False when an element's filter leaves the row out.
  virtual bool vbAccepteLigne(CXError& error);

  // Progress. Positions mean something when rows come in the order of the driving element; `item_type` is its code.
  virtual void vGetBornesPosition(CXValeur& low, CXValeur& high, int& item_type);
  virtual void vGetPosition(CXValeur& position) { position = CXValeur(0); }
  virtual bool vbDonnePositions() { return false; }

  CElementAxeTCD* pclGetElementPilote() const { return driving_; }
  virtual CLecteurTableFaitRequete* pclGetLecteurRequete() { return nullptr; }
  // The statement that a bound query reader runs, with 0 for the driving value.
  virtual bool StatementText(std::u16string& /*text*/, CXError& /*error*/) { return false; }

 protected:
  // Sorts the dimension of the driving element, which may be null, first, and the deeper levels of the others first.
  static void SortElements(ElementList& elements, const CElementAxeTCD* driving);

  // Keeps both lists and sizes the rows.
  void BindLists(ElementSpan elements, MeasureSpan measures, size_t extra_values = 0);
  // Sorts the batch and puts the cursor on its first row; false when it is empty.
  bool StartBatch();
  // Packs the keys of the batch from `first` on into packed_, when they all pack.
  bool PackBatchKeys(size_t first);

  bool HasElementFilters() const { return !filtered_.empty(); }
  // Whether no element's filter leaves out a row with these keys.
  bool PassesElementFilters(std::span<const CXValeur> row);

  ElementSpan elements_;
  MeasureSpan measures_;
  CElementAxeTCD* driving_ = nullptr;
  const CXValeur* start_ = nullptr;
  CTableauLignesFait rows_;

 private:
  std::vector<KeyOrder> orders_;
  std::vector<bool> hashed_;   // Whether a key's text or number tells its equals: not when the host compares it.
  std::vector<int> filtered_;  // The elements that have a filter.
  CTupleValeursTCD row_path_;
  std::vector<uint64_t> packed_;  // The keys of the batch's rows, by arrival, as one number each.
};

// Makes the reader for a setup, which outlives it, and a list of related elements that is not empty.
using ReaderChoice = std::function<Ref<CLecteurTableFait>(const CubeSetup& setup, ElementSpan elements)>;

}  // namespace kz
