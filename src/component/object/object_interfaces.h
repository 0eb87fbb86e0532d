#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "component/object/type_registry.h"
#include "foundation/archive/parameter_block.h"
#include "foundation/core/ref.h"

namespace kz {

class CMarqueur;
class CXError;
class CXObjetBase;
class IContexteProprieteVM;
class IElementPlanifie;
class ILienGantt;
class IObjetVM;
class IPlanningRessources;
class ITacheGantt;
class ITcdPosition;
class IValeurObjetVM;

// The answers of the operations of objects and collections.
inline constexpr uint32_t kVmDone = 0;
inline constexpr uint32_t kVmFailed = 0x80000001;
inline constexpr uint32_t kVmUnsupported = 0x80000003;
inline constexpr uint32_t kVmOutOfMemory = 0x80000004;

// The VM's own object for a native object, implemented by the host. The native object owns it, so it must not count
// the native object in return.
class IObjetHoteVM : public virtual Counted {
 public:
  virtual uintptr_t nOperation3(std::span<const uintptr_t> arguments) = 0;
  virtual uintptr_t nOperation4(uintptr_t first, uintptr_t second, uintptr_t third) = 0;
  virtual bool bConvertit(CXObjetBase*& converted, TypeHandle type, const CXBlocParametres* call, CXError* error) = 0;
  virtual Ref<IValeurObjetVM> Create(IValeurObjetVM& model, TypeHandle type, size_t size, const CXBlocParametres* call,
                                     CXError* error) = 0;
  // Makes the error that of the running call.
  virtual void ReportError(IContexteProprieteVM* vm, int option, const CXError& error) = 0;
  // The object is about to become the result of a function.
  virtual void HandOver() = 0;
};

class IDescripteurObjetVM : public virtual Counted {
 public:
  // The size of the whole object in bytes.
  virtual size_t nTaille() const = 0;
  virtual size_t nTailleBis() const = 0;
};

// An object as the VM identifies it and asks it for a more specific interface.
class IObjetVM : public virtual Counted {
 public:
  virtual Ref<IObjetVM> pclAddRefSoi() = 0;
  virtual int nObjetOperation4() const { return 1; }
  virtual int nObjetOperation7() const { return 5; }
  virtual Ref<IValeurObjetVM> piValeur() = 0;
  virtual int nObjetOperation26() const { return 27; }
  virtual bool bMemeObjet(IObjetVM* other) = 0;

  // Each lends the interface for as long as the object lives, or answers null when the object does not have it.
  virtual IElementPlanifie* piElementPlanifie() { return nullptr; }
  virtual IPlanningRessources* piPlanningRessources() { return nullptr; }
  virtual ITcdPosition* piTcdPosition() { return nullptr; }
  virtual ITacheGantt* piTacheGantt() { return nullptr; }
  virtual ILienGantt* piLienGantt() { return nullptr; }
  virtual CMarqueur* piMarqueur() { return nullptr; }
};

// An object as the VM holds it in a variable: typed, convertible and assignable.
class IValeurObjetVM : public virtual Counted {
 public:
  virtual Ref<IObjetVM> piObjet() = 0;
  virtual int nValeurOperation4() const { return 1; }
  virtual int nValeurOperation7() const { return 12; }
  // The native object.
  virtual CXObjetBase* pclObjet() = 0;
  virtual TypeHandle hTypeVM() const = 0;
  // Null until the host object has been needed or set.
  virtual IObjetHoteVM* pclObjetHote() const = 0;
  virtual void FixeObjetHote(IObjetHoteVM* host_object) = 0;
  virtual IValeurObjetVM* piSoi() = 0;
  // Lends the object as one of that type; `converted` is null on failure. A host object, when there is one, decides.
  virtual bool bConvertit(CXObjetBase*& converted, TypeHandle type, const CXBlocParametres* call, CXError* error) = 0;
  // The native object when it is of that very type, else null.
  virtual CXObjetBase* pclPourType(TypeHandle type) = 0;
  virtual bool bEstSoi(const IValeurObjetVM* other) const = 0;
  // Has the host object create another object of this type. Always answers 0.
  virtual int nCreeParHote(const CXBlocParametres* call, CXError* error, Ref<IValeurObjetVM>& created) = 0;
  virtual uint32_t nValeurOperation22() const { return kVmUnsupported; }
  // Lends the content of the types that have one.
  virtual Counted* piContenu() { return nullptr; }
  // Makes this object a copy of the source. Answers the source's native object, or null when it cannot be copied.
  virtual CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) = 0;
  // Forwarded to the host object; 0 when there is none.
  virtual uintptr_t nAppelHote4(uintptr_t first, uintptr_t second, uintptr_t third) = 0;
  virtual uintptr_t nAppelHote3(std::span<const uintptr_t> arguments) = 0;
};

}  // namespace kz
