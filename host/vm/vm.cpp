#include "host/vm/vm.h"

#include <stdexcept>

#include "component/descriptor/function_descriptor.h"
#include "component/object/type_handles.h"
#include "foundation/text/encoding.h"
#include "host/services/services.h"
#include "host/vm/marshalling/arguments.h"
#include "host/vm/marshalling/object_array.h"
#include "host/vm/types/host_types.h"
#include "host/vm/values/callbacks.h"

namespace kz::host {
namespace {

Vm* the_vm = nullptr;

template <class Interface>
uintptr_t AddressOf(std::type_identity_t<Interface>& service) {
  return reinterpret_cast<uintptr_t>(&service);
}

void* QueryProxy(int32_t number) { return number == IProxyObjetsVM::kProxyNumber ? &ObjectProxy() : nullptr; }

}  // namespace

Vm::Vm(const VmOptions& options) : options_(options), own_layer_started_(options.start_own_layer) {
  if (the_vm) throw std::logic_error("a VM is already running");
  for (const ModelType& type : kModelTypes) types_.Register(type.registration);
  for (const HostType& type : HostTypes()) {
    *type.handle = &types_.Register(type.registration, [this, create = type.create] {
      const CXBlocParametres call(this);
      return create(&call);
    });
  }
  the_vm = this;
  if (own_layer_started_) StartOwnLayer();
}

void Vm::StartOwnLayer() {
  InstallValueCallbacks();
  const StartBlock block{.vm = this};
  ExecuteMessage(static_cast<uint32_t>(ModuleMessage::kStart), reinterpret_cast<uintptr_t>(&block));
  ExecuteMessage(static_cast<uint32_t>(ModuleMessage::kResolveHostTypes), 0);
  for (const ModelType& type : kModelTypes) *type.handle = types_.FindType(type.registration);
  services_asked_.clear();
}

Vm::~Vm() {
  if (own_layer_started_) ExecuteMessage(static_cast<uint32_t>(ModuleMessage::kStop), 0);
  // A stop leaves the services bound, and these end here.
  gpiRegistreTypes = nullptr;
  gpiNomsFonctions = nullptr;
  gpiGestionnaireComposants = nullptr;
  ForgetPainterManager();
  for (const ModelType& type : kModelTypes) *type.handle = nullptr;
  for (const HostType& type : HostTypes()) *type.handle = nullptr;
  the_vm = nullptr;
}

IModuleVM::EntryPoint Vm::FindEntryPoint(std::string_view name) const {
  if (name == withheld_) return nullptr;
  if (name == "Execution") return AsEntryPoint(&Execution);
  if (name == "pQueryProxy") return AsEntryPoint(&QueryProxy);
  return FindValueCallback(name);
}

uintptr_t Vm::Execution(uint32_t message, uintptr_t parameter) {
  if (!the_vm) return 0;
  switch (static_cast<VmMessage>(message)) {
    case VmMessage::kGetService: return the_vm->Service(static_cast<VmService>(parameter));
    case VmMessage::kModuleEnds: ++the_vm->end_notices_; break;
  }
  return 0;
}

uintptr_t Vm::Service(VmService service) {
  services_asked_.push_back(service);
  switch (service) {
    case VmService::kTypeRegistry: return AddressOf<IRegistreTypes>(types_);
    case VmService::kText: return AddressOf<IServiceTexteHote>(TheTextService());
    case VmService::kMemory: return AddressOf<IMemoireHote>(TheMemoryService());
    case VmService::kFunctionNames: return AddressOf<INomsFonctionsHote>(static_cast<INomsFonctionsHote&>(*this));
    case VmService::kComponentManager: return AddressOf<IGestionnaireComposantsHote>(components_);
    case VmService::kHostNumber: return options_.host_number;
    case VmService::kLanguage: return options_.language;
    case VmService::kHostVersion: return options_.version;
    default: return 0;
  }
}

const char16_t* Vm::NameOf(const DescripteurFonctionVM& function, int) {
  function_name_ = Utf8ToUtf16("F" + std::to_string(function.number));
  return function_name_.c_str();
}

void Vm::ReturnValue(const CXBlocParametres& call, const void* address, uint32_t type_code) {
  static_cast<PropertyCall*>(static_cast<CallContext*>(call.call_context))->result = TakeResult(address, type_code);
}

Ref<IValeurObjetVM> Vm::CreateObjectByText(std::string_view registration, CXError* error) {
  return Instantiate(types_.FindType(registration, error));
}

Ref<ITableauVM> Vm::CreateArray(int) { return MakeRef<ObjectArray>(); }

}  // namespace kz::host
