/*
 * Hands out engines, definitions and dimensions made with their default constructors, and turns an
 * allocation failure into a null reference instead of an exception.
 */
#include "pivot/engine/factory.h"

#include <new>

#include "pivot/engine/engine.h"

namespace kz {
namespace {

template <class Object>
Ref<Object> NewOrNull() try {
  return MakeRef<Object>();
} catch (const std::bad_alloc&) {
  return nullptr;
}

}  // namespace

Ref<IMoteurTCD> CFabriqueTCD::piNouveauMoteur() { return NewOrNull<CMoteurTCD>(); }

Ref<IDefinitionTCD> CFabriqueTCD::piNouvelleDefinition() { return NewOrNull<CDefinitionTCD>(); }

Ref<IDimensionTCD> CFabriqueTCD::piNouvelleDimension() { return NewOrNull<CDimensionTCD>(); }

}  // namespace kz
