#include "component/module/exports.h"

#include <new>

#include "bindings/exports/root_proxy.h"
#include "component/descriptor/description.h"
#include "component/module/message_commands.h"
#include "component/module/module.h"
#include "component/value/vm_callbacks.h"
#include "foundation/errors/module_descriptor.h"

uint32_t CheckVersion() noexcept { return kz::kModuleVersion; }

bool bExternalInitLibrary() noexcept {
  kz::BeginLibraryUse();
  return true;
}

void ExternalTermLibrary() noexcept { kz::EndLibraryUse(); }

bool bInitQMConvFromVM(const kz::IModuleVM* vm, int32_t newest_version, int32_t oldest_version) noexcept {
  return kz::BindConversions(vm, newest_version, oldest_version);
}

bool bInitQMCalcFromVM(const kz::IModuleVM* vm, int32_t newest_version, int32_t oldest_version) noexcept {
  return kz::BindOperators(vm, newest_version, oldest_version);
}

void DeclareProxy(uint32_t* first_number, char16_t* first_text, uint32_t* second_number,
                  char16_t* second_text) noexcept {
  *first_number = *second_number = 0;
  *first_text = *second_text = u'\0';
}

void* pQueryProxy(uint32_t id) noexcept {
  switch (id) {
    case kz::kFunctionProxyId: return kz::gpDescriptionsComposantes->create_function_proxy();
    case kz::kRootProxyId: return static_cast<kz::IProxyModeles*>(new (std::nothrow) kz::CProxyModeles);
    default: return nullptr;
  }
}

uintptr_t Execution(uint32_t message, uintptr_t parameter) noexcept { return kz::ExecuteMessage(message, parameter); }

uintptr_t InfoComposante(uint32_t field, uint32_t index) noexcept { return kz::ReadDescription(field, index); }

int32_t CommandeComposante(uint32_t command, uintptr_t parameter) noexcept {
  return kz::RunMessageCommand(command, parameter);
}

namespace {

// The record that every error carries names the exports, which the layer that holds it cannot see.
[[gnu::constructor]] void NameEntryPoints() {
  kz::gstDescripteurModule.entry_points = {.init_library = kz::AsEntryPoint(&bExternalInitLibrary),
                                           .term_library = kz::AsEntryPoint(&ExternalTermLibrary),
                                           .query_proxy = kz::AsEntryPoint(&pQueryProxy),
                                           .component_info = kz::AsEntryPoint(&InfoComposante),
                                           .execution = kz::AsEntryPoint(&Execution)};
}

}  // namespace
