#pragma once

#include <cstdint>

#include "component/object/collection.h"
#include "component/object/object_base.h"
#include "scheduling/api/resource.h"

namespace kz {

// The VM type PlanningRessources.
class CPlanningRessources final : public VmObject<CPlanningRessources, ghTypePlanningRessources>,
                                  public IPlanningRessources {
 public:
  explicit CPlanningRessources(IModelePlanning* planning = nullptr) : planning_(planning) {}

  static Ref<CPlanningRessources> pclNouveau() { return MakeRef<CPlanningRessources>(); }
  // A copy shows the same planning.
  void CopieValeurVM(const CPlanningRessources& source) { planning_ = source.planning_; }
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
    return AssignWith<&CPlanningRessources::CopieValeurVM>(call, error, source);
  }
  IPlanningRessources* piPlanningRessources() override { return this; }
  // The rows as a collection of Ressource values.
  Ref<ICollectionVM> pclNouvelleRessourcePlanning() const;

  void SetPlanning(IModelePlanning* planning) override { planning_ = planning; }
  IModelePlanning* Planning() const override { return planning_.get(); }
  void VideRessources() override;
  bool bMemePlanning(const IPlanningRessources& other) const override { return planning_ == other.Planning(); }
  int32_t nNombreRessources() const override { return planning_ ? planning_->vnNombreRessources() : 0; }
  Ref<IRessource> pclRessource(CXError* error, const CXValeur& row) const override;
  Ref<IRessource> pclRessourceIndice(int32_t index) const override;
  int32_t nAjouteRessource(const IRessource& resource, int32_t position) override;
  bool bSupprimeRessource(CXError* error, const CXValeur& row) override;
  bool bVideRessources() override;
  bool bEchangeRessources(CXError* error, const CXValeur& row, const CXValeur& other_row) override;
  bool bDeplaceRessource(CXError* error, const CXValeur& row, const CXValeur& target_row) override;

 private:
  // The row's index, or -1.
  int32_t nResoutIndice(CXError* error, const CXValeur& row) const;
  bool Rearrange(void (IModelePlanning::*operation)(int32_t, int32_t), CXError* error, const CXValeur& first,
                 const CXValeur& second);

  Ref<IModelePlanning> planning_;
};

}  // namespace kz
