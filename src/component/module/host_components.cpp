#include "component/module/host_components.h"

#include <atomic>

#include "component/module/host_state.h"
#include "foundation/errors/module_descriptor.h"

namespace kz {
namespace {

constexpr uint32_t kPainterFamily = 47;
constexpr uint32_t kPainterKind = 61;
constexpr int kMeasuringMode = 1;
constexpr int kFirstVersionWithFramePainter = 2;

constexpr uint32_t kPageGateFamily = 19;
constexpr uint32_t kPageGateKind = 31;

// Atomic because the layout workers ask for the painter too.
std::atomic<IGestionnaireComposantsHote*> gpiGestionnaireComposantsPnt = nullptr;

Ref<IPeintreHote> RequestPainter(CXError* error) {
  IGestionnaireComposantsHote* manager = gpiGestionnaireComposantsPnt;
  if (!manager) gpiGestionnaireComposantsPnt = manager = gpiGestionnaireComposants;
  if (!manager) return nullptr;
  return RefCast<IPeintreHote>(manager->Request(kPainterFamily, kPainterKind, IPeintreHote::kName, error));
}

}  // namespace

Ref<Counted> RequestComponent(uint32_t family, uint32_t kind, std::u16string_view name, CXError* error) {
  return gpiGestionnaireComposants ? gpiGestionnaireComposants->Request(family, kind, name, error) : nullptr;
}

Ref<Counted> RequestComponent(const std::array<uint32_t, 4>& numbers, std::u16string_view name, CXError* error) {
  if (!gpiGestionnaireComposants) return nullptr;
  return gpiGestionnaireComposants->RequestVersioned(numbers, name, kComponentNumber, error);
}

Ref<Counted> nPeintreAppelSimple(IPeintreHote::Size size, int value) {
  const Ref<IPeintreHote> painter = RequestPainter(nullptr);
  return painter ? painter->CreateMeasuringSurface(size, kMeasuringMode, value) : nullptr;
}

Ref<Counted> pclPeintreObtientObjet(Counted* surface, int value, CXError* error) {
  const Ref<IPeintreHote> painter = RequestPainter(error);
  return painter ? painter->CreateImage(surface, value, error) : nullptr;
}

Ref<Counted> pPeintreServiceEtendu() {
  const Ref<IPeintreHote> painter = RequestPainter(nullptr);
  return painter && painter->Version() >= kFirstVersionWithFramePainter ? painter->CreateFramePainter() : nullptr;
}

void ForgetPainterManager() { gpiGestionnaireComposantsPnt = nullptr; }

Ref<IPageGate> gpiPageGate;
int32_t gnUtilisationsPageGate = 0;

bool bOuvrePageGate(CXError* error) {
  if (gnUtilisationsPageGate <= 0) {
    gpiPageGate = RequestComponent<IPageGate>(kPageGateFamily, kPageGateKind, IPageGate::kName, error);
    if (!gpiPageGate) return false;
    gpiPageGate->Open(*gpiGestionnaireComposants);
  }
  ++gnUtilisationsPageGate;
  return true;
}

void FermePageGate() {
  if (--gnUtilisationsPageGate <= 0) gpiPageGate = nullptr;
}

}  // namespace kz
