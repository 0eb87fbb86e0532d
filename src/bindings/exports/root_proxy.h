#pragma once

#include "component/module/root_proxy.h"

namespace kz {

class CProxyModeles final : public IProxyModeles {
 public:
  int nNumeroComposante() const override;
  Ref<Counted> pclFabriqueAgenda() override;
  Ref<Counted> pclFabriquePlanning() override;
  Ref<Counted> pclFabriqueTCD() override;
  Ref<Counted> pclFabriqueGantt() override;
  Ref<Counted> pPeintre() override;
  Ref<Counted> pclFabriqueDocument() override;
};

}  // namespace kz
