/*
 * Defines the shared pointer to the VM's string allocator, null at first.
 */
#include "foundation/text/memory_service.h"

namespace kz {

IMemoireHote* gpiMemoire = nullptr;

}  // namespace kz
