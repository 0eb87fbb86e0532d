/*
 * Implements the factory interface without any state, so one object can serve any number of
 * requests.
 */
#pragma once

#include "pivot/api/engine.h"

namespace kz {

class CFabriqueTCD final : public IFabriqueTCD {
 public:
  bool bFabriqueDisponible() const override { return true; }
  Ref<IMoteurTCD> piNouveauMoteur() override;
  Ref<IDefinitionTCD> piNouvelleDefinition() override;
  Ref<IDimensionTCD> piNouvelleDimension() override;
};

}  // namespace kz
