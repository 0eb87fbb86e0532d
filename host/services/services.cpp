#include "host/services/services.h"

#include <type_traits>

namespace kz::host {
namespace {

static_assert(std::is_trivially_destructible_v<MemoryService> && std::is_trivially_destructible_v<TextService>);
constinit MemoryService memory_service;
constinit TextService text_service;

}  // namespace

MemoryService& TheMemoryService() { return memory_service; }

TextService& TheTextService() { return text_service; }

void InstallServices() {
  gpiMemoire = &memory_service;
  gpiServiceTexte = &text_service;
}

}  // namespace kz::host
