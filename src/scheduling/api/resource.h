#pragma once

#include <cstdint>

#include "component/object/object_interfaces.h"
#include "scheduling/api/planning_model.h"

namespace kz {

// A Ressource value: a row of its own, or a view of whichever row a planning has at some position. A view without a
// row reads as empty and changes nothing.
class IRessource : public virtual IObjetVM, public virtual IValeurObjetVM {
 public:
  // Null for a view whose position no longer exists.
  virtual ILigneRessource* Row() const = 0;
  // Whether the resource stands for a row: always for one of its own, while its position exists for a view. The VM
  // reads it through the fourth operation of both interfaces.
  virtual bool bValide() const = 0;

  // These three work on the texts alone: not on the colours, the sizes or the hours.
  virtual void Efface() = 0;
  virtual void CopieDe(const IRessource& source) = 0;
  virtual bool bEgale(const IRessource& other) const = 0;
  virtual CXChaine GetCle() const = 0;
  virtual CXChaine GetLibelle() const = 0;
  // The name and the key follow the caption for as long as the caption is the name.
  virtual void SetLibelle(const CXChaine& caption) = 0;
};

// A PlanningRessources value: the rows of a planning. Without a planning it is an empty list that takes no row.
//
// A `row` is a 1-based number, which raises an error when it is outside the rows, or a key.
class IPlanningRessources : public virtual IObjetVM, public virtual IValeurObjetVM {
 public:
  virtual void SetPlanning(IModelePlanning* planning) = 0;
  virtual void VideRessources() = 0;
  virtual bool bMemePlanning(const IPlanningRessources& other) const = 0;
  virtual int32_t nNombreRessources() const = 0;
  // A new view of the row, or null. The index is 0-based.
  virtual Ref<IRessource> pclRessource(CXError* error, const CXValeur& row) const = 0;
  virtual Ref<IRessource> pclRessourceIndice(int32_t index) const = 0;
  // Inserts a row with the texts of the resource, and answers its index, or -1.
  virtual int32_t nAjouteRessource(const IRessource& resource, int32_t position) = 0;
  virtual bool bSupprimeRessource(CXError* error, const CXValeur& row) = 0;
  virtual bool bVideRessources() = 0;
  virtual bool bEchangeRessources(CXError* error, const CXValeur& row, const CXValeur& other_row) = 0;
  virtual bool bDeplaceRessource(CXError* error, const CXValeur& row, const CXValeur& target_row) = 0;

  // Lent; null when there is none.
  virtual IModelePlanning* Planning() const = 0;
};

}  // namespace kz
