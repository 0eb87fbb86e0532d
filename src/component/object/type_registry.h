#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/core/ref.h"
#include "foundation/errors/host_failure.h"

namespace kz {

class CObjetHoteLie;
class ILiaisonHote;
class IObjetHoteVM;
class IValeurObjetVM;

// The VM's record of a type. The module only compares and passes on its address.
struct TypeRecord;
using TypeHandle = const TypeRecord*;

// The VM's registry of types.
class IRegistreTypes : public FailureReporter {
 public:
  virtual uint32_t Version() const = 0;
  // The VM's own object for a value, or null.
  virtual Ref<IObjetHoteVM> HostObjectOf(IValeurObjetVM& value) = 0;
  virtual Ref<ILiaisonHote> HostInterfaceOf(CObjetHoteLie& object) = 0;
  // Null when no type is registered under that text.
  virtual TypeHandle FindType(std::string_view registration, CXError* error) = 0;

 protected:
  ~IRegistreTypes() = default;
};

// Null until the module is started.
inline IRegistreTypes* TypeRegistry() { return static_cast<IRegistreTypes*>(gpiRegistreTypes); }

// Null too without registry.
inline TypeHandle FindType(std::string_view registration, CXError* error = nullptr) {
  return gpiRegistreTypes ? TypeRegistry()->FindType(registration, error) : nullptr;
}

}  // namespace kz
