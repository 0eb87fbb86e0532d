#pragma once

#include <string>
#include <vector>

#include "component/object/host_bound_object.h"
#include "component/object/object_interfaces.h"
#include "pivot/api/vm_source.h"
#include "pivot/position/position.h"
#include "pivot/readers/reader.h"

namespace kz {

// Reads the rows of a variable of the running program, whose name is the source's after its colon. Each element and
// each measure is a member of the variable's elements, which the VM evaluates; the whole source is one batch.
//
// The program may also hold the reader as an object of its own: its value is a position, which stays empty.
class CLecteurTableFaitSource final : public CLecteurTableFait, public IObjetVM {
 public:
  // The setup outlives the reader.
  explicit CLecteurTableFaitSource(const CubeSetup& setup);

  bool vbPrepareElements(ElementList& elements, DrivingMode mode, CXError& error) override;
  bool vbLie(ElementSpan elements, MeasureSpan measures, CXError& error) override;
  bool vbLieDepuis(const CXValeur& start, ElementSpan elements, MeasureSpan measures, CXError& error) override;
  bool vbOuvre(CXError& error) override;
  bool vbPremiereLigne(CXError& error, ProgressState& progress) override;
  bool vbLigneSuivante(CXError&) override { return rows_.bSuivant(); }
  bool vbGetValeurRubrique(TextView file, TextView item, CXValeur& value, CXError& error) override;
  bool vbGetValParamFoncQM(const CParametreProcTCD& parameter, CXValeur& value, CXError* error) override;

  // Apart from the counting, the object itself and its value, the reader answers nothing as an object.
  Ref<IObjetVM> pclAddRefSoi() override { return this; }
  int nObjetOperation4() const override { return 0; }
  int nObjetOperation7() const override { return 0; }
  Ref<IValeurObjetVM> piValeur() override { return position_->piGetValeurVM(); }
  int nObjetOperation26() const override { return 0; }
  bool bMemeObjet(IObjetVM*) override { return false; }

 private:
  // One member of the source's elements, as the VM binds and evaluates it.
  class Column final : public CObjetHoteLie {
   public:
    explicit Column(Counted* value_context) : value_context_(value_context) {}
    Ref<Counted> ValueContext() const override { return Ref<Counted>(value_context_); }
    bool bound = false;

   private:
    Counted* value_context_;
  };

  CXBlocParametres CallBlock() const;
  // The element walk of a source; null when it offers none.
  Ref<ICurseurSource> CursorOf(IObjetSource& source) const;
  bool AddColumn(std::u16string_view expression, CXError& error);
  bool FillRow(Counted& element, std::span<CXValeur> row, CXError& error);
  bool Selected(bool& selected, CXError& error);

  const CubeSetup& setup_;
  std::u16string source_name_;
  Ref<IObjetSource> source_;
  Ref<CTcdPosition> position_ = CTcdPosition::pclCree();
  std::vector<Ref<Column>> columns_;
  Counted* current_ = nullptr;  // The element whose row is being filled.
};

}  // namespace kz
