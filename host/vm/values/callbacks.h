#pragma once

#include <string_view>

#include "component/value/vm_callbacks.h"

namespace kz::host {

// The VM's conversion and operator entry points by name; null for any other name.
IModuleVM::EntryPoint FindValueCallback(std::string_view name);

// What the VM's "pQueryProxy" answers for IProxyObjetsVM::kProxyNumber.
IProxyObjetsVM& ObjectProxy();

// Binds the callbacks for the values of this program, as a VM does for those of a module that it loads.
void InstallValueCallbacks();

}  // namespace kz::host
