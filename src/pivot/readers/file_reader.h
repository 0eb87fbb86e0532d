#pragma once

#include <string>

#include "pivot/readers/reader.h"

namespace kz {

// Reads the rows of one file of the host database, browsed by the item of its driving element, so that rows come in
// batches that share one driving value. A file of a keyless kind comes in its own order, as a single batch.
class CLecteurTableFaitNX : public CLecteurTableFait {
 public:
  // Both outlive the reader.
  CLecteurTableFaitNX(IContexteNXDB& database, const CubeSetup& setup);
  ~CLecteurTableFaitNX() override;

  // Whether some element can drive the reading. It changes nothing and raises nothing.
  bool bAElementPilote(ElementSpan elements) const;

  bool vbPrepareElements(ElementList& elements, DrivingMode mode, CXError& error) override;
  bool vbLie(ElementSpan elements, MeasureSpan measures, CXError& error) override;
  bool vbLieDepuis(const CXValeur& start, ElementSpan elements, MeasureSpan measures, CXError& error) override;
  bool vbOuvre(CXError& error) override;
  bool vbPremiereLigne(CXError& error, ProgressState& progress) override;
  bool vbLigneSuivante(CXError& error) override;
  bool vbGetValeurRubrique(TextView file, TextView item, CXValeur& value, CXError& error) override;
  bool vbGetValParamFoncQM(const CParametreProcTCD& parameter, CXValeur& value, CXError* error) override;
  void vGetBornesPosition(CXValeur& low, CXValeur& high, int& item_type) override;
  void vGetPosition(CXValeur& position) override;
  bool vbDonnePositions() override;

 protected:
  // Of the driving element, whose dimension is the reader's.
  virtual bool bElementPilotable(const CElementAxeTCD& element, int mode) const;
  virtual bool bLitValeurElement(int index, CXValeur& value, CXError& error);
  virtual bool bLitValeurMesure(int index, CXValeur& value, CXError& error);
  // The value that a selection procedure of element `index` judges.
  virtual bool bLitValeurSelection(int index, CXValeur& value, CXError& error);
  // A filter item of the setup, for the current record.
  virtual bool ReadFilterItem(int index, CXValeur& value, CXError& error);
  // Opens the files and checks the measures' items.
  bool OpenFiles(CXError& error);

  // An empty item reads as a null. False, with the host's error when there is one, when the read fails.
  bool ReadItem(TextView file, TextView item, CXValeur& value, CXError* error);
  bool ReadDrivingValue(CXValeur& value, CXError* error) { return ReadItem(file_, driving_item_, value, error); }
  // Goes to the first record that every selection accepts. False with no error raised when there is none.
  bool PositionOnFirst(bool skip_selection, CXError& error);
  // The next record that every selection accepts, by `option`. False with no error raised at the end.
  bool NextAccepted(ReadOption option, CXError& error);
  // The value that the current row keeps for a filter item; false when the item is no filter item. The host may have
  // moved on past the batch, so the row keeps what it was read with.
  bool ReadKeptFilterItem(TextView file, TextView item, CXValeur& value) const;
  // Fills a row from the current record; false with the error raised.
  bool FillRow(std::span<CXValeur> row, CXError& error);
  // Fills a new row and keeps it in the batch.
  bool AddRow(CXError& error);
  // Whether the element's selection procedure judges a row with those of the elements other than the driving one.
  bool SelectsWithOthers(const CElementAxeTCD& element) const;
  // Whether any element's does.
  bool OthersSelect() const;
  bool OthersAccept(bool& accepted, CXError& error);
  // Whether the current record's values of the bounded levels other than the driving one lie within their bounds.
  bool OthersWithinBounds(bool& within, CXError& error);

  IContexteNXDB& database_;
  const CubeSetup& setup_;
  std::u16string file_;
  std::u16string key_;
  std::u16string driving_item_;

 private:
  CElementAxeTCD* ChooseDriving(ElementSpan elements, int mode) const;
  bool IsBetter(const CElementAxeTCD& candidate, const CElementAxeTCD& taken) const;
  bool SetRange(CXError& error);
  // Moves past the records that the driving element's day filter or selection refuses, and those that another
  // element's selection refuses.
  bool SkipRefused(bool skip_selection, CXError& error);
  bool ReadBatch(CXError& error, ProgressState* progress);

  struct KnownItem {
    std::u16string file;
    std::u16string item;
    Ref<IDescriptionRubrique> description;
  };
  // A row reads the same few items of each record.
  IDescriptionRubrique* Describe(TextView file, TextView item);

  std::vector<KnownItem> known_items_;
  int32_t saved_state_ = -1;
  bool at_end_ = false;
  bool bounded_ = false;             // The browse keeps to the driving element's bounds.
  std::vector<int> bounded_others_;  // The other elements whose bounds the browse leaves to each record.
  uint64_t rows_read_ = 0;

 protected:
  size_t filter_start_ = 0;  // Where a row keeps the values of the filter items.
  bool others_select_on_file_ = true;
  // Whether the driving element's selection judges the records of the driving file, or the other rows' way.
  bool driving_selects_on_file_ = true;
};

}  // namespace kz
