#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "component/module/module.h"
#include "component/object/vm_context.h"
#include "host/vm/marshalling/value.h"
#include "host/vm/registry/component_manager.h"
#include "host/vm/registry/type_registry.h"

namespace kz::host {

struct VmOptions {
  // With 30, markers tell "PageGate" of their values.
  uint32_t host_number = 0;
  uint32_t language = kDefaultHostLanguage;
  uint32_t version = kModuleVersion;
  // Whether the VM starts the component layer that is linked into this program, for as long as it lives.
  bool start_own_layer = true;
};

// The stand-in for the VM: its entry points and services, and what a running call may ask of it. It is not an
// interpreter. Its entry points carry no context, so there is one at a time, and it outlives every module's objects.
//
// It knows every model type from the start, but can construct one only when a Library is loaded or a creator is
// registered.
class Vm final : public IModuleVM, public IContexteProprieteVM, private INomsFonctionsHote {
 public:
  // The context of a property access, where the getter's result arrives.
  struct PropertyCall : CallContext {
    Value result;
  };

  explicit Vm(const VmOptions& options = {});
  Vm(const Vm&) = delete;
  Vm& operator=(const Vm&) = delete;
  ~Vm();

  VmTypeRegistry& types() { return types_; }
  ComponentManager& components() { return components_; }
  // What later starts are answered.
  VmOptions& options() { return options_; }
  // Makes the lookup of that entry point fail. An empty name withholds none.
  void Withhold(std::string_view entry_point) { withheld_ = entry_point; }
  void SetFileProvider(IFournisseurFichiersHote* provider) { file_provider_ = provider; }

  // What modules have sent, in order.
  const std::vector<VmService>& services_asked() const { return services_asked_; }
  int end_notices() const { return end_notices_; }
  const std::vector<CXError>& warnings() const { return warnings_; }

  EntryPoint FindEntryPoint(std::string_view name) const override;

  void ReturnValue(const CXBlocParametres& call, const void* address, uint32_t type_code) override;
  Ref<IValeurObjetVM> CreateObject(TypeHandle type, CXError*) override { return Instantiate(type); }
  Ref<IValeurObjetVM> CreateObjectByText(std::string_view registration, CXError* error) override;
  Ref<ITableauVM> CreateArray(int dimensions) override;
  void ReportWarning(const CXError& warning) override { warnings_.push_back(warning); }
  IFournisseurFichiersHote* FileProvider() override { return file_provider_; }

 private:
  static uintptr_t Execution(uint32_t message, uintptr_t parameter);
  uintptr_t Service(VmService service);
  // "F" and the function's number.
  const char16_t* NameOf(const DescripteurFonctionVM& function, int option) override;
  void StartOwnLayer();

  VmOptions options_;
  const bool own_layer_started_;
  VmTypeRegistry types_;
  ComponentManager components_;
  std::string withheld_;
  IFournisseurFichiersHote* file_provider_ = nullptr;
  std::u16string function_name_;
  std::vector<VmService> services_asked_;
  int end_notices_ = 0;
  std::vector<CXError> warnings_;
};

}  // namespace kz::host
