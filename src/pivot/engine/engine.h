/*
 * Keeps what a pivot calculation needs in one setup, and at most one result. The setters and
 * TakeDefinition fill the setup, while saving and grid building start from the result and have
 * nothing to give as long as it is null. The source has to be set before TakeDefinition, which
 * chooses extra levels by it. Loading drops the old result first, so a failed load leaves the
 * engine without one.
 */
#pragma once

#include <utility>

#include "pivot/definition/definition.h"
#include "pivot/engine/reader_choice.h"
#include "pivot/result/calculation.h"

namespace kz {

class CMoteurTCD final : public IMoteurTCD {
 public:
  // The defaults let the factory make an engine from no arguments, which gets its source later
  // through SetSource. `choose_reader` is handed on to PlanReading, so another function can stand
  // in for ChooseReader.
  explicit CMoteurTCD(CubeSetup setup = {}, ReaderChoice choose_reader = ChooseReader)
      : setup_(std::move(setup)), choose_reader_(std::move(choose_reader)) {}

  // Takes the elements and the measures of a definition, and adds the levels that its reader needs to browse by.
  void TakeDefinition(const CDefinitionTCD& definition, BindMode mode);

  bool bAttacheHote(IContexteNXDB* database, IContexteSourceVM* source_context) override;
  bool bCalcule(CXError* error) override;
  bool bRecalculeDepuis(const CXValeur* start, CXError* error) override;
  void Sauve(CXTamponOctets& image, uint32_t flags, IDefinitionTCD& definition) const override;
  bool bCharge(const CXTamponOctets& image, IContexteNXDB* database, IDefinitionTCD& definition,
               Ref<IDefinitionTCD>& loaded_definition, uint32_t& flags, CXError* error) override;
  Ref<IGrilleTCD> piConstruitGrille(IDefinitionTCD& definition, IChercheurProcedures* finder, int max_columns,
                                    int max_rows, uint32_t options, CXError* error) override;
  // Levels that TakeDefinition added for an earlier source stay in the setup until it is called
  // again.
  void SetSource(TextView source) override { setup_.source.Affecte(source); }
  void SetLimiteLignes(uint64_t rows) override { setup_.row_limit = rows; }
  void SetFiltreLignes(IFiltreLignes* filter) override { setup_.row_filter = filter; }
  void SetProgression(IRecepteurProgression* receiver) override { setup_.progress = receiver; }
  void SetRubriquesFiltre(TextView items) override;
  bool bLieProcedures(IChercheurProcedures* finder, CXError* error) override;
  void EnumereRequetes(IRecepteurTextes& receiver) override;
  const CXValeur* pclValeurCellule(const ITcdPosition& position, INomsDimensions& names, int measure) override;
  Ref<ITcdPosition> piNouvellePosition(INomsDimensions* validator) const override;
  bool bResultatSurBase(CXError* error) const override;
  void ReordonneValeurs(IDefinitionTCD& definition) override;
  // Lets code that holds only the interface, such as CDefinitionTCD::EcritCellule, reach Setup().
  CMoteurTCD* pclObjet() override { return this; }
  bool bSourceVM() const override { return IsVmSource(setup_.source); }
  void SetFiltreElements(IFiltreElements* filter) override;
  Ref<IElementAxeTCD> piAjouteNiveauProcedure(IElementAxeTCD& element, IRegroupementDates* grouping) override;
  void SupprimeNiveauProcedure(IElementAxeTCD* element) override;
  bool bLitFiltreElements(const CXTamponOctets& image, CXTamponOctets& bytes) const override;

  const CubeSetup& Setup() const { return setup_; }
  // Null before a calculation or a load.
  const CContexteCalculTCD* Result() const { return result_.get(); }

 private:
  class CalculationMark;
  template <class Fill>
  bool ReplaceResult(CXError* error, Fill fill);
  void AddLevel(CDimensionTCD& dimension, int level_index);

  CubeSetup setup_;
  ReaderChoice choose_reader_;
  Ref<CContexteCalculTCD> result_;
};

}  // namespace kz
