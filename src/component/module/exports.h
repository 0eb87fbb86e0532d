#pragma once

#include <cstdint>

#include "component/value/vm_module.h"

// The library's ten exports. A host does not link them: it looks each name up, and takes its type from here.
#pragma GCC visibility push(default)
extern "C" {

uint32_t CheckVersion() noexcept;
bool bExternalInitLibrary() noexcept;
void ExternalTermLibrary() noexcept;
bool bInitQMConvFromVM(const kz::IModuleVM* vm, int32_t newest_version, int32_t oldest_version) noexcept;
bool bInitQMCalcFromVM(const kz::IModuleVM* vm, int32_t newest_version, int32_t oldest_version) noexcept;
// Writes zeros and empty texts.
void DeclareProxy(uint32_t* first_number, char16_t* first_text, uint32_t* second_number,
                  char16_t* second_text) noexcept;
// A new CProxyComposanteModeles or IProxyModeles, which the caller owns; null for any other id.
void* pQueryProxy(uint32_t id) noexcept;
// Takes a ModuleMessage.
uintptr_t Execution(uint32_t message, uintptr_t parameter) noexcept;
// Takes a DescriptionField.
uintptr_t InfoComposante(uint32_t field, uint32_t index) noexcept;
// Takes a MessageCommand.
int32_t CommandeComposante(uint32_t command, uintptr_t parameter) noexcept;
}
#pragma GCC visibility pop
