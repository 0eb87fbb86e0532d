#pragma once

#include <cstdint>

#include "foundation/core/ref.h"

namespace kz {

// The ids that pQueryProxy answers.
inline constexpr uint32_t kRootProxyId = 11;
inline constexpr uint32_t kFunctionProxyId = 60;

// The root proxy, from which the host's controls obtain a new factory of their kind of model.
//
// Each factory has the interface that its family declares in its api folder: take it with RefCast.
class IProxyModeles : public virtual Counted {
 public:
  virtual int nOperation1() const { return 1; }
  virtual int nOperation2() const { return 1; }
  virtual int nNumeroComposante() const = 0;
  virtual Ref<Counted> pclFabriqueAgenda() = 0;
  virtual Ref<Counted> pclFabriquePlanning() = 0;
  virtual Ref<Counted> pclFabriqueTCD() = 0;
  virtual Ref<Counted> pclFabriqueGantt() = 0;
  // The host's frame painter.
  virtual Ref<Counted> pPeintre() = 0;
  virtual Ref<Counted> pclFabriqueDocument() = 0;
};

}  // namespace kz
