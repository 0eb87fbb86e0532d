#pragma once

#include <memory>

#include "pivot/readers/file_reader.h"
#include "pivot/sql/query_builder.h"

namespace kz {

// The rows of a cube whose levels lie in several linked files. It browses the driving element's file by its item, and
// for each distinct driving value has the host run one SELECT, whose rows are the batch of that value.
class CLecteurTableFaitRequete final : public CLecteurTableFaitNX {
 public:
  // The name under which the host keeps the rows of the last statement.
  static constexpr const char16_t* kQueryName = u"KZ_REQ_OLAP_temp";

  CLecteurTableFaitRequete(IContexteNXDB& database, const CubeSetup& setup) : CLecteurTableFaitNX(database, setup) {
    // Their selections judge the rows of the statement, not the records of the driving file.
    others_select_on_file_ = false;
  }
  ~CLecteurTableFaitRequete() override;

  bool vbLie(ElementSpan elements, MeasureSpan measures, CXError& error) override;
  bool vbOuvre(CXError& error) override;
  bool vbPremiereLigne(CXError& error, ProgressState& progress) override;
  bool vbLigneSuivante(CXError& error) override;
  bool vbGetValeurRubrique(TextView file, TextView item, CXValeur& value, CXError& error) override;
  bool vbGetValParamFoncQM(const CParametreProcTCD& parameter, CXValeur& value, CXError* error) override;
  CLecteurTableFaitRequete* pclGetLecteurRequete() override { return this; }
  bool StatementText(std::u16string& text, CXError& error) override;

 protected:
  bool bElementPilotable(const CElementAxeTCD& element, int mode) const override;
  bool bLitValeurElement(int index, CXValeur& value, CXError& error) override;
  bool bLitValeurMesure(int index, CXValeur& value, CXError& error) override;
  bool bLitValeurSelection(int index, CXValeur& value, CXError& error) override;
  bool ReadFilterItem(int index, CXValeur& value, CXError& error) override;

 private:
  bool CheckOneDatabase(CXError& error);
  bool CheckKey(CXError& error);
  // Runs the statement of the next driving value that has rows, and makes them the batch.
  bool QueryBatch(bool first, CXError& error);
  bool ReadQueryRows(CXError& error);
  bool ReadColumn(TextView column, CXValeur& value, CXError& error);

  std::unique_ptr<CGenerateurRequeteTCD> builder_;
  CXValeur last_driving_;
  bool has_last_driving_ = false;
  bool query_run_ = false;
};

}  // namespace kz
