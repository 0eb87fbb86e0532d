#pragma once

#include <cstdint>

#include "component/module/host_state.h"
#include "component/value/vm_module.h"

// The life of the module. Everything here runs on the VM's thread.

namespace kz {

class CXError;

// The "Execution" entry, of the module as of the VM. Parameter and answer are numbers or addresses.
using ExecutionEntry = uintptr_t(uint32_t message, uintptr_t parameter);

// What the VM tells the module.
enum class ModuleMessage : uint32_t {
  kStart = 3985,  // A StartBlock. Answers 0 when the services cannot be bound.
  kStop = 4875,
  kReplaceTextService = 4878,  // An IServiceTexteHote.
  kMessage4879 = 4879,
  kResolveHostTypes = 4963,  // An error object or null. Answers 2 when a type is missing.
  kQuery = 5238,
  kMessage5684 = 5684,
  kMessage5864 = 5864,
};

// What the module tells the VM.
enum class VmMessage : uint32_t {
  kModuleEnds = 3052,
  kGetService = 3053,  // A VmService.
};

enum class VmService : uint32_t {
  kHostNumber = 1,
  kLanguage = 2,
  kService3 = 3,
  kService4 = 4,
  kService5 = 5,
  kComponentManager = 7,
  kHostVersion = 8,
  kTypeRegistry = 9,
  kService10 = 10,
  kText = 12,
  kMemory = 13,
  kService14 = 14,
  kFunctionNames = 15,
};

struct StartBlock {
  // A block of an older version ends before `component_manager`.
  static constexpr uint32_t kVersionWithManager = 12;

  uint32_t version = kVersionWithManager;
  const IModuleVM* vm = nullptr;
  uintptr_t word3 = 0;
  uintptr_t word4 = 0;
  // Null has the module ask the VM for it.
  IGestionnaireComposantsHote* component_manager = nullptr;
};

// Stands for a started module, from the first start to the last stop or the end of the last use.
class CComposante {
 public:
  virtual ~CComposante() = default;

  // Takes the VM's entry and asks it for the services. False when the VM has no entry.
  bool Bind(const IModuleVM* vm, IGestionnaireComposantsHote* component_manager);
  bool IsBound() const { return bound_; }
  void Close();
  // Tells the VM that the module ends. False, with nothing sent, when it is closing or has no VM entry.
  bool SendEndNotice() const;

  virtual bool vbInitialise() { return true; }
  virtual void vDemarre(uintptr_t /*word3*/, uintptr_t /*word4*/) {}
  virtual void vFerme() {}
  virtual void vSurMessage4879() {}
  virtual void vSurMessage5684() {}
  virtual void vSurMessage5864() {}
  virtual bool vbResoutTypesHote(CXError* /*error*/) { return true; }
  virtual int vnRequete(uintptr_t /*parameter*/) { return 0; }

 private:
  void BindServices(IGestionnaireComposantsHote* component_manager) const;

  ExecutionEntry* vm_entry_ = nullptr;
  bool bound_ = false;
  bool closing_ = false;
};

class CComposanteModeles final : public CComposante {
 public:
  bool vbResoutTypesHote(CXError* error) override;
};

// Null outside the module's life.
CComposante* ModuleObject();

// The bodies of the exports bExternalInitLibrary, ExternalTermLibrary and Execution. Uses and starts are counted
// apart, and the module ends with whichever count runs out first, or else when the library is unloaded.
void BeginLibraryUse();
void EndLibraryUse();
uintptr_t ExecuteMessage(uint32_t message, uintptr_t parameter) noexcept;

}  // namespace kz
