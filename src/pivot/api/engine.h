#pragma once

#include <cstdint>

#include "pivot/api/definition.h"
#include "pivot/api/grid.h"

namespace kz {

class CMoteurTCD;

// What a saved cube holds beside the result. The engine sets the last flag itself.
inline constexpr uint32_t kCubeHasCellStore = 1;
inline constexpr uint32_t kCubeHasDefinition = 2;
inline constexpr uint32_t kCubeHasFilterBytes = 4;

inline constexpr uint64_t kNoRowLimit = UINT64_MAX;

// Calculates one pivot table and holds its result. It runs on the caller's thread, and does not count the host's
// objects that it is given.
class IMoteurTCD : public virtual Counted {
 public:
  virtual bool bAttacheHote(IContexteNXDB* database, IContexteSourceVM* source_context) = 0;
  // A calculation or a refresh that fails, or is cancelled, keeps the previous result.
  virtual bool bCalcule(CXError* error) = 0;
  // Reads again the rows from a date on; without one, from the last date of the result.
  virtual bool bRecalculeDepuis(const CXValeur* start, CXError* error) = 0;
  // Does nothing before a calculation, or once a level of the result has been removed.
  virtual void Sauve(CXTamponOctets& image, uint32_t flags, IDefinitionTCD& definition) const = 0;
  // After a failure the engine has no result.
  virtual bool bCharge(const CXTamponOctets& image, IContexteNXDB* database, IDefinitionTCD& definition,
                       Ref<IDefinitionTCD>& loaded_definition, uint32_t& flags, CXError* error) = 0;
  // Null before a calculation. Reaching a maximum raises an error and still answers the part that fits; 0 is a maximum
  // like any other.
  virtual Ref<IGrilleTCD> piConstruitGrille(IDefinitionTCD& definition, IChercheurProcedures* finder, int max_columns,
                                            int max_rows, uint32_t options, CXError* error) = 0;
  virtual void SetSource(TextView source) = 0;
  virtual void SetLimiteLignes(uint64_t rows) = 0;
  virtual void SetFiltreLignes(IFiltreLignes* filter) = 0;
  virtual void SetProgression(IRecepteurProgression* receiver) = 0;
  // The items whose values the row filter receives: lines of "FILE.ITEM", separated by CR LF.
  virtual void SetRubriquesFiltre(TextView items) = 0;
  // Binds the procedures of the elements and the measures. A calculation calls only those that are bound.
  virtual bool bLieProcedures(IChercheurProcedures* finder, CXError* error) = 0;
  // Tells what a calculation would ask for: the source's name, or an SQL statement.
  virtual void EnumereRequetes(IRecepteurTextes& receiver) = 0;
  // An element that the position leaves out stands for its total. Null when there is no such cell; the value is valid
  // until the next call or the next result.
  virtual const CXValeur* pclValeurCellule(const ITcdPosition& position, INomsDimensions& names, int measure) = 0;
  virtual Ref<ITcdPosition> piNouvellePosition(INomsDimensions* validator) const = 0;
  // Whether there is a result, with rows, that comes from the database.
  virtual bool bResultatSurBase(CXError* error) const = 0;
  // Carries what is collapsed, marked and filtered over to the engines that another definition will make.
  virtual void ReordonneValeurs(IDefinitionTCD& definition) = 0;
  virtual CMoteurTCD* pclObjet() = 0;
  virtual bool bSourceVM() const = 0;
  virtual void SetFiltreElements(IFiltreElements* filter) = 0;
  // An element on a new level of the user's periods, just finer than the element's date part. Null for a day, and for
  // what is no date.
  virtual Ref<IElementAxeTCD> piAjouteNiveauProcedure(IElementAxeTCD& element, IRegroupementDates* grouping) = 0;
  // Removes the element's level from its dimension.
  virtual void SupprimeNiveauProcedure(IElementAxeTCD* element) = 0;
  // The element filter's bytes in a saved cube; false when it has none.
  virtual bool bLitFiltreElements(const CXTamponOctets& image, CXTamponOctets& bytes) const = 0;
};

// What the root proxy gives a pivot control. All that it makes outlives it, and is null when memory is short.
class IFabriqueTCD : public virtual Counted {
 public:
  virtual bool bFabriqueDisponible() const = 0;
  virtual Ref<IMoteurTCD> piNouveauMoteur() = 0;
  virtual Ref<IDefinitionTCD> piNouvelleDefinition() = 0;
  virtual Ref<IDimensionTCD> piNouvelleDimension() = 0;
};

}  // namespace kz
