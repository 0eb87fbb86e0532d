#pragma once

#include <cstdint>
#include <string_view>

#include "component/object/object_interfaces.h"

namespace kz {

class IFournisseurFichiersHote;

// An array of objects, owned by the VM. Indexes are 0-based.
class ITableauVM : public virtual Counted {
 public:
  // Makes it an array of `count` empty places for objects of that type.
  virtual bool Declare(TypeHandle element_type, int dimensions, int32_t count, CXError* error) = 0;
  // The array takes a reference of its own.
  virtual bool Store(IValeurObjetVM& element, int32_t index, CXError* error) = 0;
  virtual TypeHandle ElementType() const = 0;
  virtual int32_t Count() const = 0;
  // Null outside the array and at an empty place.
  virtual IValeurObjetVM* At(int32_t index) const = 0;
};

// The VM as a running function, a property access or a control sees it. It outlives every object of the module.
class IContexteProprieteVM {
 public:
  // Takes the result of a getter, which `address` points to in the form that the type code gives. It copies texts and
  // values, and takes over the reference of an object or a record.
  virtual void ReturnValue(const CXBlocParametres& call, const void* address, uint32_t type_code) = 0;
  // A new object with its default content; null when the type is unknown or cannot be constructed.
  virtual Ref<IValeurObjetVM> CreateObject(TypeHandle type, CXError* error) = 0;
  virtual Ref<IValeurObjetVM> CreateObjectByText(std::string_view registration, CXError* error) = 0;
  virtual Ref<ITableauVM> CreateArray(int dimensions) = 0;
  // Shows an error that does not make the running call fail.
  virtual void ReportWarning(const CXError& warning) = 0;
  // What serves the files that are not on disk, when the host has such files.
  virtual IFournisseurFichiersHote* FileProvider() { return nullptr; }

 protected:
  ~IContexteProprieteVM() = default;
};

// The VM's record of the running call of a function.
struct CallContext {
  IContexteProprieteVM* vm = nullptr;
  // Where the function's record lies in the function table.
  uint32_t position = 0;
  uint32_t word4 = 0;
};

// The VM that the call parameters carry; null without parameters.
inline IContexteProprieteVM* VmOf(const CXBlocParametres* call) { return call ? call->vm : nullptr; }

// A new array of `count` empty places; null when there is no context or no type, or the VM refuses.
Ref<ITableauVM> CreateArray(const CallContext* context, TypeHandle element_type, int32_t count, CXError* error);

// A new array of the objects that `element_at(index)` answers, as Ref or pointer; null when anything fails.
template <class ElementAt>
Ref<ITableauVM> CreateArray(const CallContext* context, TypeHandle element_type, int32_t count, CXError* error,
                            ElementAt element_at) {
  Ref<ITableauVM> array = CreateArray(context, element_type, count, error);
  for (int32_t index = 0; array && index < count; ++index) {
    const Ref<IValeurObjetVM> element = element_at(index);
    if (!element || !array->Store(*element, index, error)) return nullptr;
  }
  return array;
}

}  // namespace kz
