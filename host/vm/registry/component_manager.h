#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "component/module/host_components.h"

namespace kz::host {

// Hands out the components that were registered, by name alone. Any thread may ask.
class ComponentManager final : public IGestionnaireComposantsHote {
 public:
  // Every request for that name gets this same object. Null withdraws the component.
  void Register(std::u16string_view name, Ref<Counted> component);
  Ref<Counted> Find(std::u16string_view name) const;

  Ref<Counted> Request(uint32_t, uint32_t, std::u16string_view name, CXError*) override { return Find(name); }
  Ref<Counted> RequestVersioned(const std::array<uint32_t, 4>&, std::u16string_view name, uint32_t, CXError*) override {
    return Find(name);
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::u16string, Ref<Counted>, std::less<>> components_;
};

}  // namespace kz::host
