#include "component/module/module.h"

#include <algorithm>
#include <memory>

#include "component/module/host_components.h"
#include "component/object/type_handles.h"
#include "foundation/text/memory_service.h"
#include "foundation/text/text_service.h"

namespace kz {
namespace {

constexpr uintptr_t kRefused = 0;
constexpr uintptr_t kDone = 1;
constexpr uintptr_t kHostTypeMissing = 2;
constexpr uint32_t kFirstRegistryWithHostTypes = 2;

int32_t gnUtilisationsLibrairie = 0;
uint32_t gnDemarrages = 0;
std::unique_ptr<CComposante> gpclComposante;

uintptr_t Start(const StartBlock& block) {
  if (!gpclComposante) gpclComposante = std::make_unique<CComposanteModeles>();
  if (!gpclComposante->IsBound()) {
    const bool has_manager = block.version >= StartBlock::kVersionWithManager;
    if (!gpclComposante->Bind(block.vm, has_manager ? block.component_manager : nullptr)) return kRefused;
  }
  gpclComposante->vDemarre(block.word3, block.word4);
  ++gnDemarrages;
  return kDone;
}

void Stop() {
  if (gnDemarrages > 0 && --gnDemarrages > 0) return;
  if (gpclComposante) gpclComposante->Close();
  gpclComposante.reset();
}

uintptr_t ResolveHostTypes(CXError* error) {
  if (!TypeRegistry() || TypeRegistry()->Version() < kFirstRegistryWithHostTypes) return kDone;
  return gpclComposante && gpclComposante->vbResoutTypesHote(error) ? kDone : kHostTypeMissing;
}

uintptr_t CallHook(void (CComposante::*hook)()) {
  if (gpclComposante) (*gpclComposante.*hook)();
  return kDone;
}

}  // namespace

bool CComposante::Bind(const IModuleVM* vm, IGestionnaireComposantsHote* component_manager) {
  if (vm) {
    vm_entry_ = vm->Find<ExecutionEntry>("Execution");
    if (!vm_entry_) return false;
    BindServices(component_manager);
  }
  return bound_ = vbInitialise();
}

// The VM sees the order of the requests, so those whose answer is of no use are made too.
void CComposante::BindServices(IGestionnaireComposantsHote* component_manager) const {
  using enum VmService;
  const auto ask = [this](VmService service) {
    return vm_entry_(static_cast<uint32_t>(VmMessage::kGetService), static_cast<uintptr_t>(service));
  };
  gpiRegistreTypes = reinterpret_cast<IRegistreTypes*>(ask(kTypeRegistry));
  ask(kService10);
  gpiServiceTexte = reinterpret_cast<IServiceTexteHote*>(ask(kText));
  gpiMemoire = reinterpret_cast<IMemoireHote*>(ask(kMemory));
  gpiNomsFonctions = reinterpret_cast<INomsFonctionsHote*>(ask(kFunctionNames));
  gpiGestionnaireComposants =
      component_manager ? component_manager : reinterpret_cast<IGestionnaireComposantsHote*>(ask(kComponentManager));
  ForgetPainterManager();
  gnContexteHote = static_cast<uint32_t>(ask(kHostNumber));
  ask(kService5);
  gnLangueHote = static_cast<uint32_t>(ask(kLanguage));
  ask(kService3);
  ask(kService4);
  gnVersionHote = std::max(gnVersionHote, static_cast<uint32_t>(ask(kHostVersion)));
  ask(kService14);
}

void CComposante::Close() {
  closing_ = true;
  vFerme();
}

bool CComposante::SendEndNotice() const {
  if (closing_ || !vm_entry_) return false;
  vm_entry_(static_cast<uint32_t>(VmMessage::kModuleEnds), 0);
  return true;
}

bool CComposanteModeles::vbResoutTypesHote(CXError* error) {
  ghTypeGeoPosition = FindType(registration::kGeoPosition, error);
  if (!ghTypeGeoPosition) return false;
  ghTypeCadre = FindType(registration::kCadre, error);
  return ghTypeCadre != nullptr;
}

CComposante* ModuleObject() { return gpclComposante.get(); }

void BeginLibraryUse() { ++gnUtilisationsLibrairie; }

void EndLibraryUse() {
  if (--gnUtilisationsLibrairie == 0 && gpclComposante && gpclComposante->SendEndNotice()) gpclComposante.reset();
}

uintptr_t ExecuteMessage(uint32_t message, uintptr_t parameter) noexcept try {
  using enum ModuleMessage;
  switch (static_cast<ModuleMessage>(message)) {
    case kStart: return parameter ? Start(*reinterpret_cast<const StartBlock*>(parameter)) : kRefused;
    case kStop: Stop(); return kDone;
    case kReplaceTextService: gpiServiceTexte = reinterpret_cast<IServiceTexteHote*>(parameter); return kDone;
    case kResolveHostTypes: return ResolveHostTypes(reinterpret_cast<CXError*>(parameter));
    case kQuery: return gpclComposante && gpclComposante->vnRequete(parameter) != 0;
    case kMessage4879: return CallHook(&CComposante::vSurMessage4879);
    case kMessage5684: return CallHook(&CComposante::vSurMessage5684);
    case kMessage5864: return CallHook(&CComposante::vSurMessage5864);
  }
  return kRefused;
} catch (...) {
  return kRefused;
}

namespace {

// Runs when the library is unloaded, and before the module object above goes: a module that was never ended tells the
// VM now.
const struct ProcessDetach {
  ~ProcessDetach() {
    if (gpclComposante) gpclComposante->SendEndNotice();
  }
} kProcessDetach;

}  // namespace
}  // namespace kz
