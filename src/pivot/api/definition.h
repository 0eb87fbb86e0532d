#pragma once

#include <cstdint>

#include "pivot/api/dimension.h"
#include "pivot/api/measure.h"
#include "pivot/api/position.h"
#include "pivot/api/vm_source.h"

namespace kz {

class CDefinitionTCD;
class IMoteurTCD;

// An index outside the axis gives null, or changes nothing; an insertion past an end goes to that end.
class IAxeTCD : public virtual Counted {
 public:
  virtual int nGetNbElements() const = 0;
  virtual Ref<IElementAxeTCD> piGetElement(int index) const = 0;
  // Appends an element for every level of a new dimension; a date item has seven.
  virtual bool bAjouteDimension(IContexteNXDB* database, TextView description, CXError* error) = 0;
  virtual void Vide() = 0;
  virtual void SupprimeElement(int index) = 0;
  virtual void InsereElementApres(IElementAxeTCD& element, int index) = 0;
  virtual void InsereElement(IElementAxeTCD& element, int index) = 0;
  virtual void Sauve(CXTamponOctets& image) const = 0;
  virtual bool bCharge(const CXTamponOctets& image) = 0;
  // Inserts a date part among the others, from the year down to the day, unless the axis already has that part.
  virtual void InsereElementTrie(IElementAxeTCD& element) = 0;
};

// The flags of IDefinitionTCD::piCopie.
inline constexpr uint32_t kCopyWithoutColumns = 1;
inline constexpr uint32_t kCopyWithoutRows = 2;
inline constexpr uint32_t kCopyWithoutPages = 4;

// What a pivot table shows. Axis 1 is the columns, axis 2 the rows and axis 3 the pages.
class IDefinitionTCD : public virtual Counted {
 public:
  virtual Ref<IAxeTCD> piGetAxe1() const = 0;
  virtual Ref<IAxeTCD> piGetAxe2() const = 0;
  virtual Ref<IAxeTCD> piGetAxe3() const = 0;
  virtual Ref<IListeMesuresTCD> piGetListeMesures() const = 0;
  // The engine shares the elements and measures that the definition has now. Null when the source fails its check.
  virtual Ref<IMoteurTCD> piCreeMoteur(IContexteNXDB* database, IContexteSourceVM* source_context,
                                       Counted* value_context, BindMode mode, CXError* error) = 0;
  virtual CDefinitionTCD* pclObjet() = 0;
  virtual void Sauve(CXTamponOctets& image) const = 0;
  // After a failure the definition is as it was.
  virtual bool bCharge(const CXTamponOctets& image) = 0;
  // Chooses the value of a page element, in place of all its display state.
  virtual bool bAppliqueValeur(IElementAxeTCD& element, const CXValeur& value) = 0;
  virtual bool bSupprimeEtatElement(IElementAxeTCD& element) = 0;
  // The copy shares the elements and the measures, and has no attributes.
  virtual Ref<IDefinitionTCD> piCopie(uint32_t flags) const = 0;
  // A file, a query, or ":" and the name of a variable of the program.
  virtual void SetSource(TextView source) = 0;
  virtual const char16_t* pszGetSource() const = 0;
  // The host may attach integers to lines and cells. They are kept by value, so they survive a new calculation.
  virtual void VideCellules() = 0;
  virtual void EcritCellule(IMoteurTCD& engine, const ITcdPosition& position, INomsDimensions& names, int32_t number,
                            int32_t attribute) = 0;
  virtual void ParcourtAttributsCellules(IMoteurTCD& engine, INomsDimensions& names,
                                         IRecepteurAttributs& receiver) const = 0;
  virtual int nGetNbMesuresAffichees() const = 0;
  virtual bool bSourceVM() const = 0;
};

}  // namespace kz
