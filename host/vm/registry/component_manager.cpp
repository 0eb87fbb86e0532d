#include "host/vm/registry/component_manager.h"

#include <utility>

namespace kz::host {

void ComponentManager::Register(std::u16string_view name, Ref<Counted> component) {
  const std::lock_guard lock(mutex_);
  // The component replaced is released with the argument, outside the lock.
  std::swap(components_[std::u16string(name)], component);
}

Ref<Counted> ComponentManager::Find(std::u16string_view name) const {
  const std::lock_guard lock(mutex_);
  const auto found = components_.find(name);
  return found == components_.end() ? nullptr : found->second;
}

}  // namespace kz::host
