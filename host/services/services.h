#pragma once

#include "host/services/memory_service.h"
#include "host/services/text_service.h"

namespace kz::host {

// The process's two services. They are there from before main until the process ends, so they outlive every string.
MemoryService& TheMemoryService();
TextService& TheTextService();

// Points this program's own gpiMemoire and gpiServiceTexte at them. A loaded module has its own pair, which it fills
// by asking the VM.
void InstallServices();

}  // namespace kz::host
