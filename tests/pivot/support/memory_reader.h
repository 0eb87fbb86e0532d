/*
 * Feeds an engine with rows made from a list of records. Elements are prepared and bound first,
 * then ReadBatch turns records into rows and the base class's row buffer serves them one by one.
 * Normally one batch takes all the records and sorts them; in unsorted mode a batch ends after one
 * row, which keeps the records' order. The last column of a row holds the index of its record, and
 * that is how later requests find the record again.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pivot/readers/reader.h"

namespace kz::cube_parts {

using Record = std::map<std::u16string, CXValeur>;

struct MemorySource {
  std::vector<Record> records;
  // When set, each record is a batch of its own, so that rows reach the tree in the records' order.
  bool unsorted = false;
  // The item by which the reader can browse, and reports its position.
  std::u16string key;
  // Reading this record fails.
  size_t failing_record = SIZE_MAX;
};

// The simplest reader: it takes the items that elements and measures name from a list of records.
class MemoryReader final : public CLecteurTableFait {
 public:
  MemoryReader(const MemorySource& source, const CubeSetup& setup) : source_(source), setup_(setup) {}

  bool vbPrepareElements(ElementList& elements, DrivingMode, CXError& error) override {
    for (const auto& element : elements) {
      if (element->pszGetRubrique() != source_.key) continue;
      // Among the elements on the key item, the one with the lowest level index drives; on a tie
      // the first stays.
      if (!driving_ || element->LevelIndex() < driving_->LevelIndex()) driving_ = element.get();
    }
    SortElements(elements, driving_);
    // Without a key no driving element is needed; with one, a list that has no element on that
    // item is an error.
    return driving_ || source_.key.empty() || RaiseError(&error, ErrorId::kNoDrivingElement);
  }
  bool vbLie(ElementSpan elements, MeasureSpan measures, CXError&) override {
    // The extra column is for the record index that Fill writes last.
    BindLists(elements, measures, 1);
    return true;
  }
  bool vbLieDepuis(const CXValeur& start, ElementSpan elements, MeasureSpan measures, CXError& error) override {
    // Only the address is kept, so the caller's value must stay alive while batches are read.
    start_ = &start;
    return vbLie(elements, measures, error);
  }
  bool vbOuvre(CXError&) override { return true; }
  bool vbPremiereLigne(CXError& error, ProgressState&) override { return ReadBatch(error); }
  bool vbLigneSuivante(CXError& error) override { return rows_.bSuivant() || ReadBatch(error); }

  bool vbGetValeurRubrique(TextView, TextView item, CXValeur& value, CXError&) override {
    value = CurrentRecord().at(std::u16string(item));
    return true;
  }
  bool vbGetValParamFoncQM(const CParametreProcTCD& parameter, CXValeur& value, CXError*) override {
    // Fill is still at work on this record and its row is not in the buffer yet, so next_ gives
    // the index and CurrentRecord would not.
    value = source_.records[next_].at(std::u16string(parameter.Item()));
    return true;
  }

  bool vbDonnePositions() override { return source_.unsorted && !source_.key.empty(); }
  void vGetPosition(CXValeur& position) override { position = CurrentRecord().at(source_.key); }
  void vGetBornesPosition(CXValeur& low, CXValeur& high, int& item_type) override {
    if (!vbDonnePositions()) return CLecteurTableFait::vGetBornesPosition(low, high, item_type);
    // Takes the bounds from the ends of the list, so the records must be in key order and there
    // must be at least one.
    low = source_.records.front().at(source_.key);
    high = source_.records.back().at(source_.key);
  }

 private:
  // next_ cannot serve here, as it has already moved on: after an unsorted batch with record 0 it
  // is 1, while the row's last column holds 0.
  const Record& CurrentRecord() const { return source_.records[rows_.pCourant().back().nEnEntier()]; }

  bool ReadBatch(CXError& error) {
    rows_.Vide();
    // In unsorted mode a record before the start leaves the buffer empty, so the loop goes on
    // until a row is kept or the records run out.
    for (; next_ < source_.records.size() && (rows_.empty() || !source_.unsorted); ++next_) {
      // With failing_record at 2 and no start value, sorted mode fails on the first batch, while
      // unsorted mode delivers records 0 and 1 before it fails.
      if (next_ == source_.failing_record) return RaiseError(&error, ErrorId::kUnknownSource, setup_.source);
      const std::span<CXValeur> row = rows_.DraftRow();
      if (!Fill(row, error)) return false;
      // The start value is compared with this column only; a row that sorts before it is left as a
      // draft, and the next record overwrites it.
      const int date = DateGroupEnd(elements_);
      if (!start_ || elements_[date]->nCompareValeursOrdre(row[date], *start_, SortMode::kTree) >= 0)
        rows_.nInsereTrie();
    }
    return StartBatch();
  }

  bool Fill(std::span<CXValeur> row, CXError& error) {
    const Record& record = source_.records[next_];
    // Walks the row from left to right: elements, then measures, then the record index. The order
    // must match the one BindLists was given.
    CXValeur* value = row.data();
    for (const auto& element : elements_) {
      *value = record.at(element->pszGetRubrique());
      // The raw item value is already in the cell and is turned into the element's value in place.
      if (!element->bCalculeValeur(this, *value++, &error)) return false;
    }
    for (const auto& measure : measures_) {
      if (!measure->bSansRubrique()) *value = record.at(measure->pszGetNom());
      if (!measure->bValeurSource(*this, *value++, &error)) return false;
    }
    value->SetEntier(static_cast<int32_t>(next_));
    return true;
  }

  // Neither the source nor the setup is copied, so both must outlive the reader.
  const MemorySource& source_;
  const CubeSetup& setup_;
  size_t next_ = 0;
};

}  // namespace kz::cube_parts
