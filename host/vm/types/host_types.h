#pragma once

#include <span>

#include "component/object/object_interfaces.h"

namespace kz::host {

// A type that belongs to the VM and not to a module.
struct HostType {
  const char* registration;
  // Where the type's objects look for their handle; the registry fills it.
  TypeHandle* handle;
  Ref<IValeurObjetVM> (*create)(const CXBlocParametres* call);
};

std::span<const HostType> HostTypes();

}  // namespace kz::host
