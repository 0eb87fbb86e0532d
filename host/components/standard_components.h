#pragma once

#include "host/vm/registry/component_manager.h"

namespace kz::host {

// Registers every component that the stand-in provides, each under its name.
void RegisterStandardComponents(ComponentManager& manager);

}  // namespace kz::host
