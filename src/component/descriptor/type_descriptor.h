#pragma once

#include <cstdint>
#include <span>

#include "component/descriptor/function_descriptor.h"
#include "component/object/object_interfaces.h"

// How the VM creates, copies, reads and writes the objects of a model type. No entry checks its object, which is of
// the type; the error object may be null. An object that an entry answers brings a reference for the VM.

namespace kz {

class ICollectionVM;

using ConstructorEntry = IValeurObjetVM*(ArgumentArray arguments);
using CopyEntry = void(CXObjetBase& target, CXObjetBase& source, const CXBlocParametres& call, CXError* error);
using ResetEntry = void(CXObjetBase& object, const CXBlocParametres& call, CXError* error);
// Hands the value to the VM that the call parameters carry.
using GetterEntry = void(CXObjetBase& object, const CXBlocParametres& call, CXError* error);
using SetterEntry = void(CXObjetBase& object, ArgumentArray value, const CXBlocParametres& call, CXError* error);
using MemberEntry = ICollectionVM*(CXObjetBase& object, const CXBlocParametres& call, CXError* error);

using SurchargeConstructeurVM = OverloadRecord<ConstructorEntry>;
// Added to the number of parameters in a constructor's record.
inline constexpr uint32_t kConstructorFlag = 0x200;

// A row whose type is an object has the two entries for objects, and any other row the two plain ones.
struct ProprieteTypeVM {
  uint32_t id = 0;
  // The names live in the VM.
  uint32_t name_hash = 0;
  uint32_t attributes = 0;
  uint32_t kind = 0;
  uint32_t type_code = 0;
  GetterEntry* getter = nullptr;
  GetterEntry* object_getter = nullptr;
  SetterEntry* setter = nullptr;
  SetterEntry* object_setter = nullptr;
  uint32_t access = 0;

  constexpr GetterEntry* AnyGetter() const { return getter ? getter : object_getter; }
  constexpr SetterEntry* AnySetter() const { return setter ? setter : object_setter; }
};

// A collection of objects that the VM indexes.
struct MembreTypeVM {
  uint32_t id = 0;
  uint32_t name_hash = 0;
  uint32_t attributes = 0;
  uint32_t kind = 0;
  uint32_t type_code = 0;
  MemberEntry* accessor = nullptr;
  uint32_t access = 0;
};

struct DescripteurTypeVM {
  static void CopyNothing(CXObjetBase&, CXObjetBase&, const CXBlocParametres&, CXError*) {}
  static void ResetNothing(CXObjetBase&, const CXBlocParametres&, CXError*) {}
  static uint32_t AnswerZero() { return 0; }

  // The ids of the properties and members follow it.
  uint32_t id = 0;
  const char* registration = nullptr;
  uint32_t attributes = 0;
  uint32_t kind = 0;
  uint32_t field6 = 2;
  CopyEntry* copy = &CopyNothing;
  // To be called before the type is used.
  void (*set_type_handle)(TypeHandle handle) = nullptr;
  std::span<const SurchargeConstructeurVM> constructors;
  std::span<const ProprieteTypeVM> properties;
  std::span<const MembreTypeVM> members;
  uint32_t (*entry27)() = &AnswerZero;
  // Gives the object its initial content. On an object bound to a model, that wipes what the model holds.
  ResetEntry* reset = &ResetNothing;
};

}  // namespace kz
