#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/vm/loader/library.h"
#include "pivot/api/engine.h"

namespace kz::host {

enum class PivotAxis { kColumns, kRows, kPages };

// What a window shows of a pivot table: the captions of dates, and how far a calculation is.
class PivotView final : public IContexteLibelles, public IRecepteurProgression {
 public:
  explicit PivotView(IContexteNXDB* database) : database_(database) {}

  // "MMM." is the month's short English name, and the user's usual form of a date is YYYY-MM-DD.
  void FormatDate(TextView date, TextView mask, CXChaine& caption) override;
  IContexteNXDB* Database() override { return database_; }
  void FormatNumber(TextView number, TextView mask, CXChaine& caption) override;

  // False once the user has asked to stop.
  bool Report(double percentage) override;

  // Told each percentage that the engine reports.
  std::function<void(double)> on_report;
  std::atomic<bool> stop_requested = false;

 private:
  IContexteNXDB* database_;
};

// A pivot control without a window: it defines a cube over a source of the database, calculates it, and builds its
// grids. Every failure of the library is a Failure.
class PivotControl {
 public:
  // The database outlives the control.
  PivotControl(Library& library, IContexteNXDB& database, TextView source);
  ~PivotControl();

  // Adds an element for one level of the dimension of `description`; levels of one description share it. A date part
  // is asked for by `part`, anything else by its index.
  void AddLevel(PivotAxis axis, TextView description, int level, TextView caption);
  void AddDateLevel(PivotAxis axis, TextView description, DatePart part, TextView caption);
  void AddMeasure(Aggregation code, TextView item, TextView label);

  void Calculate();
  CXTamponOctets Save() const;
  void Load(const CXTamponOctets& image);
  // Measures go along the columns.
  Ref<IGrilleTCD> Grid(bool totals);

  PivotView& View() { return view_; }

 private:
  IDimensionTCD& DimensionOf(TextView description);
  void Place(PivotAxis axis, IElementAxeTCD& element, TextView caption);
  // The engine for the definition as it is now.
  IMoteurTCD& Engine();

  IContexteNXDB& database_;
  Ref<IFabriqueTCD> factory_;
  Ref<IDefinitionTCD> definition_;
  Ref<IMoteurTCD> engine_;
  std::map<std::u16string, Ref<IDimensionTCD>> dimensions_;
  PivotView view_;
};

}  // namespace kz::host
